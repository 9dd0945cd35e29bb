#pragma once

#include <QObject>

// The status window on a monitor whose statuses the test sets, offscreen, with a picture of each state.
class StatusWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void emptyUntilTheMonitorHasStatuses();
    void cardsFollowTheMonitor();
    void batteryAgeAndItsBadgeAreOnTheCard();
    void serverTextIsNeverMarkup();
    void pendingShutdownBannerCountsDownAndCancels();
};
