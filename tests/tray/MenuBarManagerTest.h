#pragma once

#include <QObject>

// The tray icon and its menu as a user opens them, offscreen, with pictures of each state.
class MenuBarManagerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void fixedMenu();
    void menuFollowsTheMonitor_data();
    void menuFollowsTheMonitor();
    void upsOfThisComputerInTheMenu();
    void tooltipIsNeverMarkup();
    void commandsLogAndAskForWindows();
    void everySymbolIsDrawn();
    void anOpenWindowIsRaisedNotReopened();
    void cancelShutdownLeadsTheMenuWhilePending();
    void menuInEachLanguage_data();
    void menuInEachLanguage();
};
