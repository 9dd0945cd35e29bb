#pragma once

#include <QObject>

// Alerts on their way to the user's channels: held while a channel cannot take them, in order and
// with their times afterwards, across a restart, within their bound, and never in the way of the
// desktop, another channel or a shutdown.
class ChannelDeliveryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heldAlertsArriveInOrderWithTheirTimes();
    void theQueueOutlivesARestartWithinItsBound();
    void aDeadChannelHoldsUpNothing();
    void aShutdownIsToldFirstAndWaitsOnlyAFewSeconds_data();
    void aShutdownIsToldFirstAndWaitsOnlyAFewSeconds();
};
