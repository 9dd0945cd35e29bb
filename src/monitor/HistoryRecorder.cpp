/*
 * Collects readings, outages and events in memory and writes them to the history store in batches.
 * attach connects the monitor's and the shutdown manager's signals; each new status then goes into
 * its server's sample of the current minute and into the server's open outage, if it is on
 * battery. Whatever is finished or changed waits in pending lists, which flush empties only after
 * a successful write. A short timer flushes after events, run flushes after each minute and
 * regularly has the store rolled up and pruned. Readers get the stored samples joined with those
 * still waiting.
 */
#include "monitor/HistoryRecorder.h"

#include "core/Log.h"
#include "monitor/MonitorPublisher.h"
#include "nut/StatusWords.h"
#include "rules/ShutdownManager.h"
#include "services/HistoryText.h"

#include <QCoroTimer>
#include <QPointer>

namespace {

HistoryEvent::Kind kindOf(MonitorEvent event)
{
    switch (event) {
    case MonitorEvent::powerFailure:
        return HistoryEvent::Kind::onBattery;
    case MonitorEvent::powerRestored:
        return HistoryEvent::Kind::powerRestored;
    case MonitorEvent::lowBattery:
        return HistoryEvent::Kind::lowBattery;
    case MonitorEvent::replaceBattery:
        return HistoryEvent::Kind::replaceBattery;
    case MonitorEvent::overload:
        return HistoryEvent::Kind::overload;
    case MonitorEvent::forcedShutdown:
        return HistoryEvent::Kind::forcedShutdown;
    case MonitorEvent::serverDisconnected:
        return HistoryEvent::Kind::connectionLost;
    case MonitorEvent::serverReconnected:
        return HistoryEvent::Kind::connectionRestored;
    }
    // Reached only by a value that matches no case above.
    return HistoryEvent::Kind::onBattery;
}

// "On battery, discharging, charge 64 %, runtime 12.0 min": what the UPS said with the event,
// its status in words.
QString readingsText(const UPSStatus& status)
{
    QStringList parts;
    if (status.upsStatus() && !status.upsStatus()->trimmed().isEmpty()) {
        parts << statusWordsInEnglish(*status.upsStatus());
    }
    if (status.batteryCharge()) {
        parts << QStringLiteral("charge %1 %").arg(*status.batteryCharge(), 0, 'f', 0);
    }
    if (status.batteryRuntime()) {
        // The runtime is in seconds: 720 gives "runtime 12.0 min".
        parts << QStringLiteral("runtime %1 min").arg(double(*status.batteryRuntime()) / 60.0, 0, 'f', 1);
    }
    return parts.join(QStringLiteral(", "));
}

bool isOnBattery(const UPSStatus& status)
{
    return status.hasFlag(QLatin1String("OB"));
}

} // namespace

HistoryRecorder::HistoryRecorder(HistoryStore& store, Clock& clock, ModelContext& context, QObject* parent)
    : HistoryReader(parent), store_(store), clock_(clock), context_(context)
{
    // Events do not wait for the minute's flush: they are written about a second after the first
    // of a burst, together.
    eventFlush_.setSingleShot(true);
    eventFlush_.setInterval(1000);
    connect(&eventFlush_, &QTimer::timeout, this, [this] { flush(); });
}

// Call it once for a monitor: a second call would connect the signals again and record everything
// twice.
void HistoryRecorder::attach(MonitorPublisher& monitor, ShutdownManager& shutdowns)
{
    connect(&monitor, &MonitorPublisher::statusChanged, this,
            [this](const QUuid& serverId, const std::optional<UPSStatus>&, const UPSStatus& current) {
                record(serverId, current);
            });
    connect(&monitor, &MonitorPublisher::powerEvents, this, &HistoryRecorder::recordPowerEvents);
    connect(&monitor, &MonitorPublisher::connectionChanged, this,
            [this, monitor = QPointer<MonitorPublisher>(&monitor)](const QUuid& serverId, bool connected) {
                // Only a lost connection carries the problem as its detail; a restored one has
                // none.
                const std::optional<QString> problem = monitor ? monitor->connectionProblem(serverId) : std::nullopt;
                addEvent(connected ? HistoryEvent::Kind::connectionRestored : HistoryEvent::Kind::connectionLost,
                         serverId, connected ? QString() : problem.value_or(QString()));
            });
    connect(&monitor, &MonitorPublisher::freshnessChanged, this,
            [this, monitor = QPointer<MonitorPublisher>(&monitor)](const QUuid& serverId) {
                // A server without any status has no data that could become stale.
                if (monitor && monitor->currentStatuses().contains(serverId)) {
                    const Freshness freshness = monitor->freshness(serverId);
                    recordFreshness(serverId, freshness.state, freshness.reason);
                }
            });
    connect(&shutdowns, &ShutdownManager::actionTaken, this, &HistoryRecorder::recordAction);
}

void HistoryRecorder::record(const QUuid& serverId, const UPSStatus& status)
{
    const QDateTime now = clock_.now();
    const qint64 minute = spanStart(now.toSecsSinceEpoch(), 60);
    auto current = currentMinutes_.find(serverId);
    // Compared with != and not <, so a wall clock set back also closes the sample and starts one
    // for the minute it now shows.
    if (current != currentMinutes_.end() && current->start != minute) {
        pendingSamples_ << *current;
        currentMinutes_.erase(current);
        current = currentMinutes_.end();
    }
    if (current == currentMinutes_.end()) {
        HistorySample sample;
        sample.serverId = serverId;
        sample.start = minute;
        sample.seconds = 60;
        current = currentMinutes_.insert(serverId, sample);
    }
    current->add(status);
    followOutage(serverId, status, now);
}

// Opens an outage at the first status on battery, updates it at each further one and closes it at
// the first status without OB. The first call for a server also settles an outage that an earlier
// run left open in the store.
void HistoryRecorder::followOutage(const QUuid& serverId, const UPSStatus& status, const QDateTime& now)
{
    const bool onBattery = isOnBattery(status);
    if (!outagesLookedUp_.contains(serverId)) {
        // Marked before the read, so a store that cannot be read is asked only once per server and
        // run.
        outagesLookedUp_.insert(serverId);
        std::optional<Outage> left;
        try {
            left = store_.openOutage(serverId);
        } catch (const HistoryError&) {
            // The write of this outage will say why the file is not usable.
        }
        if (left && onBattery) {
            openOutages_.insert(serverId, *left); // still on battery since before Orvik started
            // Its time before this run is all the wall clock can tell.
            outageBootStarts_.insert(serverId, clock_.sinceBoot() - std::chrono::milliseconds(
                                                                        std::max<qint64>(0, left->start.msecsTo(now))));
        } else if (left) {
            // The real end is unknown, so the last time the UPS was seen on battery stands for it.
            // This outage does not enter justEnded_, so no event tells its summary.
            left->end = left->lastSeen; // the power came back while nobody watched
            changedOutage(*left);
        }
    }
    // Looked up only here, since the step above may have inserted the outage.
    auto open = openOutages_.find(serverId);
    if (!onBattery) {
        if (open != openOutages_.end()) {
            // The end is measured while the boot start is still there; that entry goes last. The
            // copy in justEnded_ is for recordPowerEvents, which puts the summary into the
            // powerRestored event.
            open->end = timeIntoOutage(*open);
            open->lastSeen = *open->end;
            changedOutage(*open);
            justEnded_.insert(serverId, *open);
            openOutages_.erase(open);
            outageBootStarts_.remove(serverId);
        }
        return;
    }
    if (open == openOutages_.end()) {
        Outage outage;
        outage.serverId = serverId;
        outage.start = now;
        // Decided at the start only: a self-test reported later does not change an outage that is
        // already open.
        outage.test = selfTests_.contains(serverId);
        open = openOutages_.insert(serverId, outage);
        // Must be set before timeIntoOutage is called below: without an entry it would count from
        // zero, and the outage would seem as long as the whole time since boot.
        outageBootStarts_.insert(serverId, clock_.sinceBoot());
    }
    open->lastSeen = timeIntoOutage(*open);
    // Keeps the minimum: charges of 80, 64 and 70 leave 64. A status without the reading changes
    // nothing.
    if (status.batteryCharge() && (!open->lowestCharge || *status.batteryCharge() < *open->lowestCharge)) {
        open->lowestCharge = status.batteryCharge();
    }
    if (status.batteryRuntime() && (!open->shortestRuntime || *status.batteryRuntime() < *open->shortestRuntime)) {
        open->shortestRuntime = status.batteryRuntime();
    }
    // Queued at each status, not just at the end, so that if the computer goes down suddenly the
    // store still holds an open outage with a recent lastSeen, which the next run picks up.
    changedOutage(*open);
}

// Its start and how long it has lasted since, measured on the time since boot: a wall-clock
// step during an outage neither shortens nor stretches it (a suspend is time on battery too).
QDateTime HistoryRecorder::timeIntoOutage(const Outage& outage) const
{
    const std::chrono::milliseconds lasted = clock_.sinceBoot() - outageBootStarts_.value(outage.serverId);
    return outage.start.addMSecs(std::max<qint64>(0, lasted.count()));
}

void HistoryRecorder::changedOutage(const Outage& outage)
{
    // Keyed by server and start, so repeated changes to one outage replace each other: ten
    // statuses between two flushes leave one record to write.
    pendingOutages_.insert({outage.serverId, outage.start.toMSecsSinceEpoch()}, outage);
}

// Must be called before the first status on battery arrives for the outage to be marked as a test.
void HistoryRecorder::setSelfTest(const QUuid& serverId, bool running)
{
    if (running) {
        selfTests_.insert(serverId);
    } else {
        selfTests_.remove(serverId);
    }
}

void HistoryRecorder::addEvent(HistoryEvent::Kind kind, const QUuid& serverId, const QString& detail)
{
    // The name is stored with the event, so the entry stays readable after the server is renamed
    // or removed.
    pendingEvents_ << HistoryEvent{clock_.now(), kind, serverId, serverName(serverId), detail};
    // A running timer is not restarted, or a steady row of events would keep putting off the
    // write.
    if (!eventFlush_.isActive()) {
        eventFlush_.start();
    }
}

void HistoryRecorder::recordPowerEvents(const QUuid& serverId, const QList<MonitorEvent>& events,
                                        const UPSStatus& status)
{
    for (MonitorEvent event : events) {
        QString detail = readingsText(status);
        // The summary is there only if record has already handled the status that ended the
        // outage. take removes it, so it is told once.
        if (event == MonitorEvent::powerRestored && justEnded_.contains(serverId)) {
            detail = outageSummary(justEnded_.take(serverId)) + QStringLiteral("; ") + detail;
        }
        addEvent(kindOf(event), serverId, detail);
    }
}

void HistoryRecorder::recordAction(const ActionOutcome& outcome)
{
    addEvent(HistoryEvent::Kind::ruleTriggered, outcome.serverId,
             outcome.ruleName.isEmpty() ? outcome.outcome : outcome.ruleName + QStringLiteral(": ") + outcome.outcome);
    if (!outcome.poweringOff) {
        return;
    }
    for (Outage& outage : openOutages_) {
        // An outcome without a server concerns the whole computer and marks every open outage.
        if (outcome.serverId.isNull() || outage.serverId == outcome.serverId) {
            outage.computerShutDown = true;
            changedOutage(outage);
        }
    }
    // The computer is about to go: what is known is written now.
    flush(true);
}

void HistoryRecorder::recordFreshness(const QUuid& serverId, DataState state, const QString& reason)
{
    // Only steps into Stale and from Stale to Live are told; a server not seen before counts as
    // Live. Stale, Offline, Live gives one dataStale and no dataFresh, since the state before Live
    // is then Offline. Going offline adds nothing here: lost connections have their own event.
    const DataState before = dataStates_.value(serverId, DataState::Live);
    dataStates_.insert(serverId, state);
    if (state == DataState::Stale && before != DataState::Stale) {
        addEvent(HistoryEvent::Kind::dataStale, serverId, reason);
    } else if (state == DataState::Live && before == DataState::Stale) {
        addEvent(HistoryEvent::Kind::dataFresh, serverId);
    }
}

QString HistoryRecorder::serverName(const QUuid& serverId) const
{
    if (serverId.isNull()) {
        return {};
    }
    const QList<NUTServer*> servers =
        context_.fetch<NUTServer>([&serverId](const NUTServer& server) { return server.id() == serverId; });
    return servers.isEmpty() ? QString() : servers.first()->name();
}

// Moves the ended minutes to the pending samples and writes all that is pending in one batch. The
// running minute stays open unless everything is set. Returns true when the batch was written or
// there was nothing to write, false when it is kept for a later try.
bool HistoryRecorder::flush(bool everything)
{
    const qint64 minute = spanStart(clock_.now().toSecsSinceEpoch(), 60);
    for (auto current = currentMinutes_.begin(); current != currentMinutes_.end();) {
        if (everything || current->start < minute) {
            pendingSamples_ << *current;
            current = currentMinutes_.erase(current);
        } else {
            ++current;
        }
    }
    // While the file cannot be written, samples pile up; beyond the limit the oldest go first.
    // Events and outages are not cut.
    if (pendingSamples_.size() > maxPendingSamples) {
        pendingSamples_.remove(0, pendingSamples_.size() - maxPendingSamples);
    }
    // The batch holds copies, so the pending lists are still complete if the write throws.
    HistoryBatch batch{pendingSamples_, pendingEvents_, pendingOutages_.values()};
    if (batch.isEmpty()) {
        return true;
    }
    // The monotonic clock keeps the waits right when the wall clock is changed.
    const std::chrono::milliseconds now = clock_.monotonic();
    // A file that could not be written is tried again after a wait that doubles each time (each
    // try may wait for the file's lock); the last flush before the end always tries.
    if (retryAt_ && now < *retryAt_ && !everything) {
        return false;
    }
    try {
        store_.write(batch);
    } catch (const HistoryError& error) {
        // Said at the first failure and then at most once a minute, however often the write is
        // tried.
        if (!lastFailureSaid_ || now - *lastFailureSaid_ >= std::chrono::minutes(1)) {
            lastFailureSaid_ = now;
            logLine(QStringLiteral("⚠️ History not saved (%1): %2; kept to try again")
                        .arg(store_.path(), error.localizedDescription()));
        }
        // retryWait_ starts at zero, which the clamp lifts to firstRetryWait; further failures
        // give two and four times that, up to maxRetryWait. A success sets it back to zero.
        retryWait_ = std::clamp(retryWait_ * 2, firstRetryWait, maxRetryWait);
        retryAt_ = now + retryWait_;
        return false;
    }
    retryAt_.reset();
    retryWait_ = {};
    if (lastFailureSaid_) {
        lastFailureSaid_.reset();
        logLine(QStringLiteral("✓ History saved again"));
    }
    // Emptied to nothing: a cleared list keeps its room, a minute of every UPS, until the next.
    pendingSamples_ = {};
    pendingEvents_ = {};
    pendingOutages_ = {};
    // Emitted after the lists are emptied, so a listener that calls series at once does not get
    // the same samples both from the store and as unsaved.
    Q_EMIT written();
    return true;
}

QCoro::Task<void> HistoryRecorder::run()
{
    QPointer<HistoryRecorder> self(this);
    for (int minutes = 0;; ++minutes) {
        // The first pass and every 60th after it do the maintenance. Passes are counted, not hours
        // of the clock.
        if (minutes % 60 == 0) {
            co_await maintain();
            if (!self) {
                co_return;
            }
        }
        // Just past the next minute, so the one that ended is complete.
        const qint64 intoMinute = clock_.now().toMSecsSinceEpoch() % 60000;
        // At 12:00:20.000 intoMinute is 20000, so the sleep is 40500 ms and ends at 12:01:00.500.
        // The flush then finds the sample of 12:00 older than the running minute.
        co_await clock_.sleep(std::chrono::milliseconds(60000 - intoMinute + 500), this);
        if (!self) {
            co_return;
        }
        flush();
    }
}

// The roll-up and pruning a server at a time, each step in a later turn of the event loop: polls
// and windows go on between them, however large the file.
QCoro::Task<void> HistoryRecorder::maintain()
{
    QPointer<HistoryRecorder> self(this);
    const std::chrono::milliseconds nextTurn{0};
    co_await QCoro::sleepFor(nextTurn); // the start of monitoring comes first
    if (!self) {
        co_return;
    }
    try {
        // An empty ID asks for the first server; each further one is asked for by the ID before
        // it, so no list has to stay valid across the awaits.
        std::optional<QUuid> server = store_.nextSampledServer({});
        while (server) {
            store_.rollUpAndPrune(*server, clock_.now());
            co_await QCoro::sleepFor(nextTurn);
            if (!self) {
                co_return;
            }
            server = store_.nextSampledServer(*server);
        }
        // An error at any server ends the whole round, the pruning of events included; the next
        // round starts again from the first server.
        store_.pruneEvents(clock_.now());
    } catch (const HistoryError& error) {
        logLine(QStringLiteral("⚠️ History not rolled up: ") + error.localizedDescription());
    }
}

QList<HistorySample> HistoryRecorder::unsavedSamples(const QUuid& serverId) const
{
    QList<HistorySample> samples;
    for (const HistorySample& sample : pendingSamples_) {
        if (sample.serverId == serverId) {
            samples << sample;
        }
    }
    // The running minute comes last, after the ended minutes that wait for a write.
    if (const auto current = currentMinutes_.constFind(serverId); current != currentMinutes_.constEnd()) {
        samples << *current;
    }
    return samples;
}

QList<HistorySample> HistoryRecorder::series(const QUuid& serverId, qint64 from, qint64 to, int seconds) const
{
    QList<HistorySample> samples;
    // If the store cannot be read, the caller still gets the unsaved samples.
    try {
        samples = store_.series(serverId, from, to, seconds);
    } catch (const HistoryError& error) {
        logLine(QStringLiteral("⚠️ History not read: ") + error.localizedDescription());
    }
    for (const HistorySample& sample : unsavedSamples(serverId)) {
        // from is taken back to the start of its span so that the first span is whole: with spans
        // of 300 s, a from of 10:07 lets in samples from 10:05. to itself is excluded.
        if (sample.start >= spanStart(from, seconds) && sample.start < to) {
            samples << sample;
        }
    }
    // Stored and unsaved samples can fall into the same span, so they are folded together only
    // after both are in the list.
    return foldIntoSpans(samples, seconds);
}
