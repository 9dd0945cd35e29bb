#pragma once

#include <QObject>

// A battery's age and reminders, when a scheduled self-test may run, and the runtime trend read
// from a history file.
class BatteryCareTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void agesComeFromTheBestDateThereIs_data();
    void agesComeFromTheBestDateThereIs();
    void remindersComeSoonOnTheDayAndMonthly_data();
    void remindersComeSoonOnTheDayAndMonthly();
    void testsRunOnlyWhenDueAndSafe_data();
    void testsRunOnlyWhenDueAndSafe();
    void trendComesFromComparableOutages();
};
