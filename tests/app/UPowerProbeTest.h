#pragma once

#include <QObject>

// orvik-probe --upower against python-dbusmock's UPower on the private system bus.
class UPowerProbeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void listsUpsDevicesAndPrintsOneAsStatus();
};
