#include "nut/SessionProbes.h"

#include "core/Detach.h"
#include "nut/NutProtocol.h"
#include "nut/NutSession.h"

#include <algorithm>
#include <QPointer>
#include <QStringList>

SessionProbes::SessionProbes(NutSession& session) : session_(session) {}

void SessionProbes::join(ProbeTarget* target, ProbeBudget* budget)
{
    if (!budget || targets_.contains(target)) {
        return;
    }
    if (!budget_) {
        budget_ = budget;
    }
    if (targets_.isEmpty()) {
        budget_->joinRound();
    }
    budget_->join();
    targets_.append(target);
    schedule();
}

void SessionProbes::leave(ProbeTarget* target)
{
    if (!targets_.removeOne(target)) {
        return;
    }
    budget_->leave();
    if (targets_.isEmpty()) {
        budget_->leaveRound();
        budget_ = nullptr;
        rounds_.stop();
    }
}

std::chrono::milliseconds SessionProbes::period() const
{
    if (!budget_) {
        return {};
    }
    const bool urgent =
        std::any_of(targets_.cbegin(), targets_.cend(), [](const ProbeTarget* target) { return target->isUrgent(); });
    return urgent ? budget_->period() : std::max(watchedPeriod, budget_->period());
}

void SessionProbes::schedule()
{
    if (!budget_) {
        return;
    }
    rounds_.follow(
        period(), [this] { onDue(); }, quintptr(&session_));
}

void SessionProbes::onDue()
{
    schedule(); // a period that follows the UPSes sharing the budget
    // The rounds of a large monitor mostly have nothing to ask (each UPS's full poll comes before
    // half a probe period has passed): those start no coroutine at all.
    const std::chrono::milliseconds period = this->period();
    if (std::none_of(targets_.cbegin(), targets_.cend(),
                     [period](const ProbeTarget* target) { return target->wantsProbe(period); })) {
        return;
    }
    detach(probeRound(), QLatin1String("Probes of "), session_.hostPortText());
}

QCoro::Task<void> SessionProbes::probeRound()
{
    // The probes are part of their session, and go with it.
    QPointer<NutSession> self(&session_);
    // A round never waits behind the last one: the next comes soon enough.
    if (roundInFlight_ || !budget_ || !session_.isUsable()) {
        co_return;
    }
    const std::chrono::milliseconds period = this->period();
    QList<ProbeTarget*> asked;
    QStringList upses;
    QStringList commands;
    for (ProbeTarget* target : std::as_const(targets_)) {
        if (target->wantsProbe(period)) {
            asked << target;
            upses << target->probedUps();
            commands << NutProtocol::commandLine(QStringLiteral("GET VAR"),
                                                 {upses.last(), QStringLiteral("ups.status")});
        }
    }
    if (asked.isEmpty()) {
        co_return;
    }
    roundInFlight_ = true;
    QStringList replies;
    try {
        replies = co_await session_.exchangeLines(commands);
    } catch (const NUTClientError&) {
        // The session failed and tells its clients; a round that timed out dropped it.
    }
    if (!self) {
        co_return;
    }
    roundInFlight_ = false;
    for (qsizetype i = 0; i < replies.size(); ++i) {
        // A target that left meanwhile is not told, nor one that came in its place.
        if (targets_.contains(asked[i]) && asked[i]->probedUps() == upses[i]) {
            asked[i]->probeAnswered(replies[i]);
        }
    }
}
