/*
 * Qt Test runs these private slots in the order declared, with initTestCase() before the others. A
 * slot ending in _data fills the table for the slot named like it without the ending, which then
 * runs once for each row.
 */
#pragma once

#include <QObject>

// The real orvik program as the desktop sees it start and end.
class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void asksForNotificationPermissionOnce_data();
    void asksForNotificationPermissionOnce();
    void failingStoreStillStartsTheTray();
    void commandLine_data();
    void commandLine();
    void secondInstanceHandsOverToTheFirst();
    void secondProcessAsksTheRunningOneForItsStatusWindow();
    void endsOnSignalsWithLogout_data();
    void endsOnSignalsWithLogout();
    void reportGoesToStandardOutput();
    void heartbeatRunsFromStartUp();
    void channelsHearOfTheStartAndStopAndTestFromTheCommandLine();
    void historyOfAnOutageIsPrinted();
    void batteryCareIsPrinted();
    void headlessFollowsThisComputersUps();
    void unusableHistoryLeavesMonitoringOn();
};
