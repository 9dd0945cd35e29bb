#pragma once

#include <QObject>

// The heartbeat to an uptime monitor, on a manual clock against loopback HTTP servers.
class HeartbeatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void sendsAtOnceThenEveryPeriod();
    void restartStopsTheOldPeriodFirst();
    void unusableOrEmptyUrlsLeaveItStopped_data();
    void unusableOrEmptyUrlsLeaveItStopped();
    void answersAreLoggedAndSecretsAreNot();
    void settingsStartAndStopIt();
    void aRequestUnderWayEndsWithItsClient();
    void storedPeriodBeyondAWeekIsAWeek();
    void urlSecretsGoInTheirTypedForm();
};
