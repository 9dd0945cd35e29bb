#pragma once

#include <QObject>

// Battery care in the running monitor: replacement reminders, and a scheduled self-test run
// through the UPS controls whose spell on battery announces nothing and starts no rule.
class BatteryWatchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scheduledTestRunsOnceAndStaysQuiet_data();
    void scheduledTestRunsOnceAndStaysQuiet();
    void dummyUpsOffersNoTestAndIsSkipped();
    void remindersComeOnceAndStopWithANewBattery();
};
