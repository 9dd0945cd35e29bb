#pragma once

#include <QObject>

// The servers window and its editor on the real store, keyring, monitor and upsd, offscreen.
class ServersWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void emptyWindowAndANewEditor();
    void addThisComputersUps();
    void addThroughDiscoveryOfTwoDevices();
    void addALiveServerWithCredentials();
    void addEveryUpsOfAServerAtOnce();
    void recordsOfOneServerAreAGroupThatOffersItsNewUps();
    void editKeepsCredentialsAndFailedTestBlocksSave();
    void serverThatDoesNotCountThisComputerSaysWhy();
    void certificateTrustedOnFirstUseThenChanged();
    void encryptionStatesInTheList();
    void hostileNamesAndUnreachableServers();
    void deleteTakesRecordRulesAndKeyringItem();
    // Last: it stops the keyring for good.
    void keyringErrorKeepsTheEditorOpen();
};
