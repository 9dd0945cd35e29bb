#pragma once

#include "model/ModelContext.h"

#include <memory>
#include <optional>
#include <QFileDevice>
#include <QString>

// Owns the store: finds or creates its file under the data directory (moving an older store
// there once), and falls back to a store in memory when the disk cannot be used, so that the
// application always starts with a working context.
class ModelContainerManager
{
public:
    // The instance of the process, on $XDG_DATA_HOME (normally ~/.local/share). Created on first use.
    static ModelContainerManager& shared();

    // A manager on `supportDirectory` (the application-support directory); none means there is
    // no such directory and the store lives in memory.
    explicit ModelContainerManager(const std::optional<QString>& supportDirectory);
    ~ModelContainerManager();
    ModelContainerManager(const ModelContainerManager&) = delete;
    ModelContainerManager& operator=(const ModelContainerManager&) = delete;

    ModelContext& mainContext() { return *context_; }
    bool isInMemory() const { return inMemory_; }
    // Where the store file is, or would be (also when the store fell back to memory).
    QString storePath() const { return storePath_; }

    static QString dataDirectoryName() { return QStringLiteral("Orvik"); }
    static QString storeFileName() { return QStringLiteral("Orvik.sqlite"); }
    static QString olderStoreFileName() { return QStringLiteral("default.store"); }

private:
    void migrateOlderStore(const QString& supportDirectory, const QString& dataDirectory);
    // Nothing, or why the file could not be used.
    std::optional<QString> openOnDisk();
    // A store in memory; `reason` and `folder` are what the user is told about the one on disk.
    void openInMemory(const QString& reason, const QString& folder);
    static void makePrivate(const QString& path, QFileDevice::Permissions permissions);
    // Opens the connection and makes sure the schema is there. Throws StoreError.
    void openConnection(const QString& databaseName, bool inMemory);
    static void addMissingColumns(QSqlDatabase& database);

    QString connectionName_;
    QString storePath_;
    bool inMemory_ = false;
    std::unique_ptr<ModelContext> context_;
};
