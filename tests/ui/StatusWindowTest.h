#pragma once

#include <QObject>

// The status window on a running monitor, offscreen, with a picture of each state.
class StatusWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void emptyUntilTheMonitorHasStatuses();
    void cardsFollowTheMonitor();
};
