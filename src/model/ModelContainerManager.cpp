/*
 * Opens one SQLite connection, brings its schema up to date and puts a ModelContext on top of it.
 * The constructor settles the directory, copies an older store if there is no current one, and
 * tries the file through openOnDisk. Failures on that path lead to openInMemory, which records the
 * reason in the context or ends the process. Both ways share openConnection and the same
 * connection name, so a failed attempt must release the name before the next one starts. The
 * context finds its connection by that name and has to be destroyed before it.
 */
#include "model/ModelContainerManager.h"

#include "core/Log.h"
#include "model/StoreSchema.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>
#include <system_error>

namespace {

// Runs any statement that needs no bound values, so the schema statements go through it as well. A
// failure becomes a StoreError, which is what openOnDisk and openInMemory catch.
void runPragma(QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    if (!query.exec(statement)) {
        throw StoreError(sqlErrorText(query.lastError()));
    }
}

} // namespace

ModelContainerManager& ModelContainerManager::shared()
{
    // Built once, on the first call, and never deleted, so the destructor does not run for this
    // instance at exit.
    static ModelContainerManager* instance = [] {
        const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        return new ModelContainerManager(location.isEmpty() ? std::nullopt : std::optional<QString>(location));
    }();
    return *instance;
}

// Qt keeps connections in one table per process, by name. The random part of the name lets several
// managers exist side by side without taking over each other's connection.
ModelContainerManager::ModelContainerManager(const std::optional<QString>& supportDirectory)
    : connectionName_(QStringLiteral("orvik-store-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!supportDirectory) {
        logLine(QStringLiteral("⚠️ Could not find Application Support directory, using in-memory storage"));
        openInMemory(QStringLiteral("there is no data directory (XDG_DATA_HOME, HOME)"), QString());
        return;
    }
    const QString dataDirectory = QDir(*supportDirectory).filePath(dataDirectoryName());
    std::error_code error;
    std::filesystem::create_directories(dataDirectory.toStdString(), error);
    // Looks at the path itself, so a plain file with the directory's name counts as a failure even
    // if the call above reported none.
    if (!error && !QFileInfo(dataDirectory).isDir()) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        const QString reason = QString::fromStdString(error.message());
        logLine(QStringLiteral("⚠️ Could not create Orvik directory: %1, using in-memory storage").arg(reason));
        storePath_ = QDir(dataDirectory).filePath(storeFileName());
        // The data directory may not exist here, so its parent is passed as the folder.
        openInMemory(QStringLiteral("cannot create %1 (%2)").arg(dataDirectory, reason), *supportDirectory);
        return;
    }
    logLine(QStringLiteral("✓ Database directory created/verified at: ") + dataDirectory);
    // What Orvik keeps (a push token, a heartbeat URL, reports) is nobody else's business.
    makePrivate(dataDirectory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    storePath_ = QDir(dataDirectory).filePath(storeFileName());
    const QString olderStore = QDir(*supportDirectory).filePath(olderStoreFileName());
    // Has to come before openOnDisk, which creates an empty store file: after that this test would
    // no longer see that a copy is needed. When both stores exist, the current one is used and the
    // older one is ignored.
    if (!QFileInfo::exists(storePath_) && QFileInfo::exists(olderStore)) {
        migrateOlderStore(*supportDirectory, dataDirectory);
    } else if (QFileInfo::exists(storePath_)) {
        logLine(QStringLiteral("✓ Using existing database at: ") + storePath_);
    } else {
        logLine(QStringLiteral("✓ Creating new database at: ") + storePath_);
    }

    if (const std::optional<QString> failure = openOnDisk()) {
        openInMemory(QStringLiteral("%1 (%2)").arg(storePath_, *failure), dataDirectory);
        logLine(QStringLiteral("✓ Using in-memory ModelContainer (data will not persist between launches)"));
    }
}

ModelContainerManager::~ModelContainerManager()
{
    // The context goes first because it works on the connection. The false keeps the lookup from
    // opening a closed connection again, and its temporary handle is gone by the end of the
    // statement, as removeDatabase needs.
    context_.reset();
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

void ModelContainerManager::migrateOlderStore(const QString& supportDirectory, const QString& dataDirectory)
{
    logLine(QStringLiteral("🔄 Migration: Found old database at default.store, migrating to Orvik.sqlite..."));
    // Committed changes can still sit in the -wal file, so copying the main file alone could lose
    // them. SQLite finds it by name, which is why each suffix is carried over to the new name.
    const QString suffixes[] = {QString(), QStringLiteral("-shm"), QStringLiteral("-wal")};
    int copied = 0;
    for (const QString& suffix : suffixes) {
        const QString oldName = olderStoreFileName() + suffix;
        const QString newName = storeFileName() + suffix;
        const QString from = QDir(supportDirectory).filePath(oldName);
        if (!QFileInfo::exists(from)) {
            continue;
        }
        QFile source(from);
        // Copying leaves the source in place and never overwrites a file that already has the new
        // name.
        if (source.copy(QDir(dataDirectory).filePath(newName))) {
            ++copied;
            logLine(QStringLiteral("✓ Migrated: %1 → %2").arg(oldName, newName));
        } else {
            logLine(QStringLiteral("⚠️ Warning: Failed to migrate %1: %2").arg(oldName, source.errorString()));
        }
    }
    if (copied > 0) {
        logLine(QStringLiteral("✓ Migration complete: Copied %1 %2 from default.store to Orvik.sqlite")
                    .arg(copied)
                    .arg(copied == 1 ? QStringLiteral("file") : QStringLiteral("files")));
        logLine(QStringLiteral("  Old data location preserved at: ") +
                QDir(supportDirectory).filePath(olderStoreFileName()));
    }
}

std::optional<QString> ModelContainerManager::openOnDisk()
{
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    try {
        if (!QFileInfo::exists(storePath_)) {
            // Made private before SQLite makes it: its -wal and -shm files take the same mode.
            QFile file(storePath_);
            // NewOnly fails if the file has appeared in the meantime. The empty file left behind
            // is fine for SQLite, which treats zero bytes as a new database.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                throw StoreError(file.errorString());
            }
        }
        makePrivate(storePath_, owner);
        openConnection(storePath_, false);
        context_ = std::make_unique<ModelContext>(connectionName_);
        // Done once the connection is in WAL mode and has been read from. Files copied from an
        // older store may have brought a wider mode with them.
        makePrivate(storePath_ + QStringLiteral("-wal"), owner);
        makePrivate(storePath_ + QStringLiteral("-shm"), owner);
        logLine(QStringLiteral("✓ Configuration opened: ") + storePath_);
        return std::nullopt;
    } catch (const StoreError& error) {
        logLine(
            QStringLiteral("⚠️ Could not create ModelContainer from disk: %1. Falling back to in-memory storage.")
                .arg(error.localizedDescription()));
        // Undoes a half-finished opening in the destructor's order, so that openInMemory can
        // register the same connection name afresh.
        context_.reset();
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
        return error.localizedDescription();
    }
}

// A missing path is skipped and a refusal is just logged, so a file system that does not support
// this mode cannot keep the store from opening.
void ModelContainerManager::makePrivate(const QString& path, QFileDevice::Permissions permissions)
{
    if (QFileInfo::exists(path) && QFile::permissions(path) != permissions &&
        !QFile::setPermissions(path, permissions)) {
        logLine(QStringLiteral("⚠️ Could not make %1 private to this user").arg(path));
    }
}

void ModelContainerManager::openInMemory(const QString& reason, const QString& folder)
{
    // Set before anything can fail. The connection name must be free when this is called.
    inMemory_ = true;
    try {
        openConnection(QStringLiteral(":memory:"), true);
        context_ = std::make_unique<ModelContext>(connectionName_);
        context_->setStoreProblem(reason, folder);
    } catch (const StoreError& error) {
        // There is no way to run without a store.
        std::fprintf(stderr, "Could not create even in-memory ModelContainer: %s\n", error.what());
        std::abort();
    }
}

void ModelContainerManager::openConnection(const QString& databaseName, bool inMemory)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(databaseName);
    if (!database.open()) {
        throw StoreError(sqlErrorText(database.lastError()));
    }
    // The first statement is the first read: a file that is not a database fails here, before
    // anything has been written to it.
    runPragma(database, QStringLiteral("PRAGMA foreign_keys = ON"));
    QSqlQuery version(database);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        throw StoreError(sqlErrorText(version.lastError()));
    }
    // Read before the tables are created and kept for the upgrade decision below. A new database
    // reports 0.
    const int storedVersion = version.value(0).toInt();
    version.finish(); // an open statement would keep a read transaction going
    // SQLite cannot switch to WAL while a read is open, hence the finish above; a database in
    // memory has no log file to use.
    if (!inMemory) {
        runPragma(database, QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    // These run at every opening, so each statement has to be harmless when its table already
    // exists.
    for (const QString& statement : StoreSchema::createStatements()) {
        runPragma(database, statement);
    }
    if (storedVersion < StoreSchema::version) {
        addMissingColumns(database);
        // Stamped after the columns are committed: if the upgrade fails, the old number stays and
        // the next opening tries again. A store with an equal or higher number is not touched.
        runPragma(database, QStringLiteral("PRAGMA user_version = %1").arg(StoreSchema::version));
    }
}

void ModelContainerManager::addMissingColumns(QSqlDatabase& database)
{
    // Tables made by an older version (or by another program from its schema) gain the newer
    // columns with their defaults; every row stays. All of it or nothing.
    if (!database.transaction()) {
        throw StoreError(sqlErrorText(database.lastError()));
    }
    try {
        for (const StoreSchema::AddedColumn& added : StoreSchema::addedColumns()) {
            // Decided by the column's presence and not by the stored version, so a table just
            // created in full, or one upgraded before the version was stamped, passes through
            // unchanged.
            if (!database.record(added.table).contains(added.name)) {
                runPragma(
                    database,
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(added.table, added.name, added.definition));
                logLine(QStringLiteral("✓ Store upgraded: %1 gained %2").arg(added.table, added.name));
            }
        }
        // Inside the try, so a failed commit is rolled back like a failed ALTER TABLE.
        if (!database.commit()) {
            throw StoreError(sqlErrorText(database.lastError()));
        }
    } catch (const StoreError&) {
        database.rollback();
        throw;
    }
}
