/*
 * Keeps the UPS history in an SQLite file: readings per span, events and outages. A batch goes
 * through write, where BatchWriter stores its rows in one transaction; the read methods turn rows
 * back into the same types with sampleFrom and outageFrom. Column order is shared by position
 * between sampleColumns, sampleValues, sampleFrom and the folding query in series, so these change
 * together. Methods find their connection by connectionName_, and ensureSchema has to succeed
 * before rows can be written. rollUpAndPrune folds old short spans into hours and deletes what is
 * past retention.
 */
#include "services/HistoryStore.h"

#include "services/HistorySql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

using namespace HistorySql;

namespace {

// Ties an event kind to the text stored for it in the Event table.
struct KindName
{
    HistoryEvent::Kind kind;
    const char* key;
};

// The keys are stored in files: after a key is renamed, eventKindFromKey no longer knows the old
// rows and events() skips them. A kind missing here gets an empty key. The order is also the one
// allEventKinds returns.
constexpr KindName kindNames[] = {
    {HistoryEvent::Kind::onBattery, "onBattery"},
    {HistoryEvent::Kind::powerRestored, "powerRestored"},
    {HistoryEvent::Kind::lowBattery, "lowBattery"},
    {HistoryEvent::Kind::replaceBattery, "replaceBattery"},
    {HistoryEvent::Kind::overload, "overload"},
    {HistoryEvent::Kind::forcedShutdown, "forcedShutdown"},
    {HistoryEvent::Kind::connectionLost, "connectionLost"},
    {HistoryEvent::Kind::connectionRestored, "connectionRestored"},
    {HistoryEvent::Kind::dataStale, "dataStale"},
    {HistoryEvent::Kind::dataFresh, "dataFresh"},
    {HistoryEvent::Kind::ruleTriggered, "ruleTriggered"},
    {HistoryEvent::Kind::orvikStarted, "orvikStarted"},
    {HistoryEvent::Kind::orvikStopped, "orvikStopped"},
    {HistoryEvent::Kind::selfTest, "selfTest"},
    {HistoryEvent::Kind::batteryReplaced, "batteryReplaced"},
};

// Run in order by ensureSchema, also on files that already have the tables, hence IF NOT EXISTS
// throughout. Sample has no rowid, so its rows lie in the order of server, span length and start,
// and a query naming the first two and a range of starts reads one stretch of them. The key of
// Outage lets writeOutage replace a row by server and start.
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS Sample(serverId TEXT NOT NULL, seconds INTEGER NOT NULL, start INTEGER NOT NULL, "
    "chargeMin REAL, chargeMean REAL, chargeMax REAL, chargeCount INTEGER NOT NULL DEFAULT 0, "
    "runtimeMin REAL, runtimeMean REAL, runtimeMax REAL, runtimeCount INTEGER NOT NULL DEFAULT 0, "
    "loadMin REAL, loadMean REAL, loadMax REAL, loadCount INTEGER NOT NULL DEFAULT 0, "
    "inputVoltageMin REAL, inputVoltageMean REAL, inputVoltageMax REAL, inputVoltageCount INTEGER NOT NULL DEFAULT 0, "
    "outputVoltageMin REAL, outputVoltageMean REAL, outputVoltageMax REAL, "
    "outputVoltageCount INTEGER NOT NULL DEFAULT 0, "
    "worstStatus TEXT, severity INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(serverId, seconds, start)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS Event(id INTEGER PRIMARY KEY, at REAL NOT NULL, kind TEXT NOT NULL, serverId TEXT, "
    "serverName TEXT, detail TEXT NOT NULL DEFAULT '')",
    "CREATE INDEX IF NOT EXISTS EventAt ON Event(at)",
    "CREATE TABLE IF NOT EXISTS Outage(serverId TEXT NOT NULL, start REAL NOT NULL, end REAL, lastSeen REAL NOT NULL, "
    "lowestCharge REAL, shortestRuntime INTEGER, computerShutDown INTEGER NOT NULL DEFAULT 0, "
    "test INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(serverId, start))",
    // Alerts a channel has not taken yet, oldest first; a row goes once its channel took it.
    "CREATE TABLE IF NOT EXISTS AlertQueue(id INTEGER PRIMARY KEY AUTOINCREMENT, channelId TEXT NOT NULL, "
    "message TEXT NOT NULL, queuedAt REAL NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, nextAttemptAt REAL, "
    "lastError TEXT)",
    "CREATE INDEX IF NOT EXISTS AlertQueueChannel ON AlertQueue(channelId, id)",
    "PRAGMA user_version = 1",
};

// Three key columns, four for each of the five metrics and two for the status: 25 in all. It is
// built from historyMetrics, so a new metric appears in the statements by itself, but the table in
// the schema has to gain its columns as well.
const QString sampleColumns = [] {
    QStringList columns{QStringLiteral("serverId"), QStringLiteral("seconds"), QStringLiteral("start")};
    for (HistoryMetric metric : historyMetrics) {
        for (const char* part : {"Min", "Mean", "Max", "Count"}) {
            columns << metricKey(metric) + QLatin1String(part);
        }
    }
    columns << QStringLiteral("worstStatus") << QStringLiteral("severity");
    return columns.join(QStringLiteral(", "));
}();

// One "?" per column of sampleColumns.
const QString samplePlaceholders = [] {
    QStringList marks;
    // 24 commas separate 25 columns, so there are 25 marks.
    marks.fill(QStringLiteral("?"), int(sampleColumns.count(QLatin1Char(',')) + 1));
    return marks.join(QStringLiteral(", "));
}();

// A row of sampleColumns; without `withStatus`, the row ends after the readings.
HistorySample sampleFrom(const QSqlQuery& query, bool withStatus = true)
{
    HistorySample sample;
    sample.serverId = QUuid::fromString(query.value(0).toString());
    sample.seconds = query.value(1).toInt();
    sample.start = query.value(2).toLongLong();
    // The readings start after the three key columns, in groups of Min, Mean, Max and Count.
    int column = 3;
    for (MetricStats& stats : sample.metrics) {
        // The count is read first: at 0 the other three are NULL, and the stats keep their empty
        // defaults.
        stats.count = query.value(column + 3).toInt();
        if (stats.count > 0) {
            stats.min = query.value(column).toDouble();
            // The file holds the mean while MetricStats needs the sum to combine: a mean of 80
            // over 3 readings becomes 240 again.
            stats.sum = query.value(column + 1).toDouble() * stats.count;
            stats.max = query.value(column + 2).toDouble();
        }
        column += 4;
    }
    if (withStatus) {
        sample.worstStatus = query.value(column).toString();
        sample.severity = query.value(column + 1).toInt();
    }
    return sample;
}

// A span as the values of sampleColumns, in order.
QVariantList sampleValues(const HistorySample& sample)
{
    QVariantList values{idText(sample.serverId), sample.seconds, sample.start};
    for (const MetricStats& stats : sample.metrics) {
        // A metric without readings is stored as NULL rather than 0, so that SQL's min, max and
        // sum pass over it.
        const bool empty = stats.isEmpty();
        values << (empty ? QVariant() : stats.min) << (empty ? QVariant() : stats.mean())
               << (empty ? QVariant() : stats.max) << stats.count;
    }
    values << (sample.worstStatus.isEmpty() ? QVariant() : sample.worstStatus) << sample.severity;
    return values;
}

// The statements that write spans, events and outages, each prepared once for a whole batch
// (and only when the batch has rows for it) instead of once per row.
class BatchWriter
{
public:
    // Nothing is prepared here; run() does that when a kind of row first comes up.
    explicit BatchWriter(const QSqlDatabase& database) : database_(database) {}

    // A span already stored is combined with, not replaced. Most spans are new (a minute that just
    // ended): those are inserted at once, and only the others are read back first.
    void writeSample(const HistorySample& sample)
    {
        // The insert is ignored when the key of server, length and start is taken, and then
        // reports no affected row. That is the sign to read the stored span, combine it with this
        // one and put the result in its place. Minutes written in two halves thus end as one row
        // with both counts.
        const QVariantList values = sampleValues(sample);
        if (run(insertNewSample_,
                QStringLiteral("INSERT OR IGNORE INTO Sample(%1) VALUES (%2)").arg(sampleColumns, samplePlaceholders),
                values)
                .numRowsAffected() > 0) {
            return;
        }
        // Stands as it is should the stored row not be found.
        HistorySample combined = sample;
        QSqlQuery& found = run(
            findSample_,
            QStringLiteral("SELECT %1 FROM Sample WHERE serverId = ? AND seconds = ? AND start = ?").arg(sampleColumns),
            {values[0], values[1], values[2]});
        if (found.next()) {
            combined = sampleFrom(found);
            combined.combine(sample);
        }
        // Ends the read before the same table is written, and leaves the statement ready for the
        // next span.
        found.finish();
        run(replaceSample_,
            QStringLiteral("INSERT OR REPLACE INTO Sample(%1) VALUES (%2)").arg(sampleColumns, samplePlaceholders),
            sampleValues(combined));
    }

    // Plain insert without a check for duplicates: writing the same event twice gives two rows.
    void writeEvent(const HistoryEvent& event)
    {
        // An empty detail is bound as an empty, non-null text because the column is NOT NULL, and
        // a null string would be bound as NULL. An empty server name may be NULL.
        run(insertEvent_,
            QStringLiteral("INSERT INTO Event(at, kind, serverId, serverName, detail) VALUES (?, ?, ?, ?, ?)"),
            {secondsOf(event.at), eventKindKey(event.kind), idValue(event.serverId),
             event.serverName.isEmpty() ? QVariant() : event.serverName,
             event.detail.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(event.detail)});
    }

    // An outage with the same server and start replaces the stored row, so one still under way can
    // be written again as its end, lowest charge or lastSeen change. The start has to stay the
    // same, or a second row appears.
    void writeOutage(const Outage& outage)
    {
        run(insertOutage_,
            QStringLiteral("INSERT OR REPLACE INTO Outage(serverId, start, end, lastSeen, lowestCharge, "
                           "shortestRuntime, computerShutDown, test) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {idText(outage.serverId), secondsOf(outage.start),
             outage.end ? QVariant(secondsOf(*outage.end)) : QVariant(), secondsOf(outage.lastSeen),
             optionalValue(outage.lowestCharge), optionalValue(outage.shortestRuntime), outage.computerShutDown ? 1 : 0,
             outage.test ? 1 : 0});
    }

private:
    // Runs `statement` (prepared from `text` on first use) with `values` in order.
    QSqlQuery& run(std::optional<QSqlQuery>& statement, const QString& text, const QVariantList& values)
    {
        // The text counts only on the first call for a statement, so each member must be used with
        // one text. The returned query is the member itself: its rows last until that member runs
        // again.
        if (!statement) {
            statement.emplace(database_);
            statement->setForwardOnly(true);
            if (!statement->prepare(text)) {
                // The error is copied before reset() destroys the query it comes from. The reset
                // keeps a later call from taking the failed statement for a prepared one.
                const HistoryError error = historyError(statement->lastError());
                statement.reset();
                throw error;
            }
        }
        for (qsizetype i = 0; i < values.size(); ++i) {
            // Binding by position overwrites the previous row's values.
            statement->bindValue(int(i), values[i]);
        }
        if (!statement->exec()) {
            throw historyError(statement->lastError());
        }
        return *statement;
    }

    // Declared before the statements and therefore destroyed after them.
    QSqlDatabase database_;
    std::optional<QSqlQuery> insertNewSample_;
    std::optional<QSqlQuery> findSample_;
    std::optional<QSqlQuery> replaceSample_;
    std::optional<QSqlQuery> insertEvent_;
    std::optional<QSqlQuery> insertOutage_;
};

// Expects the column order of the SELECTs in outages() and openOutage().
Outage outageFrom(const QSqlQuery& query)
{
    Outage outage;
    outage.serverId = QUuid::fromString(query.value(0).toString());
    outage.start = timeOf(query.value(1));
    if (!query.value(2).isNull()) {
        outage.end = timeOf(query.value(2));
    }
    outage.lastSeen = timeOf(query.value(3));
    if (!query.value(4).isNull()) {
        outage.lowestCharge = query.value(4).toDouble();
    }
    if (!query.value(5).isNull()) {
        outage.shortestRuntime = query.value(5).toLongLong();
    }
    outage.computerShutDown = query.value(6).toInt() != 0;
    outage.test = query.value(7).toInt() != 0;
    return outage;
}

} // namespace

QString eventKindKey(HistoryEvent::Kind kind)
{
    for (const KindName& name : kindNames) {
        if (name.kind == kind) {
            return QString::fromLatin1(name.key);
        }
    }
    return {};
}

// A key that is not in the table gives no kind, and the caller decides what to do with the row.
std::optional<HistoryEvent::Kind> eventKindFromKey(const QString& key)
{
    for (const KindName& name : kindNames) {
        if (key == QLatin1String(name.key)) {
            return name.kind;
        }
    }
    return std::nullopt;
}

QList<HistoryEvent::Kind> allEventKinds()
{
    QList<HistoryEvent::Kind> kinds;
    for (const KindName& name : kindNames) {
        kinds << name.kind;
    }
    return kinds;
}

// Only the folder of storePath is used; its file name is replaced by the history's own.
QString HistoryStore::pathBeside(const QString& storePath)
{
    return QFileInfo(storePath).dir().filePath(fileName());
}

// The connection name holds a fresh UUID, so several stores, even on one path, do not share a
// connection in Qt's global list.
HistoryStore::HistoryStore(const QString& path)
    : connectionName_(QStringLiteral("orvik-history-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      path_(path)
{
    // Private to the user like the store: made so before SQLite opens it, as its -wal and -shm
    // files take its mode; a file an older version left readable is made private too.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        // NewOnly fails if the file has appeared since the check, so a file made meanwhile is
        // neither emptied nor replaced.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.setPermissions(owner);
        }
    }
    for (const QString& file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (QFileInfo::exists(file)) {
            QFile::setPermissions(file, owner);
        }
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    database.setDatabaseName(path);
    // A locked file is waited for up to 200 ms before SQLite reports it as busy.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    try {
        if (!database.open()) {
            throw HistoryError(sqlErrorText(database.lastError()));
        }
        ensureSchema();
    } catch (const HistoryError& error) {
        // A busy file does not fail the constructor: the connection stays, schemaReady_ stays
        // unset, and the next write tries the schema again. For other errors the clean-up happens
        // here because the destructor does not run for an object whose constructor throws.
        if (!error.isBusy()) {
            database.close();
            // Qt wants no handle left on a connection when it is removed, so the local one is
            // emptied first.
            database = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName_);
            throw;
        }
    } catch (...) {
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName_);
        throw;
    }
}

// Costs a single test once it has succeeded, so write() can call it each time. It throws if the
// file is busy or cannot be changed.
void HistoryStore::ensureSchema()
{
    if (schemaReady_) {
        return;
    }
    // The false keeps Qt from opening the connection by itself.
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    Query(database, QStringLiteral("PRAGMA journal_mode = WAL")).run().finish();
    inTransaction(database, [&] {
        for (const char* statement : schema) {
            Query(database, QString::fromLatin1(statement)).run();
        }
        // A file from before battery tests gains their mark, every outage of it a real one.
        Query columns(database, QStringLiteral("SELECT count(*) FROM pragma_table_info('Outage') WHERE name = 'test'"));
        // CREATE TABLE IF NOT EXISTS leaves an existing Outage table as it is, so a missing column
        // has to be looked for and added separately. A count of 0 means it is missing; on a new
        // file it is 1 and nothing happens.
        QSqlQuery& found = columns.run();
        if (found.next() && found.value(0).toInt() == 0) {
            // The read on the table's layout ends before that layout is changed.
            found.finish();
            Query(database, QStringLiteral("ALTER TABLE Outage ADD COLUMN test INTEGER NOT NULL DEFAULT 0")).run();
        }
    });
    // Set only after the commit: if something above throws, the next call starts over.
    schemaReady_ = true;
}

// The inner block ends the life of the local handle before the connection is removed, as Qt
// requires.
HistoryStore::~HistoryStore()
{
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// After an exception nothing of the batch is in the file, so the same batch can be written again
// without its spans being counted twice. An empty batch returns before the file is touched.
void HistoryStore::write(const HistoryBatch& batch)
{
    if (batch.isEmpty()) {
        return;
    }
    ensureSchema();
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    inTransaction(database, [&] {
        // Lives inside the transaction's work, so its statements are gone before the commit.
        BatchWriter writer(database);
        for (const HistorySample& sample : batch.samples) {
            writer.writeSample(sample);
        }
        for (const HistoryEvent& event : batch.events) {
            writer.writeEvent(event);
        }
        for (const Outage& outage : batch.outages) {
            writer.writeOutage(outage);
        }
    });
    // Written once a minute: SQLite's cache of the pages written is given back until the next.
    QSqlQuery(database).exec(QStringLiteral("PRAGMA shrink_memory"));
}

// Returns the spans as stored, of mixed lengths, whose start lies from `from` up to but not
// including `to`. Unlike in series(), `from` is not rounded, so a span that began just before it
// is left out.
QList<HistorySample> HistoryStore::samples(const QUuid& serverId, qint64 from, qint64 to) const
{
    Query query(QSqlDatabase::database(connectionName_, false),
                QStringLiteral("SELECT %1 FROM Sample WHERE serverId = ? AND start >= ? AND start < ? ORDER BY start, "
                               "seconds")
                    .arg(sampleColumns));
    QSqlQuery& rows = query.bind(idText(serverId)).bind(from).bind(to).run();
    QList<HistorySample> samples;
    while (rows.next()) {
        samples << sampleFrom(rows);
    }
    return samples;
}

QList<HistorySample> HistoryStore::series(const QUuid& serverId, qint64 from, qint64 to, int seconds) const
{
    // SQLite folds the stored spans itself: a year of a server is read as a few hundred rows, not
    // as every minute of its last week. A stored span longer than asked for keeps its own.
    QStringList folded{QStringLiteral("serverId"), QStringLiteral("max(seconds, :span)"),
                       QStringLiteral("(start / :span) * :span AS spanStart")};
    // Follows the order of sampleColumns so that sampleFrom can read the row. Means are weighted
    // by their counts: 80 over 3 readings and 60 over 1 give 300 / 4 = 75. If the group has no
    // reading of a metric, its count sums to 0 and sampleFrom leaves it empty.
    for (HistoryMetric metric : historyMetrics) {
        const QString key = metricKey(metric);
        folded << QStringLiteral("min(%1Min)").arg(key)
               << QStringLiteral("sum(%1Mean * %1Count) / sum(%1Count)").arg(key)
               << QStringLiteral("max(%1Max)").arg(key) << QStringLiteral("sum(%1Count)").arg(key);
    }
    // The worst status of the span: the one of the highest severity (a single digit) in the group.
    folded << QStringLiteral("max(severity || '|' || coalesce(worstStatus, ''))");
    Query query(QSqlDatabase::database(connectionName_, false),
                QStringLiteral("SELECT %1 FROM Sample WHERE serverId = :server AND start >= :from AND start < :to "
                               "GROUP BY spanStart ORDER BY spanStart")
                    .arg(folded.join(QStringLiteral(", "))));
    // Bound by name because :span stands in several places. The start is rounded down to a whole
    // span: from 3725 with spans of 300 reading begins at 3600, so the first span is not built
    // from part of its minutes. `seconds` must be above 0, as it is a divisor.
    query.bindName(QStringLiteral(":span"), seconds)
        .bindName(QStringLiteral(":server"), idText(serverId))
        .bindName(QStringLiteral(":from"), spanStart(from, seconds))
        .bindName(QStringLiteral(":to"), to);
    QSqlQuery& rows = query.run();
    QList<HistorySample> spans;
    while (rows.next()) {
        HistorySample span = sampleFrom(rows, false);
        // The column after the 3 keys and 4 × 5 readings, index 23, holds severity and status as
        // one text, such as "2|OB DISCHRG". The largest text wins, which is the highest severity
        // as long as that is one digit.
        const QString worst = rows.value(3 + 4 * historyMetricCount).toString();
        span.severity = worst.section(QLatin1Char('|'), 0, 0).toInt();
        // Takes everything after the first bar, so a bar within the status itself would be kept.
        span.worstStatus = worst.section(QLatin1Char('|'), 1);
        spans << span;
    }
    return spans;
}

// Newest first; events of the same moment are ordered by id, the later written first. A null
// serverId is bound as NULL, which makes the server condition true for each row and so gives the
// events of all servers. A negative limit means no limit to SQLite.
QList<HistoryEvent> HistoryStore::events(const QUuid& serverId, const QDateTime& from, const QDateTime& to,
                                         int limit) const
{
    Query query(QSqlDatabase::database(connectionName_, false),
                QStringLiteral("SELECT at, kind, serverId, serverName, detail FROM Event WHERE at >= ? AND at < ? "
                               "AND (? IS NULL OR serverId = ?) ORDER BY at DESC, id DESC LIMIT ?"));
    QSqlQuery& rows = query.bind(secondsOf(from))
                          .bind(secondsOf(to))
                          .bind(idValue(serverId))
                          .bind(idValue(serverId))
                          .bind(limit)
                          .run();
    QList<HistoryEvent> events;
    while (rows.next()) {
        const std::optional<HistoryEvent::Kind> kind = eventKindFromKey(rows.value(1).toString());
        // The limit was applied by SQLite before this, so skipped rows can leave fewer events than
        // asked for.
        if (!kind) {
            continue; // written by a newer Orvik
        }
        HistoryEvent event;
        event.at = timeOf(rows.value(0));
        event.kind = *kind;
        // An event without a server has NULL here, which comes back as a null id.
        event.serverId = QUuid::fromString(rows.value(2).toString());
        event.serverName = rows.value(3).toString();
        event.detail = rows.value(4).toString();
        events << event;
    }
    return events;
}

// Finds outages that overlap the range, not just those that start in it: one from 50 to 120 is
// found for 100 to 200, with its times uncut. An open outage counts as lasting until lastSeen. A
// null serverId selects all servers, as in events().
QList<Outage> HistoryStore::outages(const QUuid& serverId, const QDateTime& from, const QDateTime& to) const
{
    Query query(QSqlDatabase::database(connectionName_, false),
                QStringLiteral("SELECT serverId, start, end, lastSeen, lowestCharge, shortestRuntime, "
                               "computerShutDown, test FROM Outage WHERE start < ? AND coalesce(end, lastSeen) >= ? "
                               "AND (? IS NULL OR serverId = ?) ORDER BY start"));
    QSqlQuery& rows =
        query.bind(secondsOf(to)).bind(secondsOf(from)).bind(idValue(serverId)).bind(idValue(serverId)).run();
    QList<Outage> outages;
    while (rows.next()) {
        outages << outageFrom(rows);
    }
    return outages;
}

// If several outages of the server have no end, the latest one is returned.
std::optional<Outage> HistoryStore::openOutage(const QUuid& serverId) const
{
    Query query(
        QSqlDatabase::database(connectionName_, false),
        QStringLiteral("SELECT serverId, start, end, lastSeen, lowestCharge, shortestRuntime, "
                       "computerShutDown, test FROM Outage WHERE serverId = ? AND end IS NULL ORDER BY start DESC "
                       "LIMIT 1"));
    QSqlQuery& rows = query.bind(idText(serverId)).run();
    if (!rows.next()) {
        return std::nullopt;
    }
    return outageFrom(rows);
}

// The next value of `column` above `after` among the rows matching `where` (bound first): one seek
// of the primary key, where SELECT DISTINCT would read the whole table.
std::optional<QVariant> HistoryStore::nextKey(const QString& column, const QString& where,
                                              const QVariantList& whereValues, const QVariant& after) const
{
    // Column and condition become part of the statement's text, while the values are bound.
    QString text = QStringLiteral("SELECT %1 FROM Sample WHERE ").arg(column) + where;
    // An invalid `after` asks for the lowest value, which is how a walk over the keys begins.
    if (after.isValid()) {
        text += QStringLiteral(" AND %1 > ?").arg(column);
    }
    Query query(QSqlDatabase::database(connectionName_, false),
                text + QStringLiteral(" ORDER BY %1 LIMIT 1").arg(column));
    // The marks are positional: those of `where` come first in the text, then the one for `after`.
    for (const QVariant& value : whereValues) {
        query.bind(value);
    }
    if (after.isValid()) {
        query.bind(after);
    }
    QSqlQuery& rows = query.run();
    if (!rows.next()) {
        return std::nullopt;
    }
    return rows.value(0);
}

// Walks the servers in the order of their id text: a null `after` gives the first, and the walk
// ends with nullopt. It relies on idText writing ids in one form, since SQLite compares them as
// text.
std::optional<QUuid> HistoryStore::nextSampledServer(const QUuid& after) const
{
    QVariant from;
    if (!after.isNull()) {
        from = idText(after);
    }
    // The condition "1" is true for each row, as nextKey needs something after WHERE.
    const std::optional<QVariant> next = nextKey(QStringLiteral("serverId"), QStringLiteral("1"), {}, from);
    if (!next) {
        return std::nullopt;
    }
    return QUuid::fromString(next->toString());
}

// Folds one server's spans shorter than an hour into hours once they are old enough, then deletes
// what is past retention. Both happen in one transaction, so readers on other connections see a
// minute either by itself or within its hour, not in both.
void HistoryStore::rollUpAndPrune(const QUuid& serverId, const QDateTime& now)
{
    const qint64 nowSeconds = now.toSecsSinceEpoch();
    // Whole hours only: an hour whose minutes are partly younger waits for the next roll-up.
    const qint64 minuteLimit = spanStart(nowSeconds - minuteRetentionSeconds, 3600);
    const qint64 limit = nowSeconds - retentionSeconds;
    const QString server = idText(serverId);
    // Every statement names the server, a span length and an age: a range of the primary key.
    QList<int> spanLengths;
    QVariant after;
    // Collects the lengths in use, for instance 60 and then 3600, with one seek each and one more
    // that finds nothing.
    while (const std::optional<QVariant> next =
               nextKey(QStringLiteral("seconds"), QStringLiteral("serverId = ?"), {server}, after)) {
        spanLengths << next->toInt();
        after = *next;
    }
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    inTransaction(database, [&] {
        BatchWriter writer(database);
        for (const int seconds : std::as_const(spanLengths)) {
            // Spans of an hour or more are already as coarse as the roll-up makes them.
            if (seconds >= 3600) {
                continue;
            }
            Query old(database, QStringLiteral("SELECT %1 FROM Sample WHERE serverId = ? AND seconds = ? AND start < ? "
                                               "ORDER BY start")
                                    .arg(sampleColumns));
            QSqlQuery& rows = old.bind(server).bind(seconds).bind(minuteLimit).run();
            // The rows are read in full before hours are written to the same table.
            QList<HistorySample> minutes;
            while (rows.next()) {
                minutes << sampleFrom(rows);
            }
            for (const HistorySample& hour : foldIntoSpans(minutes, 3600)) {
                // If part of that hour was rolled up before, writeSample adds to the stored row
                // instead of replacing it.
                writer.writeSample(hour);
            }
            // Deletes by the same conditions as the SELECT above, so exactly the folded rows go.
            // Left in place, they would be added to their hour again at the next roll-up.
            Query(database, QStringLiteral("DELETE FROM Sample WHERE serverId = ? AND seconds = ? AND start < ?"))
                .bind(server)
                .bind(seconds)
                .bind(minuteLimit)
                .run();
        }
        // This pass includes the hours. A span's age is judged by its start.
        for (const int seconds : std::as_const(spanLengths)) {
            Query(database, QStringLiteral("DELETE FROM Sample WHERE serverId = ? AND seconds = ? AND start < ?"))
                .bind(server)
                .bind(seconds)
                .bind(limit)
                .run();
        }
    });
}

// An outage is judged by its end, so a long one stays while its end is recent. An open one is
// judged by lastSeen and goes too once that is past retention.
void HistoryStore::pruneEvents(const QDateTime& now)
{
    const double limit = double(now.toSecsSinceEpoch() - retentionSeconds);
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    inTransaction(database, [&] {
        Query(database, QStringLiteral("DELETE FROM Event WHERE at < ?")).bind(limit).run();
        Query(database, QStringLiteral("DELETE FROM Outage WHERE coalesce(end, lastSeen) < ?")).bind(limit).run();
    });
}

// Each server has its own transaction, so the file is not held for the whole run, and a failure
// leaves the servers already done in their new state.
void HistoryStore::rollUpAndPrune(const QDateTime& now)
{
    // The next server is sought by id above the last one, which works even if pruning has just
    // removed that server's last row.
    for (std::optional<QUuid> server = nextSampledServer({}); server; server = nextSampledServer(*server)) {
        rollUpAndPrune(*server, now);
    }
    pruneEvents(now);
}
