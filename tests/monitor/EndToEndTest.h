#pragma once

#include <QObject>

// The whole monitor against a real upsd with dummy-ups: power events on the desktop and as
// pushes, a rule's script, a server that goes away and comes back, a driver that stops, the UPSes
// of one server on one connection.
class EndToEndTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void powerAndConnectionEventsFlowEndToEnd();
    void upsAlreadyOnBatteryIsReportedOnce();
    void upsesOfOneServerShareOneConnection();
};
