/*
 * Loads the rows of the three record tables into objects when the context is built, then keeps
 * those objects and the SQLite file in step. Inserted records, and those that report a change
 * through the tracker, collect in `dirty_`; removed ones leave their table and id in `deleted_`.
 * `save()` turns both sets into statements inside one transaction and empties them only after the
 * commit, so a failed save can simply be tried again. Servers are loaded and written before rules,
 * because a rule refers to its server.
 */
#include "model/ModelContext.h"

#include "core/Log.h"
#include "model/StoreSchema.h"

#include <algorithm>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QString sqlErrorText(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

ModelContext::ModelContext(const QString& connectionName, QObject* parent)
    : QObject(parent), connectionName_(connectionName)
{
    // Still empty while the servers load, as only the rule rows look anything up in it. It has to
    // be filled before the rules load, or they would come back without a server.
    QHash<QString, NUTServer*> servers;
    loadTable<NUTServer>(servers);
    for (NUTServer* server : std::as_const(servers_)) {
        servers.insert(server->idText(), server);
    }
    loadTable<ShutdownRule>(servers);
    loadTable<AppSettings>(servers);
    dirty_.clear(); // what was just read needs no writing
    releasePageCache();
}

// The records are in memory: SQLite's cache of the pages just read or written is not needed
// (with a thousand servers, a load or a save that touches each of them leaves about 300 KB).
void ModelContext::releasePageCache()
{
    QSqlQuery(QSqlDatabase::database(connectionName_, false)).exec(QStringLiteral("PRAGMA shrink_memory"));
}

ModelContext::~ModelContext()
{
    // Rules first: each one detaches from its server as it goes.
    qDeleteAll(rules_);
    // The records are also QObject children of the context. Deleting them here takes them off the
    // child list, so the base destructor doesn't delete them again; what it still finds are
    // records waiting for their deleteLater().
    qDeleteAll(servers_);
    qDeleteAll(settings_);
}

// These specializations tie each record type to its list, so that loading and fetching are written
// once. The template has no general body: a new record type needs its own pair here or the program
// will not link.
template <>
QList<NUTServer*>& ModelContext::listOf<NUTServer>()
{
    return servers_;
}
template <>
QList<ShutdownRule*>& ModelContext::listOf<ShutdownRule>()
{
    return rules_;
}
template <>
QList<AppSettings*>& ModelContext::listOf<AppSettings>()
{
    return settings_;
}
template <>
const QList<NUTServer*>& ModelContext::listOf<NUTServer>() const
{
    return servers_;
}
template <>
const QList<ShutdownRule*>& ModelContext::listOf<ShutdownRule>() const
{
    return rules_;
}
template <>
const QList<AppSettings*>& ModelContext::listOf<AppSettings>() const
{
    return settings_;
}

template <typename T>
void ModelContext::loadTable(const QHash<QString, NUTServer*>& servers)
{
    const QString table = StoreSchema::tableName<T>();
    QSqlQuery query(QSqlDatabase::database(connectionName_));
    // Rows come back in creation order, so fetches without an order are stable across runs.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
        throw StoreError(sqlErrorText(query.lastError()));
    }
    // The texts many rows repeat (a host, a TLS mode, a kind) are read into one copy that the
    // records share, not one copy per record.
    QSet<QString> texts;
    // QString is implicitly shared, so handing out the copy kept in `texts` makes equal values
    // point to one buffer. With 1000 rows of the same host, 999 of the buffers read are dropped
    // again.
    const auto shared = [&texts](QVariant value) {
        if (!value.isNull() && value.typeId() == QMetaType::QString) { // NULL stays NULL
            const auto known = texts.constFind(value.toString());
            value = known != texts.cend() ? *known : *texts.insert(value.toString());
        }
        return value;
    };
    while (query.next()) {
        const QSqlRecord row = query.record();
        const QString idText = row.value(QStringLiteral("id")).toString();
        const QUuid id = QUuid::fromString(idText);
        auto record = std::make_unique<T>(RestoreTag{}, id);
        // An unreadable id counts as the first bad column. Once `badColumn` is set the loop writes
        // no further column, so the log names the first failure, and the unfinished record is
        // freed by its unique_ptr at `continue`.
        QString badColumn = id.isNull() ? QStringLiteral("id") : QString();
        for (const Column<T>& column : StoreSchema::columns<T>()) {
            if (badColumn.isEmpty() && !column.write(*record, shared(row.value(column.name)))) {
                badColumn = column.name;
            }
        }
        if (!badColumn.isEmpty()) {
            // A row another program wrote with a value this version cannot read: skip it whole
            // rather than load half of it.
            logLine(QStringLiteral("⚠️ Skipped %1 row '%2': unreadable value '%3' in column %4")
                        .arg(table, idText, row.value(badColumn).toString(), badColumn));
            continue;
        }
        if constexpr (std::is_same_v<T, ShutdownRule>) {
            const QVariant server = row.value(QStringLiteral("server"));
            if (!server.isNull()) {
                // Parsing the text and formatting it again gives the spelling that `idText()` uses
                // as the key. A server that was skipped or doesn't exist yields null, and the rule
                // is kept without a server.
                record->setServer(servers.value(Record::uuidText(QUuid::fromString(server.toString()))));
            }
        }
        T* loaded = record.release();
        listOf<T>().append(loaded);
        if constexpr (std::is_same_v<T, NUTServer>) {
            serversById_.insert(loaded->id(), loaded);
        }
        // The tracker is set only after the columns are written, so filling in a record from its
        // row is not reported as a change to it.
        track(loaded);
    }
}

void ModelContext::track(Record* record)
{
    record->setParent(this);
    record->setTracker(this);
}

// Call it once for a record: nothing here checks whether it is already in the list.
void ModelContext::insert(Record* record)
{
    if (auto* server = qobject_cast<NUTServer*>(record)) {
        servers_.append(server);
        serversById_.insert(server->id(), server);
    } else if (auto* rule = qobject_cast<ShutdownRule*>(record)) {
        rules_.append(rule);
    } else if (auto* settings = qobject_cast<AppSettings*>(record)) {
        settings_.append(settings);
    } else {
        // A record of any other type is not taken over: it stays untracked and the caller still
        // owns it.
        return;
    }
    track(record);
    dirty_.insert(record);
    Q_EMIT recordsChanged();
}

void ModelContext::deleteRecord(Record* record)
{
    QString table;
    if (auto* server = qobject_cast<NUTServer*>(record)) {
        // Cascade: the server's rules go with it.
        for (ShutdownRule* rule : server->shutdownRules()) {
            deleteRecord(rule);
        }
        // Finding nothing to remove means the record is not held here, for instance because it was
        // deleted before; it is then not queued a second time.
        if (servers_.removeAll(server) == 0) {
            return;
        }
        serversById_.remove(server->id());
        table = StoreSchema::tableName<NUTServer>();
    } else if (auto* rule = qobject_cast<ShutdownRule*>(record)) {
        if (rules_.removeAll(rule) == 0) {
            return;
        }
        rule->setServer(nullptr);
        table = StoreSchema::tableName<ShutdownRule>();
    } else if (auto* settings = qobject_cast<AppSettings*>(record)) {
        if (settings_.removeAll(settings) == 0) {
            return;
        }
        table = StoreSchema::tableName<AppSettings>();
    } else {
        return;
    }
    // This follows `setServer(nullptr)`, so a change reported while detaching cannot leave the
    // record in `dirty_`. With the tracker cleared as well, later edits cannot put back a pointer
    // that is about to dangle.
    dirty_.remove(record);
    deleted_.append({table, record->idText()});
    record->setTracker(nullptr);
    // Deletion waits for the event loop, so callers and slots of recordsChanged that still hold
    // the pointer can finish with it.
    record->deleteLater();
    Q_EMIT recordsChanged();
}

bool ModelContext::saveOrLog(const QString& failure)
{
    try {
        save();
        return true;
    } catch (const StoreError& error) {
        logLine(failure + error.localizedDescription());
        return false;
    }
}

bool ModelContext::saveLoggingFailure(const QDateTime& now)
{
    try {
        save();
        lastSaveFailure_.clear();
        return true;
    } catch (const StoreError& error) {
        const QString reason = error.localizedDescription();
        // The minute counts from the last logged line, not from the last failure. The same reason
        // at 10:00:00, 10:00:30 and 10:01:00 is logged the first and third time. Another reason is
        // logged at once, and so is the first failure after a successful save.
        const bool repeated = reason == lastSaveFailure_ && lastSaveFailureLoggedAt_.isValid() &&
                              lastSaveFailureLoggedAt_.secsTo(now) < 60;
        if (!repeated) {
            logLine(QStringLiteral("ERROR: Failed to save changes: ") + reason);
            lastSaveFailure_ = reason;
            lastSaveFailureLoggedAt_ = now;
        }
        return false;
    }
}

void ModelContext::setStoreProblem(const QString& reason, const QString& folder)
{
    storeProblem_ = StoreProblem{
        QStringLiteral("Your configuration could not be opened: %1. Changes are not saved.").arg(reason), folder};
}

AppSettings* ModelContext::currentSettings()
{
    if (settings_.isEmpty()) {
        insert(new AppSettings);
    }
    return settings_.first();
}

void ModelContext::execute(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(connectionName_));
    if (!query.prepare(statement)) {
        throw StoreError(sqlErrorText(query.lastError()));
    }
    // Values bind by position, so their order must match the question marks in the statement.
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw StoreError(sqlErrorText(query.lastError()));
    }
}

template <typename T>
void ModelContext::writeRecord(T* record)
{
    QStringList names{QStringLiteral("id")};
    QVariantList values{record->idText()};
    if constexpr (std::is_same_v<T, ShutdownRule>) {
        names.append(QStringLiteral("server"));
        values.append(record->server() ? QVariant(record->server()->idText()) : QVariant());
    }
    for (const Column<T>& column : StoreSchema::columns<T>()) {
        names.append(column.name);
        values.append(column.read(*record));
    }
    QStringList updates;
    // Starts at 1 to leave out `id`, the key the conflict is found by. For the names id, a, b the
    // update part reads "a = excluded.a, b = excluded.b", where `excluded` is the row that was to
    // be inserted.
    for (qsizetype i = 1; i < names.size(); ++i) {
        updates.append(QStringLiteral("%1 = excluded.%1").arg(names[i]));
    }
    // An upsert, never INSERT OR REPLACE: replacing a server row would cascade-delete its rules.
    execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(id) DO UPDATE SET %4")
                .arg(StoreSchema::tableName<T>(), names.join(QLatin1String(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")),
                     updates.join(QLatin1String(", "))),
            values);
}

void ModelContext::save()
{
    if (!hasChanges()) {
        return;
    }
    QSqlDatabase database = QSqlDatabase::database(connectionName_);
    if (recoverBeforeSave_) {
        // After a failed write (a full disk) the log may have grown and a transaction may still be
        // open: end it and fold the log into the file, so saves work again once there is room.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        QSqlQuery(database).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        recoverBeforeSave_ = false;
    }
    if (!database.transaction()) {
        recoverBeforeSave_ = true;
        throw StoreError(sqlErrorText(database.lastError()));
    }
    try {
        // Deletions run before the upserts, so a new record that reuses a deleted id is not
        // removed again. For a record that was never saved, the DELETE matches no row and does no
        // harm.
        for (const auto& [table, id] : std::as_const(deleted_)) {
            execute(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table), {id});
        }
        // Servers before rules: a rule's row refers to its server's row.
        for (NUTServer* server : std::as_const(servers_)) {
            if (dirty_.contains(server)) {
                writeRecord(server);
            }
        }
        for (ShutdownRule* rule : std::as_const(rules_)) {
            if (dirty_.contains(rule)) {
                writeRecord(rule);
            }
        }
        for (AppSettings* settings : std::as_const(settings_)) {
            if (dirty_.contains(settings)) {
                writeRecord(settings);
            }
        }
        if (!database.commit()) {
            throw StoreError(sqlErrorText(database.lastError()));
        }
    } catch (const StoreError&) {
        database.rollback();
        // `dirty_` and `deleted_` are left as they were, so the next save repeats the whole set
        // after the recovery step above.
        recoverBeforeSave_ = true;
        throw;
    }
    dirty_.clear();
    deleted_.clear();
    releasePageCache();
}

bool ModelContext::keyringItemShared(const NUTServer& server) const
{
    const QString account = server.keyringAccount();
    // Records are compared by address, so a server never counts as sharing with itself. Two
    // servers with the same `credentialsAccount` each get true; one that uses its own id gets
    // false unless another record names that id. This scans all servers.
    return std::any_of(serversById_.cbegin(), serversById_.cend(),
                       [&](const NUTServer* other) { return other != &server && other->keyringAccount() == account; });
}
