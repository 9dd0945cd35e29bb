#pragma once

#include <QObject>
#include <QStringList>

// The keyring manager against a real Secret Service (gnome-keyring-daemon on a private session
// bus, see tests/support/with-keyring).
class KeychainTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void savesAndRetrieves();
    void savingTwiceLeavesOneItemWithTheSecondValues();
    void absentValuesAreAnEmptyObject();
    void unreadableItemGivesAbsentAndTheDecodeLine();
    void accountsAreComparedExactly();
    void oneSearchFindsEveryReadableItem();
    void deletingAMissingItemIsSilent();
    void migrationMovesCredentialsOutOfTheRecords();
    // Last: it locks the keyring for good.
    void lockedKeyringFailsSavingAndGivesAbsent();

private:
    QStringList log_;
};

// The keyring manager with no Secret Service reachable at all.
class KeychainUnavailableTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savingFailsCleanlyAndKeepsTheRecordsCredentials();
};
