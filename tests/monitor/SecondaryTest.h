#pragma once

#include <QObject>

// Orvik as a NUT secondary against a real upsd with dummy-ups: counted by the server while it
// watches a UPS that powers this computer (LOGIN), powered off when that UPS is critical or its
// server orders it (logind mock), and logged out around a sleep.
class SecondaryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void criticalReasons_data();
    void criticalReasons();
    void suppliesDecidePowerOff_data();
    void suppliesDecidePowerOff();
    void twoSuppliesPowerOffOnlyWhenBothAreCritical_data();
    void twoSuppliesPowerOffOnlyWhenBothAreCritical();
    void countedByTheServerWhileWatching();
    void serverWithoutRightsIsSaidAndStillWatched();
    void criticalStatesPowerOffOnce_data();
    void criticalStatesPowerOffOnce();
    void lostOnBatteryPowersOffAfterTheGrace();
    void primaryWaitsForOrvikBeforeItsShutdown();
    void sleepLogsOutAndWakeStartsAfresh();
    void sleepDelayIsTakenAgainWhenLogindComesBack();
};
