#pragma once

#include <QObject>

// The recorder as the monitor feeds it: outages from a real upsd that survive a restart, minutes
// written once they end on a manual clock, gaps where nothing was seen, and a file that cannot be
// written for a while without anything lost.
class HistoryRecorderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void outageFromRealUpsdSurvivesRestarts();
    void minutesAreWrittenOnceEndedWithGaps();
    void lockedFileKeepsEverythingAndSaysSoOnce();
    void fileLockedAtStartIsUsedOnceFree();
    void outageLastsWhatTheUpsWasOnBattery_data();
    void outageLastsWhatTheUpsWasOnBattery();
};
