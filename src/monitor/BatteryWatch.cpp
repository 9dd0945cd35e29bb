/*
 * Watches over the batteries of the enabled servers: it reminds the user when one is due for
 * replacement and runs scheduled battery tests. The run() loop calls checkAll(), which handles
 * reminders at once and then considers tests one server at a time; a test that is due continues
 * detached in runTest(). Outcomes go to the log, the history, desktop notifications and the alert
 * channels. Everything here can be interrupted at a co_await, so the coroutines hold a QPointer to
 * this object and check it before they touch members again.
 */
#include "monitor/BatteryWatch.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/Translations.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/ChannelDelivery.h"
#include "monitor/HistoryRecorder.h"
#include "nut/NUTClientError.h"
#include "nut/UpsControlsConnection.h"

#include <QCoreApplication>

namespace {

// Looks for the OB mark anywhere in the status: "OB DISCHRG" counts and "OL CHRG" does not. A
// missing status counts as not on battery.
bool onBattery(const UPSStatus& status)
{
    return status.upsStatus() && status.upsStatus()->contains(QLatin1String("OB"));
}

// No result at all is not "in progress", so a UPS that reports none does not keep runTest waiting
// until its limit.
bool inProgress(const std::optional<QString>& result)
{
    return result && result->contains(QLatin1String("progress"), Qt::CaseInsensitive);
}

// One bad word anywhere is enough, in any case: "Done and error" is a failure, "Done and passed"
// is not.
bool failed(const QString& result)
{
    for (const char* word : {"fail", "error", "abort"}) {
        if (result.contains(QLatin1String(word), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The milliseconds at the end set a later notification for the same server apart from an earlier
// one.
QString identifier(const char* prefix, const QUuid& serverId, const QDateTime& now)
{
    return QLatin1String(prefix) + Record::uuidText(serverId) + QLatin1Char('-') +
           QString::number(now.toMSecsSinceEpoch());
}

} // namespace

BatteryWatch::BatteryWatch(Services services, QObject* parent) : QObject(parent), services_(services)
{
    // The time is renewed with every status that shows battery power, so the map holds when each
    // UPS was last seen on battery, not when the outage began. Tests use it as one of their
    // conditions.
    connect(&services_.monitor, &MonitorPublisher::statusChanged, this,
            [this](const QUuid& id, const std::optional<UPSStatus>&, const UPSStatus& status) {
                if (onBattery(status)) {
                    lastOnBattery_.insert(id, services_.clock.now());
                }
            });
}

void BatteryWatch::save()
{
    services_.context.saveLoggingFailure(services_.clock.now());
}

// The recorder is optional; without one the event is dropped.
void BatteryWatch::note(HistoryEvent::Kind kind, const QUuid& serverId, const QString& detail)
{
    if (recorder_) {
        recorder_->addEvent(kind, serverId, detail);
    }
}

BatteryCare::BatteryAge BatteryWatch::ageOf(const NUTServer& server) const
{
    // A server with no status yet yields an empty one, which leaves the installation date and
    // battery life stored in the record to work from.
    const UPSStatus status = services_.monitor.currentStatuses().value(server.id());
    return BatteryCare::batteryAge(status.batteryDate(), status.batteryMfrDate(), server.batteryInstalledOn(),
                                   server.batteryLifeMonths(), services_.clock.now().toLocalTime().date());
}

void BatteryWatch::recordReplacement(NUTServer& server)
{
    const QDate today = services_.clock.now().toLocalTime().date();
    server.setBatteryInstalledOn(today.toString(Qt::ISODate));
    // The old reminder date belongs to the battery just removed; left in place, it would count as
    // already shown for the new one.
    server.setBatteryReminderOn(std::nullopt);
    server.setModifiedAt(services_.clock.now());
    save();
    logLine(QStringLiteral("🔋 %1: a new battery was put in on %2").arg(server.name(), today.toString(Qt::ISODate)));
    // With a battery life of 48 months, a battery put in on 2024-03-10 is to be replaced by
    // 2028-03-10.
    note(HistoryEvent::Kind::batteryReplaced, server.id(),
         QStringLiteral("New battery on %1; replace by %2")
             .arg(today.toString(Qt::ISODate), today.addMonths(server.batteryLifeMonths()).toString(Qt::ISODate)));
}

QCoro::Task<void> BatteryWatch::run()
{
    QPointer<BatteryWatch> self(this);
    while (self) {
        co_await checkAll();
        if (!self) {
            co_return;
        }
        // The object may be gone when the sleep ends, which the loop condition tests before the
        // next round.
        co_await services_.clock.sleep(checkEvery, this);
    }
}

QCoro::Task<void> BatteryWatch::checkAll()
{
    QPointer<BatteryWatch> self(this);
    // Ids are kept rather than pointers, because a record may be deleted while an earlier server's
    // check is suspended. The loop that fills the list does not suspend.
    QList<QUuid> scheduled;
    for (NUTServer* server : services_.context.fetch<NUTServer>()) {
        if (!server->isEnabled()) {
            continue;
        }
        remindIfDue(*server);
        // UPower devices get reminders but no tests, since the test command goes through a NUT
        // connection.
        if (!server->isUPower() &&
            BatteryCare::scheduleFrom(server->selfTestSchedule()) != BatteryCare::Schedule::off) {
            scheduled << server->id();
        }
    }
    for (const QUuid& id : std::as_const(scheduled)) {
        co_await considerTest(id);
        if (!self) {
            co_return;
        }
    }
}

void BatteryWatch::remindIfDue(NUTServer& server)
{
    if (!services_.monitor.currentStatuses().contains(server.id()) && !server.batteryInstalledOn()) {
        return; // nothing known of the battery yet
    }
    const QDate today = services_.clock.now().toLocalTime().date();
    const BatteryCare::BatteryAge age = ageOf(server);
    const std::optional<QDate> lastShown =
        server.batteryReminderOn() ? std::optional(QDate::fromString(*server.batteryReminderOn(), Qt::ISODate))
                                   : std::nullopt;
    // The texts below dereference the installation and replacement dates without a check, so they
    // depend on reminderDue being false when those dates are unknown.
    if (!BatteryCare::reminderDue(age.replaceBy, lastShown, today)) {
        return;
    }
    // Chooses between two titles: the battery has to be replaced now, or its date is approaching.
    const bool due = BatteryCare::reminderState(age.replaceBy, today) == BatteryCare::Reminder::due;
    // The desktop's in the user's language; the channels' and the log's in English.
    const auto texts = [&](Translations::Audience audience) {
        const auto say = [audience](const char* source) {
            return Translations::textFor(audience, "BatteryWatch", source);
        };
        // QT_TRANSLATE_NOOP only marks the text for the translation tools. The lookup happens in
        // textFor, once for each audience.
        const QString title = (due ? say(QT_TRANSLATE_NOOP("BatteryWatch", "🔋 Replace the Battery of %1"))
                                   : say(QT_TRANSLATE_NOOP("BatteryWatch", "🔋 Battery of %1 Due for Replacement")))
                                  .arg(server.name());
        const QString body =
            say(QT_TRANSLATE_NOOP("BatteryWatch", "Its battery was put in on %1 (%2 ago, from %3); replace it by %4. "
                                                  "Once done, choose \"I Replaced the Battery\" on its card in the "
                                                  "status window."))
                .arg(age.installedOn->toString(Qt::ISODate), BatteryCare::ageText(*age.installedOn, today, audience),
                     age.sourceText(audience), age.replaceBy->toString(Qt::ISODate));
        return std::pair{title, body};
    };
    LocalNotification notification;
    notification.identifier = identifier("battery-reminder-", server.id(), services_.clock.now());
    std::tie(notification.title, notification.body) = texts(Translations::Audience::user);
    notification.categoryIdentifier = QStringLiteral("UPS_STATUS");
    // Posted without waiting, so a slow notification service does not hold up the other servers.
    detach(services_.notifications.post(notification), QStringLiteral("Battery reminder"));
    const auto [title, body] = texts(Translations::Audience::record);
    if (channels_) {
        channels_->say(AlertEvent::replaceBattery, title, body, server.id());
    }
    logLine(QStringLiteral("🔋 %1: %2").arg(server.name(), body));
    note(HistoryEvent::Kind::replaceBattery, server.id(),
         QStringLiteral("Replace by %1 (reminder)").arg(age.replaceBy->toString(Qt::ISODate)));
    // Stored with the record, so the next pass, even after a restart, knows that the reminder was
    // shown today.
    server.setBatteryReminderOn(today.toString(Qt::ISODate));
    save();
}

// The battery test the UPS offers, quick if it can: asked once per server (LIST CMD).
QCoro::Task<std::optional<QString>> BatteryWatch::batteryTestCommand(QUuid serverId)
{
    // A stored nullopt is an answer too: the UPS was asked and offers no test, so it is not asked
    // again.
    if (const auto known = testCommands_.constFind(serverId); known != testCommands_.cend()) {
        co_return *known;
    }
    QPointer<BatteryWatch> self(this);
    std::unique_ptr<UpsControlsConnection> connection = services_.commands.controlsConnection(serverId);
    if (!connection) {
        // Not cached, unlike a UPS without a test command, so a later call tries again. The same
        // holds when the connection throws.
        co_return std::nullopt;
    }
    UpsControls* controls = co_await connection->ready();
    const ControlListing<UpsCommand> commands = co_await controls->listCommands();
    std::optional<QString> chosen;
    // The outer loop goes by preference, so the quick test wins wherever it stands in the UPS's
    // list. A UPS offering only "test.battery.start" gets that one.
    for (const char* name : {"test.battery.start.quick", "test.battery.start"}) {
        for (const UpsCommand& command : commands.items) {
            if (!chosen && command.name == QLatin1String(name)) {
                chosen = command.name;
            }
        }
    }
    if (self) {
        testCommands_.insert(serverId, chosen);
    }
    co_return chosen;
}

QCoro::Task<void> BatteryWatch::considerTest(QUuid serverId)
{
    QPointer<BatteryWatch> self(this);
    const auto found = services_.monitor.currentStatuses().constFind(serverId);
    if (testing_.contains(serverId) || found == services_.monitor.currentStatuses().cend()) {
        co_return; // under way, or not connected: looked at again later
    }
    // A copy, so that both decisions below judge the same status even though the coroutine may
    // suspend between them.
    const UPSStatus status = *found;
    const NUTServer* server = services_.context.server(serverId);
    if (!server) {
        co_return;
    }
    // Local time, as the test day and hour are meant by the user's clock. Both decisions use this
    // one moment.
    const QDateTime now = services_.clock.now().toLocalTime();
    const BatteryCare::Schedule schedule = BatteryCare::scheduleFrom(server->selfTestSchedule());
    // Skips are remembered in this object and not in the record, so a restart forgets them.
    const std::optional<QDateTime> lastSkip =
        lastSkip_.contains(serverId) ? std::optional(lastSkip_.value(serverId)) : std::nullopt;
    // Whether it is due at all comes first: the UPS is asked what it offers only then.
    BatteryCare::TestConditions conditions{
        true, onBattery(status), status.batteryCharge(),
        lastOnBattery_.contains(serverId) ? std::optional(lastOnBattery_.value(serverId).toLocalTime()) : std::nullopt};
    // The first element of the conditions assumes for now that the UPS supports a test. If none is
    // due even so, the method ends without contacting the UPS.
    if (BatteryCare::decideTest(schedule, server->selfTestDay(), server->selfTestHour(), server->selfTestLastRun(),
                                lastSkip, conditions, now)
            .verdict == BatteryCare::TestDecision::Verdict::notDue) {
        co_return;
    }
    std::optional<QString> command;
    // An unreachable UPS is not recorded as a skip or a run, so the next checkAll() tries again.
    try {
        command = co_await batteryTestCommand(serverId);
    } catch (const NUTClientError& error) {
        logLine(QStringLiteral("Battery test of %1 waits: its controls cannot be reached (%2)")
                    .arg(server->name(), error.localizedDescription()));
        co_return;
    }
    // The record is looked up afresh, because it may have been deleted during the wait.
    if (!self || !(server = services_.context.server(serverId))) {
        co_return;
    }
    // Now that the real answer is known, the decision is made again with it.
    conditions.supported = command.has_value();
    const BatteryCare::TestDecision decision = BatteryCare::decideTest(
        schedule, server->selfTestDay(), server->selfTestHour(), server->selfTestLastRun(), lastSkip, conditions, now);
    if (decision.verdict == BatteryCare::TestDecision::Verdict::skip) {
        lastSkip_.insert(serverId, now);
        // With no test command, the period is marked as done although nothing ran. A UPS that has
        // the command but is in the wrong condition keeps its old last-run time and waits on
        // lastSkip_ alone.
        if (!conditions.supported) {
            // Not tried again in this period: the UPS will not offer one tomorrow either.
            services_.context.server(serverId)->setSelfTestLastRun(services_.clock.now());
            save();
        }
        logLine(QStringLiteral("🔋 Battery test of %1 skipped: %2; %3")
                    .arg(server->name(), decision.reason,
                         conditions.supported ? QStringLiteral("tried again tomorrow")
                                              : QStringLiteral("tried again next period")));
        note(HistoryEvent::Kind::selfTest, serverId, QStringLiteral("Skipped: ") + decision.reason);
        co_return;
    }
    if (decision.verdict == BatteryCare::TestDecision::Verdict::run) {
        // Runs on its own: a test of some minutes holds up no other record's look.
        testing_.insert(serverId);
        detach(runTest(serverId, *command), QStringLiteral("Battery test"));
    }
}

QCoro::Task<void> BatteryWatch::runTest(QUuid serverId, QString command)
{
    QPointer<BatteryWatch> self(this);
    NUTServer* server = services_.context.server(serverId);
    // Copied, because the messages at the end need the name even if the record is deleted during
    // the test.
    const QString name = server->name();
    // Saved before the command is sent, so that a failed or interrupted attempt still counts as
    // this period's run.
    server->setSelfTestLastRun(services_.clock.now());
    save();
    services_.commands.setSelfTestRunning(serverId, true);
    if (recorder_) {
        recorder_->setSelfTest(serverId, true);
    }
    logLine(QStringLiteral("🔋 Battery test of %1 starts (%2)").arg(name, command));
    note(HistoryEvent::Kind::selfTest, serverId, QStringLiteral("Started (%1)").arg(command));

    QString result;
    bool passed = false;
    // Kept apart from the result, since a UPS that refused the command or could not be reached
    // says nothing about its battery.
    bool ran = false; // the UPS took the command
    std::unique_ptr<UpsControlsConnection> connection = services_.commands.controlsConnection(serverId);
    try {
        // Thrown so that a missing connection is reported the same way as one that breaks.
        if (!connection) {
            throw NUTClientError::connectionFailed(QStringLiteral("no NUT server to reach"));
        }
        UpsControls* controls = co_await connection->ready();
        const ControlOutcome outcome = co_await controls->runCommand(command);
        if (!self) {
            co_return;
        }
        if (outcome.state == ControlOutcome::State::failed) {
            result = QStringLiteral("The test could not start: ") + outcome.text;
        } else {
            // From here on a lost connection still ends in the catch below, but as a test that had
            // started, so the channels hear of it too.
            ran = true;
            // The spell lasts until the UPS is back on line power and says the test is over.
            const std::chrono::milliseconds started = services_.clock.monotonic();
            std::optional<QString> reported;
            while (services_.clock.monotonic() - started < longestTest) {
                co_await services_.clock.sleep(std::chrono::seconds(5), this);
                if (!self) {
                    co_return;
                }
                const UPSStatus now = services_.monitor.currentStatuses().value(serverId);
                reported = co_await connection->readVariable(QStringLiteral("ups.test.result"));
                if (!self) {
                    co_return;
                }
                // Three things must hold: line power is back, the result is not "in progress", and
                // ten seconds have passed. With a look every five seconds, the first cannot end
                // the wait. This gives the UPS time to replace the result of its previous test.
                if (!onBattery(now) && !inProgress(reported) &&
                    services_.clock.monotonic() - started >= std::chrono::seconds(10)) {
                    break;
                }
            }
            result = !reported              ? QStringLiteral("the UPS reported no result")
                     : inProgress(reported) ? QStringLiteral("The test did not end within %1 minutes (the UPS still "
                                                             "says \"%2\")")
                                                  .arg(longestTest.count())
                                                  .arg(*reported)
                                            : *reported;
            // A missing result or one still in progress when time runs out counts as not passed,
            // like an outright failure.
            passed = reported && !inProgress(reported) && !failed(result);
        }
    } catch (const NUTClientError& error) {
        result = QStringLiteral("The test could not be run: ") + error.localizedDescription();
    }
    if (!self) {
        co_return;
    }
    // Undoes the marks set at the start, whether the test passed, failed or could not run. Until
    // the id leaves testing_, considerTest turns this server away.
    testing_.remove(serverId);
    if (recorder_) {
        recorder_->setSelfTest(serverId, false);
    }
    services_.commands.setSelfTestRunning(serverId, false);
    logLine(QStringLiteral("🔋 Battery test of %1 ended: %2").arg(name, result));
    note(HistoryEvent::Kind::selfTest, serverId,
         (passed ? QStringLiteral("Passed: ") : QStringLiteral("Failed: ")) + result);
    if (!passed) {
        LocalNotification notification;
        notification.identifier = identifier("battery-test-", serverId, services_.clock.now());
        const auto say = [](Translations::Audience audience, const char* source) {
            return Translations::textFor(audience, "BatteryWatch", source);
        };
        const char* title = QT_TRANSLATE_NOOP("BatteryWatch", "🔴 Battery Test Failed on %1");
        const char* body =
            QT_TRANSLATE_NOOP("BatteryWatch", "%1. The battery may not carry the load through an outage.");
        notification.title = say(Translations::Audience::user, title).arg(name);
        notification.body = say(Translations::Audience::user, body).arg(result);
        notification.criticalSound = true;
        notification.categoryIdentifier = QStringLiteral("UPS_STATUS");
        detach(services_.notifications.post(notification), QStringLiteral("Battery test notification"));
        // A test that never began is shown on the desktop only; the channels hear of a battery
        // problem only after the UPS accepted the command.
        if (ran && channels_) {
            channels_->say(AlertEvent::replaceBattery, say(Translations::Audience::record, title).arg(name),
                           say(Translations::Audience::record, body).arg(result), serverId);
        }
    }
    // Sent last, so that listeners find the running marks cleared and the history written.
    Q_EMIT selfTestEnded(serverId, passed, result);
}
