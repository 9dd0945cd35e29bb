#pragma once

#include <QObject>

// The status window's cards, worked out without widgets.
class StatusCardsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stateAndFlags_data();
    void stateAndFlags();
    void thresholds_data();
    void thresholds();
    void groupsShowWhatTheUpsReports();
    void statusThatIsNotLive();
};
