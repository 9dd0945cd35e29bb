#pragma once

#include <QObject>

// UPower's UPS properties as Orvik reads every UPS: one table of readings and their status; and
// UPower's own policy as its configuration file says it.
class UPowerStatusTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readingsBecomeStatuses_data();
    void readingsBecomeStatuses();
    void propertiesAndTheKeyThatFindsTheDeviceAgain();
    void upowerPolicySaysWhatActsFirst_data();
    void upowerPolicySaysWhatActsFirst();
};
