#pragma once

#include "core/Clock.h"
#include "core/NotificationService.h"
#include "model/ShutdownRule.h"
#include "nut/UPSStatus.h"
#include "rules/PowerActions.h"

#include <functional>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

// Asks the user the one question of the shutdown test; the application layer shows the dialog.
class ShutdownTestDialog
{
public:
    virtual ~ShutdownTestDialog() = default;
    // True when the user chose "Shutdown Now".
    virtual QCoro::Task<bool> confirmShutdown(QString message, QString informativeText) = 0;
};

// "0:42", "1:05:00": the time left until `due`, counted down in whole seconds, never below zero.
QString countdownText(const QDateTime& now, const QDateTime& due);

// What an action did, for the event log. `ruleName` is empty for a forced shutdown.
struct ActionOutcome
{
    QUuid serverId;
    QString ruleName;
    QString outcome;          // "power-off requested", "script exited with code 1"...
    bool poweringOff = false; // the system took a power-off or suspend request
    bool suspending = false;  // ... and it was a suspend
};

// Carries out rules that triggered: it posts the rule's notification, beeps, and performs the
// action, including a shutdown after a delay that the user can cancel (from the notification, the
// tray or the status window). A rule that ran rests for 300 seconds, or until its condition has
// cleared (the power came back): a skipped run is said once per spell, not at every status.
class ShutdownManager : public QObject
{
    Q_OBJECT
public:
    static constexpr double cooldownPeriod = 300; // seconds
    static inline const QString shutdownCategory = QStringLiteral("SHUTDOWN_CATEGORY");
    static inline const QString cancelShutdownAction = QStringLiteral("CANCEL_SHUTDOWN");
    static inline const QString delayedShutdownIdentifier = QStringLiteral("delayed_shutdown");

    ShutdownManager(NotificationService& notifications, PowerControl& power, Clock& clock, std::function<void()> beep,
                    QObject* parent = nullptr);

    // Rules in cooldown, by id.
    const QSet<QUuid>& triggeredRules() const { return triggeredRules_; }
    // When each scheduled delayed shutdown is due, by rule id.
    const QHash<QUuid, QDateTime>& pendingShutdowns() const { return pendingShutdowns_; }

    // Asks the notification service for permission and logs the answer.
    QCoro::Task<void> requestNotificationPermission();

    // Runs a rule that triggered. Returns once the action is done (a delayed shutdown: scheduled).
    // Never throws.
    QCoro::Task<void> executeRule(ShutdownRule* rule, UPSStatus status, bool playSound);

    // The rule whose delayed shutdown is pending, by id: its name.
    QString pendingRuleName(const QUuid& ruleId) const { return pendingRuleNames_.value(ruleId); }
    // The pending delayed shutdown due first, if any.
    std::optional<QUuid> nextPendingShutdown() const;

    // Cancels the rule's pending delayed shutdown, if any; true when there was one. The notice
    // that announced it is taken back, and a notification confirms the cancel.
    bool cancelPendingShutdown(const QUuid& ruleId);
    // Cancels every pending delayed shutdown, as the user asked (the tray, the status window).
    // Returns how many there were.
    int cancelPendingShutdowns();

    // The rule's condition no longer holds on a fresh status: its rest ends, so the next time the
    // condition holds (a new outage) the rule runs again.
    void conditionCleared(const QUuid& ruleId);

    // A critical UPS: says `reason` ("Critical battery on Rack") in the log and a critical
    // notification, then powers the computer off at once, whatever the rules say. Returns whether
    // the system took the request.
    QCoro::Task<bool> forceShutdown(QString reason);

    // Cancels every pending delayed shutdown, saying why (the computer is about to sleep); their
    // rules may trigger again at once.
    void cancelAllPendingShutdowns(const QString& why);

    void setTestDialog(ShutdownTestDialog* dialog) { testDialog_ = dialog; }
    // Awaited before every power-off Orvik asks for, with what is happening in words: the alert
    // channels get their last word out (bounded by whoever fills it in).
    void setBeforePowerOff(std::function<QCoro::Task<void>(QString why)> hook) { beforePowerOff_ = std::move(hook); }
    QCoro::Task<void> testShutdown();

Q_SIGNALS:
    void pendingShutdownsChanged();
    // An action ran (or a delayed shutdown was cancelled), once it is known how it ended.
    void actionTaken(const ActionOutcome& outcome);

private:
    QCoro::Task<void> sendRuleNotification(const ShutdownRule& rule, const UPSStatus& status);
    QCoro::Task<bool> powerOff(QString why);
    QCoro::Task<void> notifyDelayedShutdown(int delaySeconds, QUuid ruleId);
    QCoro::Task<void> runDelayedShutdown(QUuid ruleId, QString ruleName, QDateTime due);
    void tell(const QUuid& ruleId, const QString& ruleName, const QString& outcome, bool poweringOff = false,
              bool suspending = false);
    QCoro::Task<void> runCooldown(QUuid ruleId, QString ruleName, int generation);
    // Says once per spell that a rule that triggered again did not run.
    void sayCooldownSkip(const QUuid& ruleId, const QString& ruleName, ShutdownAction action);
    void onNotificationAction(const QString& identifier, const QString& action, const QMap<QString, QString>& userInfo);

    NotificationService& notifications_;
    Clock& clock_;
    std::function<void()> beep_;
    PowerActions powerActions_;
    ShutdownTestDialog* testDialog_ = nullptr;
    std::function<QCoro::Task<void>(QString)> beforePowerOff_;
    QHash<QUuid, QDateTime> pendingShutdowns_;
    QHash<QUuid, QString> pendingRuleNames_;
    QHash<QUuid, QUuid> ruleServers_; // of the rules that ran, for their outcomes
    QSet<QUuid> triggeredRules_;
    QHash<QUuid, int> cooldownGenerations_; // a rest that ended early is not ended again by its timer
    QHash<QUuid, QDateTime> lastRuns_;
    QHash<QUuid, QString> ruleNames_;
    QSet<QUuid> skipsSaid_;
};
