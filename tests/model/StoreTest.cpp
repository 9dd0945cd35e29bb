#include "StoreTest.h"

#include "core/Log.h"
#include "model/ModelContainerManager.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace {

QDir dataDir(const QString& support)
{
    return QDir(QDir(support).filePath("Orvik"));
}

// Direct SQL on a store file, as another program would do it.
struct RawSql
{
    // Qt keeps connections in a table by name, and adding a name twice replaces the first. The
    // random part keeps this one apart from the manager's connection and from other RawSql objects
    // alive at the same time.
    explicit RawSql(const QString& path) : name("raw-" + QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(path);
        database.open();
    }
    ~RawSql()
    {
        // The handle is a temporary that is gone at the end of this statement. It must be, since
        // Qt warns and leaves queries unusable if a connection is removed while a handle to it
        // still exists.
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Gives the first column of the first row. A failing statement and an empty result both give
    // an invalid QVariant, which reads as 0 or "" once converted.
    QVariant value(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        if (!query.exec(statement) || !query.next()) {
            return {};
        }
        return query.value(0);
    }
    bool exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        return query.exec(statement);
    }
    // Public so that a test can run queries of its own over this connection, as dump() does in the
    // upgrade test.
    QString name;
};

// A file that cannot be opened gives the same empty result as an empty file, so this is only
// useful against content known not to be empty.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists a folder and everything below it with paths relative to root: a file "b" in folder "a"
// appears as "a" and "a/b". Hidden entries are included, so comparing two such lists reveals any
// file that was added or removed in between.
QStringList treeOf(const QString& root)
{
    QStringList entries;
    QDir dir(root);
    for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        entries << info.fileName();
        if (info.isDir()) {
            for (const QString& inner : treeOf(info.filePath())) {
                entries << info.fileName() + "/" + inner;
            }
        }
    }
    return entries;
}

} // namespace

// QtTest calls this before each test, and before each row of a table-driven one, so no test sees
// the files or log lines of another.
void StoreTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // Anything that asks for the user's standard data folder now lands in the temporary one
    // instead of in a real configuration.
    qputenv("XDG_DATA_HOME", dir_->path().toUtf8());
    log_.clear();
    setLogSink([this](const QString& line) { log_.append(line); });
}

// The sink captures this object and appends to its log, so it is taken off before the folder goes.
void StoreTest::cleanup()
{
    setLogSink({});
    dir_.reset();
}

// Creates a store from nothing, saves one server and then inspects the file directly. The inner
// block matters: the manager has closed its connection before the SQL below reads the result.
void StoreTest::firstRunCreatesTheStoreWithTheFixedSchema()
{
    const QString store = dataDir(support()).filePath("Orvik.sqlite");
    {
        ModelContainerManager manager(support());
        QVERIFY2(!manager.isInMemory(), qPrintable(log_.join("\n")));
        QCOMPARE(manager.storePath(), store);
        manager.mainContext().insert(new NUTServer("A", "a", 3493, "ups"));
        manager.mainContext().save();
    }
    // The whole log is compared, so one extra line at start-up makes this fail too.
    QCOMPARE(log_, (QStringList{"✓ Database directory created/verified at: " + dataDir(support()).path(),
                                "✓ Creating new database at: " + store, "✓ Configuration opened: " + store}));
    RawSql sql(store);
    QCOMPARE(sql.value("PRAGMA user_version").toInt(), 8);
    // SQLite records write-ahead mode in the file itself, which is why a different connection can
    // see it.
    QCOMPARE(sql.value("PRAGMA journal_mode").toString(), QString("wal"));
    // The order of the columns counts as well as their names. Upgrades append to the end, so a new
    // column belongs last here; otherwise new and upgraded stores would differ in layout.
    QCOMPARE(
        sql.value("SELECT group_concat(name, ',') FROM pragma_table_info('NUTServer')").toString(),
        QString(
            "id,name,host,port,upsName,username,password,isEnabled,createdAt,modifiedAt,"
            "powersThisComputer,tlsMode,tlsCAFile,tlsPinnedSHA256,tlsWasOffered,kind,upowerDevice,credentialsAccount,"
            "batteryInstalledOn,batteryLifeMonths,batteryReminderOn,selfTestSchedule,selfTestDay,selfTestHour,"
            "selfTestLastRun"));
    QCOMPARE(sql.value("SELECT group_concat(name, ',') FROM pragma_table_info('ShutdownRule')").toString(),
             QString("id,name,server,isEnabled,conditionType,comparisonOperator,thresholdValue,"
                     "secondaryThresholdValue,action,delaySeconds,scriptPath,showNotification,notificationMessage,"
                     "minimumDuration,createdAt,modifiedAt,lastTriggeredAt"));
    QCOMPARE(sql.value("SELECT count(*) FROM pragma_table_info('AppSettings')").toInt(), 28);
    // 36 characters are a UUID of 32 hex digits and 4 hyphens, without the braces
    // QUuid::toString() adds by default. The next check requires capital letters: text comparison
    // in SQLite is case-sensitive, so mixed spellings of an id would not match.
    QCOMPARE(sql.value("SELECT id FROM NUTServer").toString().size(), 36);
    QVERIFY(sql.value("SELECT id FROM NUTServer").toString() == sql.value("SELECT upper(id) FROM NUTServer"));
}

// Each row names a fixture, the text an upgrade must add to the dumped rows of two tables, and the
// first upgrade step expected in the log. The added texts begin with " | " because dump() joins
// its values that way; the expected row is simply the old one plus the text. The older the
// fixture, the longer the list.
void StoreTest::olderStoreUpgradesInPlaceWithEveryRow_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("serverColumns"); // what the upgrade appends to each row of a table
    QTest::addColumn<QString>("settingsColumns");
    QTest::addColumn<QString>("firstAdded");
    // Only the user knows which UPS powers this computer: an upgraded server says no. Nor was any
    // connection encrypted: monitoring goes on as it was, in plain.
    QTest::newRow("version 1") << "store-v1.sql"
                               << " | powersThisComputer=0 | tlsMode=Off | tlsCAFile= | tlsPinnedSHA256= | "
                                  "tlsWasOffered=0 | kind=nut | upowerDevice= | credentialsAccount="
                                  " | batteryInstalledOn= | batteryLifeMonths=48 | batteryReminderOn= | "
                                  "selfTestSchedule=off | selfTestDay=1 | selfTestHour=10 | selfTestLastRun="
                               << " | notifyOnForcedShutdown=1 | minimumSupplies=1 | alertChannels="
                               << "NUTServer gained powersThisComputer";
    // Every server of a version 3 store is a NUT server's UPS.
    QTest::newRow("version 3") << "store-v3.sql"
                               << " | kind=nut | upowerDevice= | credentialsAccount="
                                  " | batteryInstalledOn= | batteryLifeMonths=48 | batteryReminderOn= | "
                                  "selfTestSchedule=off | selfTestDay=1 | selfTestHour=10 | selfTestLastRun="
                               << " | minimumSupplies=1 | alertChannels="
                               << "NUTServer gained kind";
    // A UPS that powered this computer feeds one of its supplies, and one supply must stay safe:
    // what protected the computer before protects it the same way.
    QTest::newRow("version 4") << "store-v4.sql"
                               << " | credentialsAccount="
                                  " | batteryInstalledOn= | batteryLifeMonths=48 | batteryReminderOn= | "
                                  "selfTestSchedule=off | selfTestDay=1 | selfTestHour=10 | selfTestLastRun="
                               << " | minimumSupplies=1 | alertChannels="
                               << "AppSettings gained minimumSupplies";
    // No channel yet: alerts go where they went.
    // No battery date: the UPS's own says it, and no test runs until the user schedules one.
    QTest::newRow("version 6") << "store-v6.sql"
                               << " | batteryInstalledOn= | batteryLifeMonths=48 | batteryReminderOn= | "
                                  "selfTestSchedule=off | selfTestDay=1 | selfTestHour=10 | selfTestLastRun="
                               << " | alertChannels="
                               << "AppSettings gained alertChannels";
}

// Builds an old store from a fixture, dumps it, lets a manager upgrade it and dumps it again. The
// second dump must equal the first plus the new columns, so a lost row, a changed value or a
// reordered column shows up.
void StoreTest::olderStoreUpgradesInPlaceWithEveryRow()
{
    QFETCH(QString, fixture);
    QFETCH(QString, serverColumns);
    QFETCH(QString, settingsColumns);
    QFETCH(QString, firstAdded);
    const QString store = dataDir(support()).filePath("Orvik.sqlite");
    // SQLite creates a missing file but not the folder around it, and no manager has run yet to
    // make it.
    QVERIFY(QDir().mkpath(dataDir(support()).path()));
    // Opens a connection of its own on each call and closes it on return, so none is left open
    // while the manager upgrades the file. Rows are sorted by id to make two dumps comparable.
    // NULL turns into an empty string, which is why the expected texts hold entries such as
    // "tlsCAFile=".
    const auto dump = [&] {
        RawSql sql(store);
        QStringList rows;
        for (const char* table : {"NUTServer", "ShutdownRule", "AppSettings"}) {
            QSqlQuery query(QSqlDatabase::database(sql.name));
            query.exec(QString("SELECT * FROM %1 ORDER BY id").arg(table));
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i) {
                    values << query.record().fieldName(i) + "=" + query.value(i).toString();
                }
                rows << QString(table) + ": " + values.join(" | ");
            }
        }
        return rows;
    };
    {
        QFile file(sourcePath("tests/model/fixtures/" + fixture));
        QVERIFY(file.open(QIODevice::ReadOnly));
        RawSql sql(store);
        // Statements are cut at a semicolon that ends a line, so one inside a line does no harm. A
        // piece that starts with "--" is skipped whole: a statement that followed a comment
        // without a ";" and line break in between would be skipped with it.
        for (const QString& statement : QString::fromUtf8(file.readAll()).split(";\n", Qt::SkipEmptyParts)) {
            if (!statement.trimmed().startsWith("--")) {
                QVERIFY2(sql.exec(statement), qPrintable(statement));
            }
        }
    }
    const QStringList before = dump();
    // Two servers, two rules and one settings record. This also guards the comparison at the end,
    // which would pass on two empty dumps.
    QCOMPARE(before.size(), 5);
    {
        ModelContainerManager manager(support());
        QVERIFY2(!manager.isInMemory(), qPrintable(log_.join("\n")));
        ModelContext& context = manager.mainContext();
        QCOMPARE(context.fetch<NUTServer>().size(), 2);
        QCOMPARE(context.fetch<ShutdownRule>().size(), 2);
        for (const NUTServer* server : context.fetch<NUTServer>()) {
            QCOMPARE(server->kind(), NUTServer::nutKind);
            QVERIFY(!server->isUPower() && !server->upowerDevice());
            // Version 1 had no such column: only the user knows.
            QCOMPARE(server->powerValue(), fixture != "store-v1.sql" && server->name() == "Rack UPS" ? 1 : 0);
        }
        // Only the version 6 fixture had this setting before the upgrade, and it holds 2 there;
        // the older ones receive the default of 1.
        QCOMPARE(context.settingsRecord()->neededSupplies(), fixture == "store-v6.sql" ? 2 : 1);
        QCOMPARE(context.settingsRecord()->heartbeatIntervalMinutes(), 7);
    }
    // Only the first step is looked for. An old store takes several, and the user_version check
    // below shows that the last one was reached.
    QVERIFY2(log_.contains("✓ Store upgraded: " + firstAdded), qPrintable(log_.join("\n")));
    RawSql sql(store);
    QCOMPARE(sql.value("PRAGMA user_version").toInt(), 8);
    QStringList expected;
    for (const QString& row : before) {
        // Rules get an empty addition: no upgrade tested here may change anything in their table.
        expected << row + (row.startsWith("NUTServer")     ? serverColumns
                           : row.startsWith("AppSettings") ? settingsColumns
                                                           : QString());
    }
    QCOMPARE(dump(), expected);
}

// Fills the records with values that differ from one another, closes the store and checks each of
// them after reopening. One rule is left mostly unset to show that absent values come back as
// absent, not as 0 or "".
void StoreTest::secondRunReopensEveryFieldIntact()
{
    QUuid serverId, ruleId, settingsId;
    // The odd 123 milliseconds would be lost if times were stored in whole seconds.
    const QDateTime triggered = QDateTime::fromMSecsSinceEpoch(1765000000123, Qt::UTC);
    {
        ModelContainerManager manager(support());
        ModelContext& context = manager.mainContext();
        auto* server = new NUTServer("Rack ü", "10.0.0.2", 3500, "my ups");
        server->setUsername(QString("monitor"));
        server->setIsEnabled(false);
        server->setTlsMode("Required");
        server->setTlsCAFile(QString("/etc/nut/ca.pem"));
        // 64 characters is the length of a SHA-256 digest in hex.
        server->setTlsPinnedSHA256(QString(64, 'a'));
        server->setTlsWasOffered(true);
        server->setKind(NUTServer::upowerKind);
        server->setUpowerDevice(QString("SN 12/34"));
        server->setPowerValue(2);
        server->setCredentialsAccount(QString("server:10.0.0.2:3500:group"));
        auto* rule = new ShutdownRule("Runtime", ShutdownConditionType::batteryChargeAndRuntime,
                                      ShutdownAction::shutdownDelayed, ComparisonOperator::lessThanOrEqual);
        rule->setServer(server);
        rule->setThresholdValue(42.5);
        rule->setSecondaryThresholdValue(7.25);
        rule->setDelaySeconds(120);
        rule->setScriptPath(QString("~/bin/off.sh"));
        rule->setShowNotification(false);
        rule->setNotificationMessage(QString(""));
        rule->setMinimumDuration(0);
        rule->setLastTriggeredAt(triggered);
        // Set on purpose although it is not stored: after reopening it must be absent, since a
        // condition that held in an earlier run says nothing about this one.
        rule->setConditionMetSince(QDateTime::currentDateTimeUtc());
        auto* other = new ShutdownRule("Load", ShutdownConditionType::upsLoad, ShutdownAction::notifyOnly,
                                       ComparisonOperator::greaterThanOrEqual);
        // The settings record needs no insert(): currentSettings() creates it inside the context,
        // and the save below writes it with the rest.
        AppSettings* settings = context.currentSettings();
        settings->setTolvexToken(QString("tok"));
        settings->setPreferredServerId(server->id());
        settings->setRefreshInterval(15);
        settings->setMinimumSupplies(2);
        context.insert(server);
        context.insert(rule);
        context.insert(other);
        context.save();
        // Only the ids leave this block. The second manager builds new objects, so records are
        // found again by id and not by pointer.
        serverId = server->id();
        ruleId = rule->id();
        settingsId = settings->id();
    }
    log_.clear();
    ModelContainerManager manager(support());
    QVERIFY(log_.contains("✓ Using existing database at: " + manager.storePath()));
    ModelContext& context = manager.mainContext();
    QCOMPARE(context.fetch<NUTServer>().size(), 1);
    const NUTServer* server = context.fetch<NUTServer>().first();
    QCOMPARE(server->id(), serverId);
    QCOMPARE(server->name(), QString("Rack ü"));
    QCOMPARE(server->port(), 3500);
    QCOMPARE(server->upsName(), QString("my ups"));
    QCOMPARE(server->username(), std::optional<QString>("monitor"));
    QVERIFY(!server->password());
    QVERIFY(!server->isEnabled());
    QCOMPARE(server->tlsMode(), QString("Required"));
    QCOMPARE(server->tlsCAFile(), std::optional<QString>("/etc/nut/ca.pem"));
    QCOMPARE(server->tlsPinnedSHA256(), std::optional<QString>(QString(64, 'a')));
    QVERIFY(server->tlsWasOffered());
    QVERIFY(server->isUPower());
    QCOMPARE(server->upowerDevice(), std::optional<QString>("SN 12/34"));
    QCOMPARE(server->powerValue(), 2);
    QCOMPARE(server->keyringAccount(), QString("server:10.0.0.2:3500:group"));
    // The rule was linked from its own side with setServer(). After loading, the server has to
    // know the rule as well.
    QCOMPARE(server->shutdownRules().size(), 1);

    const ShutdownRule* rule =
        context.fetch<ShutdownRule>([&](const ShutdownRule& r) { return r.id() == ruleId; }).first();
    QCOMPARE(rule->server(), server);
    QCOMPARE(rule->conditionType(), ShutdownConditionType::batteryChargeAndRuntime);
    QCOMPARE(rule->comparisonOperator(), ComparisonOperator::lessThanOrEqual);
    QCOMPARE(rule->action(), ShutdownAction::shutdownDelayed);
    QCOMPARE(rule->thresholdValue(), std::optional<double>(42.5));
    QCOMPARE(rule->secondaryThresholdValue(), std::optional<double>(7.25));
    QCOMPARE(rule->delaySeconds(), 120);
    QCOMPARE(rule->scriptPath(), std::optional<QString>("~/bin/off.sh"));
    QVERIFY(!rule->showNotification());
    QCOMPARE(rule->notificationMessage(), std::optional<QString>("")); // empty is not absent
    QCOMPARE(rule->minimumDuration(), 0);
    QCOMPARE(rule->lastTriggeredAt(), std::optional<QDateTime>(triggered));
    QVERIFY(!rule->conditionMetSince()); // never stored
    const ShutdownRule* other =
        context.fetch<ShutdownRule>([&](const ShutdownRule& r) { return r.id() != ruleId; }).first();
    QVERIFY(!other->server() && !other->thresholdValue() && !other->lastTriggeredAt());
    QCOMPARE(other->comparisonOperator(), ComparisonOperator::greaterThanOrEqual);

    AppSettings* settings = context.currentSettings();
    QCOMPARE(settings->id(), settingsId);
    QCOMPARE(settings->tolvexToken(), std::optional<QString>("tok"));
    QCOMPARE(settings->preferredServerId(), std::optional<QUuid>(serverId));
    QCOMPARE(settings->refreshInterval(), 15);
    QCOMPARE(settings->minimumSupplies(), 2);
    QVERIFY(!settings->tolvexDeviceId());
    // Neither loading nor asking for an existing settings record may count as a change, or each
    // start would lead to a needless save.
    QVERIFY(!context.hasChanges());
}

// Copies a genuine store to the old place, adds one of its two possible companions and expects
// exactly those two files to be taken over. The id of the saved server proves that its contents
// came along.
void StoreTest::migratesOnlyTheOlderFilesThatExist()
{
    // An older store made by this version, left at the old place with its "-wal" companion.
    QUuid serverId;
    {
        // The manager in the inner block has to be gone before the copy. SQLite moves the
        // write-ahead log into the main file when the last connection closes; while it is open,
        // the saved server might be in the log only and the copied file would lack it.
        QTemporaryDir elsewhere;
        {
            ModelContainerManager old(elsewhere.path());
            auto* server = new NUTServer("Old", "old", 3493, "ups");
            serverId = server->id();
            old.mainContext().insert(server);
            old.mainContext().save();
        }
        QVERIFY(
            QFile::copy(dataDir(elsewhere.path()).filePath("Orvik.sqlite"), QDir(support()).filePath("default.store")));
    }
    QFile wal(QDir(support()).filePath("default.store-wal"));
    QVERIFY(wal.open(QIODevice::WriteOnly)); // an empty write-ahead log
    wal.close();
    log_.clear();

    ModelContainerManager manager(support());
    QVERIFY(!manager.isInMemory());
    // Entry 0 of the log is passed over and the next four must follow in this order. The "-shm"
    // file does not exist, so it is neither mentioned nor counted: 2 files, not 3.
    QCOMPARE(
        log_.mid(1, 4),
        (QStringList{"🔄 Migration: Found old database at default.store, migrating to Orvik.sqlite...",
                     "✓ Migrated: default.store → Orvik.sqlite", "✓ Migrated: default.store-wal → Orvik.sqlite-wal",
                     "✓ Migration complete: Copied 2 files from default.store to Orvik.sqlite"}));
    QCOMPARE(log_.at(5), "  Old data location preserved at: " + QDir(support()).filePath("default.store"));
    QVERIFY(!log_.join('\n').contains("Creating new database") && !log_.join('\n').contains("Using existing"));
    QCOMPARE(manager.mainContext().fetch<NUTServer>().first()->id(), serverId);
    // Migration copies and does not move: the old files stay, so the old data is still there if
    // something goes wrong.
    QVERIFY(QFile::exists(QDir(support()).filePath("default.store")));
    QVERIFY(QFile::exists(QDir(support()).filePath("default.store-wal")));
}

// When no old file can be copied, the program still has to start with a store on disk, and the log
// must not claim a migration that did not happen.
void StoreTest::failedCopiesOnlyWarn()
{
    // Directories in place of the old files: each copy fails.
    for (const char* name : {"default.store", "default.store-shm", "default.store-wal"}) {
        QVERIFY(QDir(support()).mkdir(name));
    }
    ModelContainerManager manager(support());
    const QString all = log_.join('\n');
    // The names with "-shm" and "-wal" begin with the same text, so this one pattern counts the
    // warnings for all three.
    QCOMPARE(all.count("⚠️ Warning: Failed to migrate default.store"), 3);
    QVERIFY(!all.contains("Migration complete") && !all.contains("Creating new") && !all.contains("Using existing"));
    QVERIFY(!manager.isInMemory());
    QVERIFY(log_.last().startsWith("✓ Configuration opened: "));
}

// A store in the new place wins over an old one. If the old file were copied after all, its text
// would replace a working database.
void StoreTest::existingStoreIsNeverMigratedOver()
{
    {
        ModelContainerManager first(support());
    }
    QFile old(QDir(support()).filePath("default.store"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old data");
    old.close();
    log_.clear();
    ModelContainerManager second(support());
    QVERIFY(!log_.join('\n').contains("Migration"));
    QVERIFY(log_.join('\n').contains("✓ Using existing database at: "));
}

void StoreTest::blockedDataDirectoryFallsBackToMemoryAndWritesNothing()
{
    // A plain file takes the name the data folder needs, so the folder cannot be created.
    QFile blocker(QDir(support()).filePath("Orvik"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList before = treeOf(support());

    ModelContainerManager manager(support());
    QVERIFY(manager.isInMemory());
    QCOMPARE(log_.size(), 1);
    QVERIFY2(log_.first().startsWith("⚠️ Could not create Orvik directory: ") &&
                 log_.first().endsWith(", using in-memory storage"),
             qPrintable(log_.first()));
    // Inserting and saving still work in memory. The tree is compared after the save, which shows
    // that the save did not reach the disk either.
    manager.mainContext().insert(new NUTServer("A", "a", 3493, "ups"));
    manager.mainContext().save();
    QCOMPARE(manager.mainContext().fetch<NUTServer>().size(), 1);
    QCOMPARE(treeOf(support()), before);
}

// A file that SQLite cannot read may still matter to its owner. The manager has to fall back to
// memory, say why and where, and leave the file exactly as it was.
void StoreTest::fileThatIsNotADatabaseIsLeftAlone()
{
    QVERIFY(QDir(support()).mkpath("Orvik"));
    const QString store = dataDir(support()).filePath("Orvik.sqlite");
    QFile file(store);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 43 bytes repeated 100 times, well beyond the 100-byte header by which SQLite recognises a
    // database. An empty file would not do, because SQLite accepts that as a new database.
    const QByteArray garbage = QByteArray("these are somebody's notes, not a database\n").repeated(100);
    file.write(garbage);
    file.close();

    ModelContainerManager manager(support());
    QVERIFY(manager.isInMemory());
    const QString all = log_.join('\n');
    QVERIFY2(all.contains("⚠️ Could not create ModelContainer from disk: file is not a database. Falling back to "
                          "in-memory storage."),
             qPrintable(all));
    QCOMPARE(log_.last(), QString("✓ Using in-memory ModelContainer (data will not persist between launches)"));
    QVERIFY(manager.mainContext().storeProblem());
    // The user sees this text, so it must name both the file and the reason. The folder is given
    // separately below.
    QCOMPARE(manager.mainContext().storeProblem()->text,
             QString("Your configuration could not be opened: %1 (file is not a database). Changes are not saved.")
                 .arg(store));
    QCOMPARE(manager.mainContext().storeProblem()->folder, dataDir(support()).path());
    manager.mainContext().insert(new NUTServer("A", "a", 3493, "ups"));
    manager.mainContext().save();
    QCOMPARE(fileBytes(store), garbage);
    // The store must be the only entry: no write-ahead log, journal or renamed copy may have been
    // put beside it.
    QCOMPARE(treeOf(dataDir(support()).path()), QStringList{"Orvik.sqlite"});
}

// A save that runs out of room must leave the file as it was and the changes pending, so that a
// later save can write them. The test goes through both: first the failure, then room again and a
// save that succeeds.
void StoreTest::fullDiskLosesNothing()
{
    ModelContainerManager manager(support());
    ModelContext& context = manager.mainContext();
    auto* kept = new NUTServer("Kept", "k", 3493, "ups");
    context.insert(kept);
    context.save();

    // Cap the file at its current size: the next write that needs a page fails as on a full disk.
    {
        // The limit applies to a connection and is not stored in the file. It therefore has to be
        // set on the manager's own connection, found by its name; set through a RawSql it would
        // have no effect on the save.
        QSqlQuery query(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()));
        QVERIFY(query.exec("PRAGMA page_count") && query.next());
        QVERIFY(query.exec(QString("PRAGMA max_page_count = %1").arg(query.value(0).toInt())));
    }
    kept->setName("Renamed");
    for (int i = 0; i < 50; ++i) {
        // The names alone come to over 100,000 characters, far more than the free space left in
        // the pages of a store with one server.
        auto* server = new NUTServer(QString("Server %1 ").arg(i) + QString(2000, 'x'), "h", 3493, "ups");
        context.insert(server);
    }
    try {
        context.save();
        QFAIL("the save should have failed");
    } catch (const StoreError& error) {
        QVERIFY2(error.localizedDescription().contains("full"), qPrintable(error.localizedDescription()));
    }
    QVERIFY(context.hasChanges()); // still pending, ready for a later save

    {
        // A second connection sees only what was committed. The name is still "Kept", so the
        // rename was undone together with the inserts and no half-finished save remains.
        RawSql sql(manager.storePath());
        QCOMPARE(sql.value("SELECT count(*) FROM NUTServer").toInt(), 1);
        QCOMPARE(sql.value("SELECT name FROM NUTServer").toString(), QString("Kept"));
    }

    // Room again: the next save writes everything that waited.
    QSqlQuery(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()))
        .exec("PRAGMA max_page_count = 1000000");
    context.save();
    QVERIFY(!context.hasChanges());
    RawSql sql(manager.storePath());
    // The one server from the start plus the 50 that waited. A record written twice would raise
    // this count.
    QCOMPARE(sql.value("SELECT count(*) FROM NUTServer").toInt(), 51);
    QCOMPARE(sql.value("SELECT count(*) FROM NUTServer WHERE name = 'Renamed'").toInt(), 1);
}

// A save that keeps failing must not flood the log. The time is passed in, so the test steps
// through more than a minute without waiting.
void StoreTest::failedSavesAreLoggedOnceAMinute()
{
    ModelContainerManager manager(support());
    ModelContext& context = manager.mainContext();
    // Makes every write on the store's connection fail while reading still works. Like the page
    // limit, it holds for that connection only.
    QSqlQuery(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()))
        .exec("PRAGMA query_only = 1");
    log_.clear();
    const QStringList& lines = log_;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const QString failure = "ERROR: Failed to save changes: attempt to write a readonly database";

    context.insert(new NUTServer("A", "h", 3493, "ups"));
    QVERIFY(!context.saveLoggingFailure(start));
    QVERIFY(!context.saveLoggingFailure(start.addSecs(30)));
    QCOMPARE(lines, QStringList{failure}); // the same reason within a minute is not repeated
    // 61 seconds after the first line the minute is over, so the same reason is logged a second
    // time.
    QVERIFY(!context.saveLoggingFailure(start.addSecs(61)));
    QCOMPARE(lines, (QStringList{failure, failure}));

    QSqlQuery(QSqlDatabase::database(QSqlDatabase::connectionNames().filter("orvik-store").first()))
        .exec("PRAGMA query_only = 0");
    // Writing works again, and the server that has waited since the first attempt is saved.
    // Success adds no line, so the log stays at two.
    QVERIFY(context.saveLoggingFailure(start.addSecs(62)));
    QVERIFY(!context.hasChanges());
    QCOMPARE(lines.size(), 2);
}

// Deleting a server has to take its rules with it, at once in memory and after the save on disk,
// without touching those of another server.
void StoreTest::deletingServerDeletesItsRulesOnly()
{
    {
        ModelContainerManager manager(support());
        ModelContext& context = manager.mainContext();
        auto* doomed = new NUTServer("Doomed", "d", 3493, "ups");
        auto* staying = new NUTServer("Staying", "s", 3493, "ups");
        context.insert(doomed);
        context.insert(staying);
        // Each server is listed twice and so gets two rules, four in total.
        for (NUTServer* server : {doomed, doomed, staying, staying}) {
            auto* rule = new ShutdownRule("r", ShutdownConditionType::onBattery, ShutdownAction::notifyOnly,
                                          ComparisonOperator::equal);
            rule->setServer(server);
            context.insert(rule);
        }
        context.save();
        context.deleteRecord(doomed);
        // Checked before the save: the two rules of the deleted server must already be gone from
        // the context.
        QCOMPARE(context.fetch<ShutdownRule>().size(), 2);
        // Deleting a single rule works the other way round: its server stays and its list shrinks
        // from 2 to 1. After reopening, one server and one rule are left.
        context.deleteRecord(staying->shutdownRules().first());
        QCOMPARE(staying->shutdownRules().size(), 1);
        context.save();
    }
    ModelContainerManager manager(support());
    const QList<NUTServer*> servers = manager.mainContext().fetch<NUTServer>();
    QCOMPARE(servers.size(), 1);
    QCOMPARE(servers.first()->name(), QString("Staying"));
    QCOMPARE(manager.mainContext().fetch<ShutdownRule>().size(), 1);
    QCOMPARE(servers.first()->shutdownRules().size(), 1);
}

// Rows written with plain SQL have to load like the store's own. A row with a value that cannot be
// read is skipped with a warning rather than loaded with a guess, since a wrong action in a
// shutdown rule could do harm.
void StoreTest::rowsFromAnotherProgramLoadAndUnknownEnumerationsAreSkipped()
{
    QString store;
    {
        // Opened and closed only to create the file and its tables for the SQL below.
        ModelContainerManager manager(support());
        store = manager.storePath();
    }
    {
        RawSql sql(store);
        // Named columns, as a tool written for an older schema does: the newer ones take their defaults.
        QVERIFY(sql.exec("INSERT INTO NUTServer (id, name, host, port, upsName, username, password, isEnabled, "
                         "createdAt, modifiedAt) VALUES ('6F9619FF-8B86-D011-B42D-00C04FC964FF', 'Tool', 'tool.lan', "
                         "3493, 'ups', NULL, NULL, 1, 1765000000.5, 1765000000.5)"));
        // Conditions, operators and actions are stored as text. '≤' and 'Sleep' are readable and
        // must come back as lessThanOrEqual and sleep.
        QVERIFY(sql.exec("INSERT INTO ShutdownRule (id, name, server, isEnabled, conditionType, comparisonOperator, "
                         "thresholdValue, action, delaySeconds, showNotification, minimumDuration, createdAt, "
                         "modifiedAt) VALUES ('11111111-2222-3333-4444-555555555555', 'Charge', "
                         "'6F9619FF-8B86-D011-B42D-00C04FC964FF', 1, 'Battery Charge %', '≤', 20, 'Sleep', 60, 1, "
                         "30, 1765000001, 1765000001)"));
        // 'Explode' is no known action; the row is otherwise filled in, so the warning has to name
        // this column.
        QVERIFY(sql.exec("INSERT INTO ShutdownRule (id, name, server, isEnabled, conditionType, comparisonOperator, "
                         "action, delaySeconds, showNotification, minimumDuration, createdAt, modifiedAt) VALUES "
                         "('AAAAAAAA-2222-3333-4444-555555555555', 'Bad', NULL, 1, 'Battery Charge %', '<', "
                         "'Explode', 60, 1, 30, 1765000002, 1765000002)"));
    }
    log_.clear();
    ModelContainerManager manager(support());
    const QList<NUTServer*> servers = manager.mainContext().fetch<NUTServer>();
    QCOMPARE(servers.size(), 1);
    // Times are stored as seconds with a fraction: 1765000000.5 becomes 1765000000500
    // milliseconds.
    QCOMPARE(servers.first()->createdAt(), QDateTime::fromMSecsSinceEpoch(1765000000500, Qt::UTC));
    QVERIFY(!servers.first()->powersThisComputer());
    const QList<ShutdownRule*> rules = manager.mainContext().fetch<ShutdownRule>();
    // The rule with the unknown action is missing here, and its neighbour has loaded regardless.
    QCOMPARE(rules.size(), 1);
    QCOMPARE(rules.first()->server(), servers.first());
    QCOMPARE(rules.first()->comparisonOperator(), ComparisonOperator::lessThanOrEqual);
    QCOMPARE(rules.first()->action(), ShutdownAction::sleep);
    QVERIFY(log_.contains("⚠️ Skipped ShutdownRule row 'AAAAAAAA-2222-3333-4444-555555555555': unreadable value "
                          "'Explode' in column action"));
}

// The first call creates the record and later calls return the same object, so two callers cannot
// end up with different settings.
void StoreTest::settingsRecordIsCreatedOnce()
{
    ModelContainerManager manager(support());
    ModelContext& context = manager.mainContext();
    QVERIFY(context.fetch<AppSettings>().isEmpty());
    AppSettings* settings = context.currentSettings();
    QCOMPARE(context.currentSettings(), settings);
    QCOMPARE(context.fetch<AppSettings>().size(), 1);
    QVERIFY(context.hasChanges()); // saved with the caller's own change
}

// Names are ordered by the rules of a language, with numbers compared by value. Comparing bare
// character codes would put "Zebra" before "server 10", that before "server 9", and "äpfel" last.
void StoreTest::sortsByNameAsPeopleRead()
{
    const QLocale previous;
    // The order depends on the default locale, so it is fixed here to give the same result on
    // every machine. The guard below puts the old one back even when a QCOMPARE leaves the
    // function early.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
    ModelContainerManager manager(support());
    ModelContext& context = manager.mainContext();
    for (const char* name : {"server 10", "Zebra", "server 9", "äpfel", "Birch"}) {
        context.insert(new NUTServer(QString::fromUtf8(name), "h", 3493, "ups"));
    }
    auto names = [](const QList<NUTServer*>& servers) {
        QStringList list;
        for (const NUTServer* server : servers) {
            list << server->name();
        }
        return list;
    };
    QCOMPARE(names(context.fetch<NUTServer>({}, ModelContext::byName<NUTServer>(true))),
             (QStringList{"äpfel", "Birch", "server 9", "server 10", "Zebra"}));
    // With a filter but no order given, the records come as they were inserted, 10 ahead of 9.
    QCOMPARE(names(context.fetch<NUTServer>([](const NUTServer& s) { return s.name().startsWith("server"); })),
             (QStringList{"server 10", "server 9"}));
}

// The second row starts from files that others can read, so creating new files privately is not
// enough to pass: existing ones have to be tightened too.
void StoreTest::storeFilesArePrivate_data()
{
    QTest::addColumn<bool>("existedWide");
    QTest::newRow("first run") << false;
    QTest::newRow("files of before, readable by all") << true;
}

// The store holds the push token and the heartbeat URL: the folder and every file of the store
// belong to the user alone, also when an older run left them readable by others.
void StoreTest::storeFilesArePrivate()
{
    QFETCH(bool, existedWide);
    // Corresponds to mode 0644: the owner writes and everyone reads.
    const auto wide =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (existedWide) {
        ModelContainerManager first(support());
        first.mainContext().insert(new NUTServer("A", "a", 3493, "ups"));
        first.mainContext().save();
        // Done while the first manager is still open, because SQLite normally deletes the "-wal"
        // and "-shm" files when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::setPermissions(first.storePath() + suffix, wide);
        }
        // A folder also needs the execute right to be entered, which makes this 0755. Without it
        // the next manager could not reach the store at all.
        QFile::setPermissions(dataDir(support()).path(),
                              wide | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    }
    ModelContainerManager manager(support());
    manager.mainContext().insert(new NUTServer("B", "b", 3493, "ups"));
    manager.mainContext().save();
    QVERIFY(!manager.mainContext().storeProblem());
    // Mode 0700. Qt reports the owner's rights and those of the current user as separate flags, so
    // each right appears twice in the comparison.
    QCOMPARE(QFile::permissions(dataDir(support()).path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                                QFileDevice::WriteUser | QFileDevice::ExeUser);
    // The manager is still open here, and it has just saved, so both companions must exist. They
    // hold parts of the same data, which is why they need 0600 just like the main file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QVERIFY2(QFile::exists(manager.storePath() + suffix), qPrintable(suffix));
        QCOMPARE(QFile::permissions(manager.storePath() + suffix),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
}
