#pragma once

#include <QObject>

// What the monitor decides to say about a change, without delivering anything.
class MonitorEventsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statusChangesBecomeEvents_data();
    void statusChangesBecomeEvents();
    void eventsReadTheirTextsFromOneTable();
    void theDesktopHearsTheUsersLanguageAndTheRecordEnglish();
    void trayShowsThePreferredOrMostUrgentServer_data();
    void trayShowsThePreferredOrMostUrgentServer();
};
