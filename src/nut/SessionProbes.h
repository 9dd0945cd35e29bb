#pragma once

#include "nut/GridTicker.h"
#include "nut/ProbeBudget.h"

#include <chrono>
#include <QCoroTask>
#include <QList>
#include <QString>

class NutSession;

// A UPS whose status is looked at between its full polls: a monitoring client.
class ProbeTarget
{
public:
    virtual QString probedUps() const = 0;
    // The UPS powers this computer: its changes are looked for as often as the budget allows.
    virtual bool isUrgent() const = 0;
    // Whether a probe now is of use: connected and idle, with a status to compare, and no full
    // poll due within half of `period`.
    virtual bool wantsProbe(std::chrono::milliseconds period) const = 0;
    // The server's reply to GET VAR <ups> ups.status.
    virtual void probeAnswered(const QString& reply) = 0;

protected:
    ~ProbeTarget() = default;
};

// The probes of one session's UPSes, sent together: at each point of the budget's grid one
// write carries a GET VAR ups.status for every UPS that wants one, and the replies are read in
// one turn of the session. The session is one round of the budget, each UPS one probe.
//
// A session with a UPS that powers this computer probes as often as the budget allows (four
// times a second with a few servers); one whose UPSes are only watched, once a second at most:
// a power event of a watched UPS is told within a second, and an idle tray asks a quarter as often.
class SessionProbes
{
public:
    static constexpr std::chrono::milliseconds watchedPeriod{1000};

    explicit SessionProbes(NutSession& session);
    // The targets must have left; the budget is not touched (it may be gone).
    ~SessionProbes() = default;
    SessionProbes(const SessionProbes&) = delete;
    SessionProbes& operator=(const SessionProbes&) = delete;

    // `target` is probed within `budget` (the first target's budget is the session's) until it leaves.
    void join(ProbeTarget* target, ProbeBudget* budget);
    void leave(ProbeTarget* target);
    qsizetype targetCount() const { return targets_.size(); }

    // How long this session waits between two rounds.
    std::chrono::milliseconds period() const;

private:
    // Rounds on the grid of the period, from now on or with a new period.
    void schedule();
    void onDue();
    QCoro::Task<void> probeRound();

    NutSession& session_;
    ProbeBudget* budget_ = nullptr;
    QList<ProbeTarget*> targets_;
    GridTicks rounds_;
    bool roundInFlight_ = false;
};
