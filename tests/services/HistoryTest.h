#pragma once

#include <QObject>

// The history file: spans folded exactly, written and read back, rolled up and pruned over weeks,
// a file that is not a history refused, and CSV that survives a round trip.
class HistoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void flagSeverity_data();
    void flagSeverity();
    void spansFoldExactlyAndKeepGaps();
    void writesCombineAndReadBack();
    void thirtyDaysRollUpAndPrune();
    void unusableFilesAreRefused_data();
    void unusableFilesAreRefused();
    void csvRoundTrip();
    void olderFileGainsTestMarksAndTheAlertQueue();
};
