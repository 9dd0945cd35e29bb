#pragma once

#include <algorithm>
#include <chrono>

// Shares one budget of quick status probes among the clients of a monitor: together they send at
// most `maxPerSecond` probes a second, so with many servers each client's probe period grows
// instead of the monitor flooding the network. A client joins while it is polling.
//
// With the defaults, up to 25 clients probe four times a second: the driver's own cycle is then
// what a power change waits for, not the probe.
class ProbeBudget
{
public:
    explicit ProbeBudget(int maxPerSecond = 100,
                         std::chrono::milliseconds shortestPeriod = std::chrono::milliseconds(250))
        : maxPerSecond_(std::max(1, maxPerSecond)), shortestPeriod_(shortestPeriod)
    {}

    void join() { ++members_; }
    void leave() { members_ = std::max(0, members_ - 1); }
    int members() const { return members_; }

    // How long each member waits between two of its probes.
    std::chrono::milliseconds period() const
    {
        const std::chrono::milliseconds shared(static_cast<long long>(members_) * 1000 / maxPerSecond_);
        return std::max(shortestPeriod_, shared);
    }

private:
    int maxPerSecond_;
    std::chrono::milliseconds shortestPeriod_;
    int members_ = 0;
};
