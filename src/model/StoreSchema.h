#pragma once

#include "model/AppSettings.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"

#include <functional>
#include <QStringList>
#include <QVariant>
#include <vector>

// How the records map to the SQLite tables that users and tools read: table and column names
// are the record and field names; UUIDs are upper-case text, timestamps REAL seconds since
// 1970 UTC, booleans 0/1, enumerations their raw texts, absent values NULL.
template <typename R>
struct Column
{
    QString name;
    std::function<QVariant(const R&)> read;
    // False when the stored value cannot be used (NULL in a required field, an unknown enumeration text).
    std::function<bool(R&, const QVariant&)> write;
};

namespace StoreSchema {

constexpr int version = 8;

// Columns added after version 1, with the definitions that give older rows their values.
struct AddedColumn
{
    QString table;
    QString name;
    QString definition;
};
const std::vector<AddedColumn>& addedColumns();

// CREATE TABLE statements, in dependency order.
QStringList createStatements();

const std::vector<Column<NUTServer>>& serverColumns();
// Without the `server` column, which the store resolves to a record itself.
const std::vector<Column<ShutdownRule>>& ruleColumns();
const std::vector<Column<AppSettings>>& settingsColumns();

template <typename R>
const std::vector<Column<R>>& columns();
template <>
inline const std::vector<Column<NUTServer>>& columns<NUTServer>()
{
    return serverColumns();
}
template <>
inline const std::vector<Column<ShutdownRule>>& columns<ShutdownRule>()
{
    return ruleColumns();
}
template <>
inline const std::vector<Column<AppSettings>>& columns<AppSettings>()
{
    return settingsColumns();
}

template <typename R>
QString tableName();
template <>
inline QString tableName<NUTServer>()
{
    return QStringLiteral("NUTServer");
}
template <>
inline QString tableName<ShutdownRule>()
{
    return QStringLiteral("ShutdownRule");
}
template <>
inline QString tableName<AppSettings>()
{
    return QStringLiteral("AppSettings");
}

} // namespace StoreSchema
