#pragma once

#include <QObject>

// The monitor serving the UPS plugged into this computer, read from UPower (python-dbusmock's
// upower template on the private system bus): statuses, events, rules, history and the forced
// power-off as for a NUT server's UPS, and the device's unplugging, re-plugging and UPower's absence.
class UPowerMonitorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void outageDrivesEventsRulesHistoryAndPowerOff();
    void powerOffOnlyWhenCritical_data();
    void powerOffOnlyWhenCritical();
    void replugGivesTheSameRecordLostThenBack();
    void upowerStartedLaterIsPickedUp();
    void nutDriverTakingTheDeviceOffersItsServer();
};
