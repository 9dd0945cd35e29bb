/*
 * Runs triggered rules and forced power-offs, keeping its state by rule id so that a rule may
 * change or vanish while a coroutine waits. A run goes through executeRule, which marks the rule
 * as resting, posts its notice, acts, reports through tell and then starts the timer that ends the
 * rest. A delayed shutdown is an entry in pendingShutdowns_: removing the entry is what cancels
 * it, and the sleeping coroutine finds that out when it wakes. Rule and forced power-offs both
 * pass through powerOff, which awaits the hook first. After a wait, code checks a QPointer to the
 * manager before touching its members again.
 */
#include "rules/ShutdownManager.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "model/NUTServer.h"
#include "rules/RuleEvaluation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ShutdownManager)
};
} // namespace

namespace {
// Gives each notice its own identifier. The countdown notice uses the fixed
// delayedShutdownIdentifier instead, because cancelPendingShutdown must be able to name it later.
QString newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// Writes the id without braces for a notice's userInfo; onNotificationAction turns it back with
// QUuid::fromString, which accepts this form.
QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Goes through milliseconds so that a fraction survives: 1.5 gives 1500 ms. Anything finer than a
// millisecond is cut off.
std::chrono::milliseconds seconds(double value)
{
    return std::chrono::milliseconds(qint64(value * 1000));
}
} // namespace

QString countdownText(const QDateTime& now, const QDateTime& due)
{
    // Rounded up: "0:01" until the very end, never "0:00" while time is left.
    const qint64 seconds = std::max<qint64>(0, (now.msecsTo(due) + 999) / 1000);
    // With 3900 s left, hours is 1 and the minutes are 65 % 60 = 5, padded to "05", giving
    // "1:05:00". Below an hour the minutes are not padded, so 42 s gives "0:42". Because of the
    // rounding up, 59001 ms already counts as 60 s and shows "1:00".
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds =
        QStringLiteral("%1:%2")
            .arg(hours ? (seconds / 60) % 60 : seconds / 60, hours ? 2 : 1, 10, QLatin1Char('0'))
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return hours ? QStringLiteral("%1:").arg(hours) + minutesAndSeconds : minutesAndSeconds;
}

ShutdownManager::ShutdownManager(NotificationService& notifications, PowerControl& power, Clock& clock,
                                 std::function<void()> beep, QObject* parent)
    : QObject(parent), notifications_(notifications), clock_(clock), beep_(std::move(beep)),
      powerActions_(power, notifications)
{
    // The service reports clicks on any notice through this one signal, so the slot has to sort
    // out which of them mean a cancel.
    connect(&notifications_, &NotificationService::actionInvoked, this, &ShutdownManager::onNotificationAction);
}

QCoro::Task<void> ShutdownManager::requestNotificationPermission()
{
    const NotificationPermission permission = co_await notifications_.requestPermission();
    if (permission.error) {
        logLine(QStringLiteral("Error requesting notification permission: ") + *permission.error);
    }
    logLine(permission.granted ? QStringLiteral("Notification permission granted")
                               : QStringLiteral("Notification permission denied"));
}

// The status is taken by value because the coroutine outlives the caller's expression. The rule is
// watched through a QPointer and is read only before the first wait, apart from the notification,
// which is built from it before that wait begins. From the test of triggeredRules_ to the insert
// there is no suspension, so a second call for the same rule finds it resting even while the first
// is still running.
QCoro::Task<void> ShutdownManager::executeRule(ShutdownRule* rulePointer, UPSStatus status, bool playSound)
{
    QPointer<ShutdownRule> rule(rulePointer);
    QPointer<ShutdownManager> self(this);
    if (!rule) {
        co_return;
    }
    // What the action needs, taken now: the record may change or go while we wait.
    const QUuid id = rule->id();
    const QString name = rule->name();
    const ShutdownAction action = rule->action();
    const int delaySeconds = rule->delaySeconds();
    const std::optional<QString> scriptPath = rule->scriptPath();

    if (triggeredRules_.contains(id)) {
        // Passing the old trigger time back restarts the hold time without moving lastTriggeredAt:
        // the rule met its condition again but did not run. The current time is used only if no
        // earlier time is recorded.
        markTriggered(*rule, rule->lastTriggeredAt().value_or(clock_.now()));
        sayCooldownSkip(id, name, action);
        co_return;
    }
    triggeredRules_.insert(id);
    skipsSaid_.remove(id);
    // The number identifies this run's rest. If this run gets 1, a cleared condition makes it 2
    // and the next run 3, so the timer of the first run wakes with 1, sees a different number and
    // leaves the newer rest alone.
    const int generation = ++cooldownGenerations_[id];
    // Server, run time and name are stored because later messages have only the rule's id to go
    // by. A rule without a server is stored with a null id.
    ruleServers_.insert(id, rule->server() ? rule->server()->id() : QUuid());
    lastRuns_.insert(id, clock_.now());
    ruleNames_.insert(id, name);
    markTriggered(*rule, clock_.now());
    logLine(QStringLiteral("Executing rule: ") + name);

    if (rule->showNotification()) {
        co_await sendRuleNotification(*rule, status);
    }
    // Posting may have taken a while and the manager may be gone by now; beep_ and the action
    // below both use its members.
    if (!self) {
        co_return;
    }
    if (playSound && beep_) {
        beep_();
    }
    switch (action) {
    case ShutdownAction::notifyOnly:
        tell(id, name, QStringLiteral("notified"));
        break;
    case ShutdownAction::executeScript:
        if (!scriptPath) {
            logLine(QStringLiteral("Warning: No script path specified for rule '%1'").arg(name));
            tell(id, name, QStringLiteral("no script to run"));
        } else {
            const QString outcome = co_await powerActions_.runScript(*scriptPath);
            if (self) {
                tell(id, name, outcome);
            }
        }
        break;
    case ShutdownAction::shutdownImmediate: {
        const bool taken = co_await powerOff(
            QStringLiteral("Rule '%1' is shutting this %2 down now").arg(name, PlatformTexts::computer()));
        if (self) {
            // The last argument sets poweringOff, so a refused request is reported as an outcome
            // without claiming that the computer is going down.
            tell(id, name, taken ? QStringLiteral("power-off requested") : QStringLiteral("power-off refused"), taken);
        }
        break;
    }
    case ShutdownAction::shutdownDelayed: {
        // The due time is fixed before the notice is posted, so a slow notification service uses
        // up part of the delay instead of lengthening it. The same value later tells
        // runDelayedShutdown whether the schedule is still its own.
        const QDateTime due = clock_.now().addSecs(delaySeconds);
        pendingShutdowns_.insert(id, due);
        pendingRuleNames_.insert(id, name);
        Q_EMIT pendingShutdownsChanged();
        tell(id, name, QStringLiteral("power-off in %1 s scheduled").arg(delaySeconds));
        co_await notifyDelayedShutdown(delaySeconds, id);
        if (!self) {
            co_return;
        }
        // Detached, so executeRule returns with the shutdown scheduled and does not wait out the
        // delay. If the user cancelled while the notice was being posted, this coroutine still
        // starts, but finds no matching entry when it wakes.
        detach(runDelayedShutdown(id, name, due), QStringLiteral("Delayed shutdown"));
        break;
    }
    case ShutdownAction::sleep: {
        const bool taken = co_await powerActions_.performSleep();
        if (self) {
            // Both flags follow the answer: a suspend that was taken counts as poweringOff and as
            // suspending.
            tell(id, name, taken ? QStringLiteral("suspend requested") : QStringLiteral("suspend refused"), taken,
                 taken);
        }
        break;
    }
    }
    if (self) {
        // The rest is timed from here, after the action, so a script that runs for 40 s is
        // followed by the full 300 s. The rule has been in triggeredRules_ since the start, which
        // keeps it from running again during the action. If the condition cleared in the meantime,
        // the generation is already outdated and this timer ends nothing.
        detach(runCooldown(id, name, generation), QStringLiteral("Rule cooldown"));
    }
}

// The entry in skipsSaid_ keeps repeated statuses from repeating the message. It is dropped when
// the rule runs, when its condition clears and when the cooldown expires, so the next rest can
// speak once again.
void ShutdownManager::sayCooldownSkip(const QUuid& ruleId, const QString& ruleName, ShutdownAction action)
{
    // A rule whose shutdown counts down already says all there is to say.
    if (skipsSaid_.contains(ruleId) || pendingShutdowns_.contains(ruleId)) {
        return;
    }
    skipsSaid_.insert(ruleId);
    const QDateTime ranAt = lastRuns_.value(ruleId, clock_.now());
    const QString time = QLocale().toString(ranAt.toLocalTime().time(), QLocale::ShortFormat);
    logLine(QStringLiteral("Rule '%1' triggered again but did not run: it ran at %2 and runs again once its "
                           "condition has cleared or after %3 seconds")
                .arg(ruleName, time)
                .arg(int(cooldownPeriod)));
    tell(ruleId, ruleName,
         QStringLiteral("not run again: it ran at %1 and rests until its condition clears").arg(time));
    const bool powerAction = action == ShutdownAction::shutdownImmediate || action == ShutdownAction::shutdownDelayed ||
                             action == ShutdownAction::sleep;
    // A skipped power-off or suspend is worth a desktop notice, since the user may be counting on
    // it. For a notification or a script the log line and the outcome are enough.
    if (!powerAction) {
        return;
    }
    LocalNotification notification;
    notification.identifier = newIdentifier();
    notification.title = Text::tr("Orvik: %1 did not run again").arg(ruleName);
    notification.body = Text::tr("It ran at %1. It runs again once its condition has cleared (for example, "
                                 "when the power is back), or %2 minutes after it ran.")
                            .arg(time)
                            .arg(int(cooldownPeriod / 60));
    detach(notifications_.post(notification), QStringLiteral("Rule not run notice"));
}

// A rule that is counting down keeps its rest even though the condition cleared: the shutdown
// stays scheduled until it is due or cancelled. For other resting rules, raising the generation
// makes the sleeping cooldown timer harmless.
void ShutdownManager::conditionCleared(const QUuid& ruleId)
{
    if (!triggeredRules_.contains(ruleId) || pendingShutdowns_.contains(ruleId)) {
        return;
    }
    triggeredRules_.remove(ruleId);
    skipsSaid_.remove(ruleId);
    ++cooldownGenerations_[ruleId];
    logLine(QStringLiteral("Rule '%1' is ready again: its condition has cleared").arg(ruleNames_.value(ruleId)));
}

QCoro::Task<void> ShutdownManager::sendRuleNotification(const ShutdownRule& rule, const UPSStatus& status)
{
    LocalNotification notification;
    notification.identifier = newIdentifier();
    notification.title = Text::tr("Orvik: ") + rule.name();
    const std::optional<QString> message = rule.notificationMessage();
    // An empty message counts as none, so the default text is used for both.
    notification.body = message && !message->isEmpty() ? *message : defaultRuleMessage(rule, status);
    // Only a delayed shutdown leaves time to cancel, so only then does the notice get the button
    // and the rule id that onNotificationAction needs to find the schedule.
    if (rule.action() == ShutdownAction::shutdownDelayed) {
        notifications_.setCategories({NotificationCategory{
            shutdownCategory, {NotificationAction{cancelShutdownAction, Text::tr("Cancel Shutdown"), true}}}});
        notification.categoryIdentifier = shutdownCategory;
        notification.userInfo.insert(QStringLiteral("ruleId"), rule.idText());
    }
    // Copied before the wait, because the rule behind the reference may be deleted while the
    // notice is being posted.
    const QString name = rule.name();
    const std::optional<QString> error = co_await notifications_.post(notification);
    if (error) {
        logLine(QStringLiteral("Error sending notification: ") + *error);
    } else {
        logLine(QStringLiteral("Notification sent for rule: ") + name);
    }
}

QCoro::Task<void> ShutdownManager::notifyDelayedShutdown(int delaySeconds, QUuid ruleId)
{
    LocalNotification notification;
    // A fixed identifier lets cancelPendingShutdown withdraw the notice and lets
    // onNotificationAction recognise a click on it.
    notification.identifier = delayedShutdownIdentifier;
    notification.title = Text::tr("Orvik: Shutdown Scheduled");
    notification.body = Text::tr("Your %1 will shut down in %2 seconds. Click to cancel.")
                            .arg(PlatformWords::computer())
                            .arg(delaySeconds);
    notification.criticalSound = true; // urgent: the desktop keeps it until it is acted on
    // The button cancels, and so does a click on the notice where the desktop reports one; where a
    // click only dismisses it, the tray and the status window still offer the cancel.
    notifications_.setCategories({NotificationCategory{
        shutdownCategory, {NotificationAction{cancelShutdownAction, Text::tr("Cancel Shutdown"), true}}}});
    notification.categoryIdentifier = shutdownCategory;
    // Not shown: lets a click on this notice cancel the shutdown it announces.
    notification.userInfo.insert(QStringLiteral("ruleId"), idText(ruleId));
    co_await notifications_.post(notification); // a refusal is ignored
}

QCoro::Task<void> ShutdownManager::runDelayedShutdown(QUuid ruleId, QString ruleName, QDateTime due)
{
    QPointer<ShutdownManager> self(this);
    // If posting the notice took longer than the delay, the difference is negative and is raised
    // to zero, so the shutdown goes ahead without further waiting.
    co_await clock_.sleep(std::chrono::milliseconds(std::max<qint64>(0, clock_.now().msecsTo(due))), this);
    // Cancelled meanwhile (or replaced by a newer schedule of the same rule): nothing to do.
    if (!self || pendingShutdowns_.value(ruleId) != due) {
        co_return;
    }
    // The entry goes before the power-off is requested: from here on a cancel finds nothing and
    // returns false, instead of confirming a cancel that can no longer stop anything.
    pendingShutdowns_.remove(ruleId);
    pendingRuleNames_.remove(ruleId);
    Q_EMIT pendingShutdownsChanged();
    logLine(QStringLiteral("Delayed shutdown for rule '%1' is due").arg(ruleName));
    const bool taken = co_await powerOff(
        QStringLiteral("Rule '%1' is shutting this %2 down now").arg(ruleName, PlatformTexts::computer()));
    if (self) {
        tell(ruleId, ruleName,
             taken ? QStringLiteral("delayed power-off requested") : QStringLiteral("delayed power-off refused"),
             taken);
    }
}

void ShutdownManager::tell(const QUuid& ruleId, const QString& ruleName, const QString& outcome, bool poweringOff,
                           bool suspending)
{
    // A rule without a recorded run gives a null server id, as QHash returns a default value for
    // an unknown key.
    Q_EMIT actionTaken(ActionOutcome{ruleServers_.value(ruleId), ruleName, outcome, poweringOff, suspending});
}

QCoro::Task<void> ShutdownManager::runCooldown(QUuid ruleId, QString ruleName, int generation)
{
    QPointer<ShutdownManager> self(this);
    co_await clock_.sleep(seconds(cooldownPeriod), this);
    // Ended early (the condition cleared), or the rule has run again since: not this timer's to end.
    if (!self || cooldownGenerations_.value(ruleId) != generation) {
        co_return;
    }
    triggeredRules_.remove(ruleId);
    skipsSaid_.remove(ruleId);
    logLine(QStringLiteral("Rule '%1' cooldown expired").arg(ruleName));
}

bool ShutdownManager::cancelPendingShutdown(const QUuid& ruleId)
{
    // Removing the entry is the cancel itself. A second click, or a click after the shutdown came
    // due, finds no entry and therefore sends neither an outcome nor a confirmation. The rule
    // keeps resting, so it does not schedule a new shutdown at the next status.
    if (!pendingShutdowns_.remove(ruleId)) {
        return false;
    }
    const QString name = pendingRuleNames_.take(ruleId);
    Q_EMIT pendingShutdownsChanged();
    logLine(QStringLiteral("✓ Delayed shutdown cancelled for rule '%1'").arg(name));
    tell(ruleId, name, QStringLiteral("delayed shutdown cancelled"));
    // The notice that counts down must not stay on screen, and the user sees the cancel took.
    if (pendingShutdowns_.isEmpty()) {
        notifications_.withdraw(delayedShutdownIdentifier);
    }
    LocalNotification notification;
    notification.identifier = newIdentifier();
    notification.title = Text::tr("Orvik: Shutdown Cancelled");
    notification.body = Text::tr("The shutdown scheduled by rule '%1' was cancelled. This %2 stays on.")
                            .arg(name, PlatformWords::computer());
    detach(notifications_.post(notification), QStringLiteral("Shutdown cancelled notice"));
    return true;
}

std::optional<QUuid> ShutdownManager::nextPendingShutdown() const
{
    std::optional<QUuid> next;
    for (auto it = pendingShutdowns_.cbegin(); it != pendingShutdowns_.cend(); ++it) {
        // The comparison is strict, so of two shutdowns due at the same moment the first one met
        // in the hash's order is kept.
        if (!next || it.value() < pendingShutdowns_.value(*next)) {
            next = it.key();
        }
    }
    return next;
}

int ShutdownManager::cancelPendingShutdowns()
{
    int cancelled = 0;
    // keys() returns a separate list, which matters because each cancel removes an entry from the
    // hash.
    for (const QUuid& ruleId : pendingShutdowns_.keys()) {
        cancelled += cancelPendingShutdown(ruleId) ? 1 : 0;
    }
    return cancelled;
}

void ShutdownManager::onNotificationAction(const QString& identifier, const QString& action,
                                           const QMap<QString, QString>& userInfo)
{
    // The button may sit on the rule's own notice or on the countdown notice, so its action counts
    // whatever the identifier. A plain click counts only on the countdown notice.
    const bool cancelAction = action == cancelShutdownAction;
    const bool clickedNotice = identifier == delayedShutdownIdentifier && action == NotificationService::defaultAction;
    if (!cancelAction && !clickedNotice) {
        return;
    }
    const QUuid ruleId = QUuid::fromString(userInfo.value(QStringLiteral("ruleId")));
    // A missing or malformed id parses to a null QUuid, and the click is then ignored.
    if (!ruleId.isNull()) {
        cancelPendingShutdown(ruleId);
    }
}

// Looks at neither the cooldowns nor the pending shutdowns, so a resting rule cannot hold it back.
// Its outcome carries no server or rule, only the reason in the text.
QCoro::Task<bool> ShutdownManager::forceShutdown(QString reason)
{
    logLine(QStringLiteral("🛑 %1: shutting this %2 down now").arg(reason, PlatformTexts::computer()));
    LocalNotification notification;
    notification.identifier = newIdentifier();
    notification.title = QStringLiteral("🛑 ") + reason;
    notification.body =
        Text::tr("Orvik is shutting this %1 down now, before the UPS runs out.").arg(PlatformWords::computer());
    notification.criticalSound = true;
    // Not awaited: a slow notification service must not hold up the shutdown.
    detach(notifications_.post(notification), QStringLiteral("Forced shutdown notice"));
    QPointer<ShutdownManager> self(this);
    const bool taken = co_await powerOff(reason);
    if (self) {
        Q_EMIT actionTaken(ActionOutcome{
            {},
            {},
            (taken ? QStringLiteral("forced power-off requested: ") : QStringLiteral("forced power-off refused: ")) +
                reason,
            taken});
    }
    co_return taken;
}

// The hook is awaited to its end before the request goes out, because the computer may be gone
// right after it. Without a hook the request is made directly.
QCoro::Task<bool> ShutdownManager::powerOff(QString why)
{
    if (beforePowerOff_) {
        co_await beforePowerOff_(why);
    }
    co_return co_await powerActions_.performShutdown();
}

void ShutdownManager::cancelAllPendingShutdowns(const QString& why)
{
    const QList<QUuid> pending = pendingShutdowns_.keys();
    for (const QUuid& ruleId : pending) {
        // Read first, because cancelPendingShutdown takes the name out of the hash.
        const QString name = pendingRuleNames_.value(ruleId);
        cancelPendingShutdown(ruleId);
        logLine(QStringLiteral("Delayed shutdown of rule '%1' cancelled: %2").arg(name, why));
        // This is the difference from a cancel by the user: the rest ends too, so a condition that
        // still holds can run the rule again.
        triggeredRules_.remove(ruleId);
    }
}

QCoro::Task<void> ShutdownManager::testShutdown()
{
    logLine(QStringLiteral("🧪 Testing shutdown sequence..."));
    // Without a dialog nobody can agree, so the test ends here without a shutdown.
    bool confirmed = false;
    if (testDialog_) {
        confirmed = co_await testDialog_->confirmShutdown(
            Text::tr("🧪 Shutdown Test"),
            Text::tr("This will test the shutdown functionality using %1.\n\n✅ Ready to perform automatic "
                     "shutdowns\n\nWould you like to perform an actual shutdown now?")
                .arg(PlatformTexts::powerService()));
    }
    if (confirmed) {
        logLine(QStringLiteral("🧪 User requested actual shutdown"));
        co_await powerActions_.performShutdown();
    } else {
        logLine(QStringLiteral("🧪 Test completed - shutdown cancelled"));
    }
}
