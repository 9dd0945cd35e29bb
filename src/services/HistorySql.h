#pragma once

// What the history file's code shares across its files: the SQL helpers of HistoryStore. Not for
// anything outside src/services/History*.cpp.
#include "model/ModelContext.h"
#include "services/HistoryStore.h"

#include <optional>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace HistorySql {

inline QString idText(const QUuid& id)
{
    return id.isNull() ? QString() : id.toString(QUuid::WithoutBraces).toUpper();
}

inline QVariant idValue(const QUuid& id)
{
    return id.isNull() ? QVariant() : QVariant(idText(id));
}

inline double secondsOf(const QDateTime& time)
{
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

inline QDateTime timeOf(const QVariant& seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qRound64(seconds.toDouble() * 1000.0), Qt::UTC);
}

template <typename T>
inline QVariant optionalValue(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// SQLITE_BUSY and SQLITE_LOCKED: another connection has the file; nothing is wrong with it.
inline HistoryError historyError(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return HistoryError(sqlErrorText(error), code == QLatin1String("5") || code == QLatin1String("6"));
}

class Query
{
public:
    Query(const QSqlDatabase& database, const QString& text) : query_(database)
    {
        query_.setForwardOnly(true); // rows are read once, in order: nothing is cached
        if (!query_.prepare(text)) {
            throw historyError(query_.lastError());
        }
    }
    Query& bind(const QVariant& value)
    {
        query_.addBindValue(value);
        return *this;
    }
    Query& bindName(const QString& name, const QVariant& value)
    {
        query_.bindValue(name, value);
        return *this;
    }
    QSqlQuery& run()
    {
        if (!query_.exec()) {
            throw historyError(query_.lastError());
        }
        return query_;
    }

private:
    QSqlQuery query_;
};

// Runs `work` in one transaction: all of it is written, or none of it.
template <typename Work>
void inTransaction(QSqlDatabase database, Work&& work)
{
    if (!database.transaction()) {
        throw historyError(database.lastError());
    }
    try {
        work();
    } catch (...) {
        database.rollback();
        throw;
    }
    if (!database.commit()) {
        const HistoryError error = historyError(database.lastError());
        database.rollback();
        throw error;
    }
}

} // namespace HistorySql
