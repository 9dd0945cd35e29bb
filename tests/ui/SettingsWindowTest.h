/*
 * Declares a Qt Test class whose private slots the test runner finds through the meta-object and
 * calls one after another in the order declared here.
 */
#pragma once

#include <QObject>

class SettingsWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showingCreatesTheRecordAndEveryBoxIsThere();
    /* Fills the table for the slot of the same name without _data, which runs once per row. */
    void numbersAreCheckedBeforeTheyAreStored_data();
    void numbersAreCheckedBeforeTheyAreStored();
    void refreshIntervalReachesTheMonitor();
    void pushSettingsAndTheTestNotification();
    void alertChannelsAreSavedTestedAndRemoved();
    void resetLeavesPushAndHeartbeatAlone();
    void suppliesThatMustStaySafeAreStored();
    void heartbeatFollowsTheWindow();
    void debugSubmission();
    void saveReportWritesTheReport();
    void launchAtLoginAndDockIcon();
    void shutdownTestAsksFirst();
    void everyControlHasANameAndRole();
};
