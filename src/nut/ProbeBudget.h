#pragma once

#include <algorithm>
#include <chrono>

// Shares one budget of quick status probes among the UPSes of a monitor. The probes of one
// connection go out together, as one round (see SessionProbes): a round costs a wake-up and a
// round trip, each probe in it a line. So the period grows both with the UPSes probed (at most
// `maxPerSecond` probes a second) and with the connections that probe (at most
// `maxRoundsPerSecond` rounds a second), instead of the monitor flooding the network.
//
// With the defaults: up to 25 servers, or 250 UPSes on a few, are probed four times a second;
// 1000 UPSes on 10 servers once a second; 1000 servers of one UPS each every 10 seconds (a full
// poll comes sooner).
class ProbeBudget
{
public:
    explicit ProbeBudget(int maxPerSecond = 1000,
                         std::chrono::milliseconds shortestPeriod = std::chrono::milliseconds(250),
                         int maxRoundsPerSecond = 100)
        : maxPerSecond_(std::max(1, maxPerSecond)), maxRoundsPerSecond_(std::max(1, maxRoundsPerSecond)),
          shortestPeriod_(shortestPeriod)
    {}

    // A UPS probed.
    void join() { ++members_; }
    void leave() { members_ = std::max(0, members_ - 1); }
    int members() const { return members_; }
    // A connection whose UPSes are probed together.
    void joinRound() { ++rounds_; }
    void leaveRound() { rounds_ = std::max(0, rounds_ - 1); }
    int rounds() const { return rounds_; }

    // How long each member waits between two of its probes: the budget's share, rounded up to a
    // whole number of shortest periods. The periods in use stay few (each is a grid and a timer)
    // while a thousand servers join one by one, each changing the share a little.
    std::chrono::milliseconds period() const
    {
        using std::chrono::milliseconds;
        const milliseconds byProbes(static_cast<long long>(members_) * 1000 / maxPerSecond_);
        const milliseconds byRounds(static_cast<long long>(rounds_) * 1000 / maxRoundsPerSecond_);
        const milliseconds share = std::max({shortestPeriod_, byProbes, byRounds});
        const milliseconds step = std::max(shortestPeriod_, milliseconds(1));
        return (share + step - milliseconds(1)) / step * step;
    }

private:
    int maxPerSecond_;
    int maxRoundsPerSecond_;
    std::chrono::milliseconds shortestPeriod_;
    int members_ = 0;
    int rounds_ = 0;
};

// Periodic work of many clients is woken together: every next update falls on the same grid of
// the monotonic clock (multiples of its period, shifted by `phase`), so the polls and probes due
// at one point run in one pass of the event loop, their requests go out together and their
// replies come back together, instead of a pass each.
inline std::chrono::milliseconds untilNextGridPoint(std::chrono::milliseconds period,
                                                    std::chrono::milliseconds phase = std::chrono::milliseconds(0))
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return period - ((now - phase) % period + period) % period;
}
