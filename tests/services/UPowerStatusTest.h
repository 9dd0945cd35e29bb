#pragma once

#include <QObject>

// UPower's UPS properties as Orvik reads every UPS: one table of readings and their status.
class UPowerStatusTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readingsBecomeStatuses_data();
    void readingsBecomeStatuses();
    void propertiesAndTheKeyThatFindsTheDeviceAgain();
};
