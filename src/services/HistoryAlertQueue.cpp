/*
 * Keeps undelivered alerts as database rows, so a caller can add one, read the list back, and then
 * either reschedule or delete each by its id. The row id ties the calls together: queueing returns
 * it, and deferring and removing take it. The writers call ensureSchema() first, while the reader
 * only looks.
 */
#include "services/HistorySql.h"

// The alerts the channels have not taken yet, in the history file's table AlertQueue.

using namespace HistorySql;

qint64 HistoryStore::queueAlert(const QUuid& channelId, const QByteArray& message, const QDateTime& at)
{
    ensureSchema();
    // Attempts, next time and last error are not given here, so a new row takes the table's
    // defaults.
    Query insert(QSqlDatabase::database(connectionName_, false),
                 QStringLiteral("INSERT INTO AlertQueue(channelId, message, queuedAt) VALUES (?, ?, ?)"));
    // The message is stored as text and must be valid UTF-8, or other bytes come back from
    // queuedAlerts().
    return insert.bind(idText(channelId))
        .bind(QString::fromUtf8(message))
        .bind(secondsOf(at))
        .run()
        .lastInsertId()
        .toLongLong();
}

QList<QueuedAlert> HistoryStore::queuedAlerts() const
{
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    // Without the table the queue counts as empty.
    if (!database.tables().contains(QStringLiteral("AlertQueue"))) {
        return {};
    }
    Query query(database, QStringLiteral("SELECT id, channelId, message, attempts, nextAttemptAt, lastError "
                                         "FROM AlertQueue ORDER BY id"));
    QSqlQuery& rows = query.run();
    QList<QueuedAlert> alerts;
    while (rows.next()) {
        QueuedAlert alert;
        alert.id = rows.value(0).toLongLong();
        alert.channelId = QUuid::fromString(rows.value(1).toString());
        alert.message = rows.value(2).toString().toUtf8();
        alert.attempts = rows.value(3).toInt();
        // NULL means no retry time was set.
        if (!rows.value(4).isNull()) {
            alert.nextAttempt = timeOf(rows.value(4));
        }
        alert.lastError = rows.value(5).toString();
        alerts << alert;
    }
    return alerts;
}

// Overwrites the count, so the caller passes the new total.
void HistoryStore::deferAlert(qint64 id, int attempts, const QDateTime& next, const QString& error)
{
    ensureSchema();
    Query(QSqlDatabase::database(connectionName_, false),
          QStringLiteral("UPDATE AlertQueue SET attempts = ?, nextAttemptAt = ?, lastError = ? WHERE id = ?"))
        .bind(attempts)
        .bind(secondsOf(next))
        .bind(error)
        .bind(id)
        .run();
}

void HistoryStore::removeAlerts(const QList<qint64>& ids)
{
    ensureSchema();
    const QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    // An id without a row deletes nothing.
    inTransaction(database, [&] {
        for (const qint64 id : ids) {
            Query(database, QStringLiteral("DELETE FROM AlertQueue WHERE id = ?")).bind(id).run();
        }
    });
}
