#pragma once

#include <QObject>

// The History window and the cards' sparklines over a history file with an outage and gaps in
// it: lines broken where nothing was seen, outages shaded, hover texts, the event filters, CSV.
class HistoryWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheLatestEvent_data();
    void opensOnTheLatestEvent();
    void chartSegments_data();
    void chartSegments();
    void chartsShowOutagesAndGaps();
    void batteryTestsAreShadedApartAndTheTrendIsSaid();
    void timelineFiltersAndExports();
    void statusCardsShowTheLastDay();
};
