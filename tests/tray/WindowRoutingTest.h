/*
 * Lists, as private slots, the checks that Qt Test finds by name and runs in this order. A slot
 * ending in _data runs before its namesake and supplies its rows.
 */
#pragma once

#include <QObject>

// The application's start-up and its window routing, with the real store, keyring and buses.
class WindowRoutingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Runs before each test function, once for every row of its data, with cleanup() after it.
    void init();
    void cleanup();
    void startsInOrder_data();
    void startsInOrder();
    void firstStartLeadsToAddingAServer();
    void forgettingAllDataLeavesNothing();
    void opensEachWindowOfTheTable_data();
    void opensEachWindowOfTheTable();
    void historyAndControlsOfOneServer();
    void findsAnOpenWindowInsteadOfOpeningAnother();
    void closedWindowIsDroppedAndOpenedAnew();
    void aboutSaysWhatIsInstalled();
    void unknownOrUnavailableWindowsOpenNothing();
    void matchingRules_data();
    void matchingRules();
    void unreadableStoreIsSaidInEveryWindow();
    void firstStartAndDialogsInEachLanguage_data();
    void firstStartAndDialogsInEachLanguage();
};
