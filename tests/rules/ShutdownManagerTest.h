/*
 * Holds the fixture that the test slots share. Qt Test calls init() before and cleanup() after
 * each slot, so the members carry the state of one test at a time.
 */
#pragma once

#include "core/Clock.h"
#include "platform/DBusNotificationService.h"
#include "platform/LogindPowerControl.h"
#include "rules/ShutdownManager.h"

#include <memory>
#include <QObject>
#include <QStringList>

// The shutdown manager against python-dbusmock's notification daemon (session bus) and logind
// (system bus), on a clock the tests move by hand.
class ShutdownManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void notificationBodiesAreNeverMarkup();
    void cooldownSkipsASecondTriggerUntilItExpires();
    void rulesCoolDownIndependently();
    void soundWithoutNotificationIsOneBeep();
    void delayedShutdownPowersOffAfterTheDelay();
    void cancelActionStopsThePendingShutdown();
    void cancelFromTheTrayOrWindowIsConfirmed();
    void powerRuleRearmsOnceItsConditionClears();
    void countdownTexts_data();
    void countdownTexts();
    void sleepCancelsPendingShutdownsAndEndsTheirCooldown();
    void clickingTheNoticeStopsThePendingShutdown();
    void refusedPowerOffIsReportedAndNotified();
    void sleepAsksLogindToSuspend();
    void shutdownTestAsksFirst();
    void withoutNotificationServerTheLogHasTheText();

private:
    QList<QVariantList> newNotifications() const;
    // The mock hands out ids from 1 upwards in the order of the Notify calls. With 5 earlier
    // calls, new index 0 has id 6.
    uint notificationId(int newIndex) const { return uint(notifyBase_ + newIndex + 1); }

    // Members are destroyed in reverse order, so manager_ goes before the three objects it was
    // given.
    std::unique_ptr<ManualClock> clock_;
    std::unique_ptr<DBusNotificationService> notifications_;
    std::unique_ptr<LogindPowerControl> power_;
    std::unique_ptr<ShutdownManager> manager_;
    int beeps_ = 0;
    qsizetype notifyBase_ = 0;
    QStringList log_;
};
