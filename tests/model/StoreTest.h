#pragma once

#include <memory>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

// The store on disk: where it lives, what it keeps, how it migrates and how it fails. Every test
// has its own application-support directory (and XDG_DATA_HOME) in a temporary folder.
class StoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstRunCreatesTheStoreWithTheFixedSchema();
    void secondRunReopensEveryFieldIntact();
    void olderStoreUpgradesInPlaceWithEveryRow_data();
    void olderStoreUpgradesInPlaceWithEveryRow();
    void migratesOnlyTheOlderFilesThatExist();
    void failedCopiesOnlyWarn();
    void existingStoreIsNeverMigratedOver();
    void blockedDataDirectoryFallsBackToMemoryAndWritesNothing();
    void fileThatIsNotADatabaseIsLeftAlone();
    void fullDiskLosesNothing();
    void failedSavesAreLoggedOnceAMinute();
    void deletingServerDeletesItsRulesOnly();
    void rowsFromAnotherProgramLoadAndUnknownEnumerationsAreSkipped();
    void settingsRecordIsCreatedOnce();
    void sortsByNameAsPeopleRead();
    void storeFilesArePrivate_data();
    void storeFilesArePrivate();

private:
    QString support() const { return dir_->path(); }
    std::unique_ptr<QTemporaryDir> dir_;
    QStringList log_;
};
