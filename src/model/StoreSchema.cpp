/*
 * Translates records to and from SQLite values and describes the tables that hold them. Overloaded
 * encode and decode functions handle one field type each, and column() joins a pair of them to a
 * getter and a setter, giving a Column that reads or writes one field of a record. The column
 * lists, the CREATE statements and the list of added columns name the same columns independently,
 * so a new field has to be entered in each of them. The names are plain strings, and the compiler
 * will not notice a mismatch.
 */
#include "model/StoreSchema.h"

#include <cmath>

namespace StoreSchema {

namespace {

// An invalid date becomes NULL, which a NOT NULL column such as createdAt will refuse. A valid one
// keeps its milliseconds as a fraction: 1700000000123 ms is stored as 1700000000.123.
QVariant dateToSql(const QDateTime& date)
{
    return date.isValid() ? QVariant(double(date.toMSecsSinceEpoch()) / 1000.0) : QVariant();
}

QDateTime dateFromSql(const QVariant& value)
{
    // Rounded, not truncated: the product of a stored fraction and 1000 can land just below the
    // whole millisecond, and truncation would then lose one. NULL would come out as the start of
    // 1970, so the caller has to test for it.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(value.toDouble() * 1000.0)), Qt::UTC);
}

// Conversions between one field type and its SQL value. `decode` returns false for a value that
// the field cannot take.
QVariant encode(const QString& value)
{
    return value;
}
bool decode(const QVariant& sql, QString& value)
{
    // Only NULL is refused. An empty text is a valid value and passes.
    if (sql.isNull()) {
        return false;
    }
    value = sql.toString();
    return true;
}

QVariant encode(int value)
{
    return value;
}
bool decode(const QVariant& sql, int& value)
{
    // The conversion's own flag catches text that is no number, and the NULL check keeps a missing
    // value from passing as 0. The output may be overwritten even on failure, so callers decode
    // into a temporary.
    bool ok = false;
    value = sql.toInt(&ok);
    return !sql.isNull() && ok;
}

QVariant encode(bool value)
{
    // Gives an int rather than a bool, so that the column holds 0 or 1.
    return value ? 1 : 0;
}
bool decode(const QVariant& sql, bool& value)
{
    bool ok = false;
    // Any number other than zero reads as true, so 2 is accepted as well as 1. Text that is not a
    // number, such as "yes", is refused.
    value = sql.toLongLong(&ok) != 0;
    return !sql.isNull() && ok;
}

QVariant encode(const QDateTime& value)
{
    return dateToSql(value);
}
bool decode(const QVariant& sql, QDateTime& value)
{
    bool ok = false;
    // Called just for its flag: dateFromSql cannot report a failure, and a date written as text
    // would otherwise turn into 1970.
    sql.toDouble(&ok);
    value = dateFromSql(sql);
    return !sql.isNull() && ok;
}

QVariant encode(double value)
{
    return value;
}
bool decode(const QVariant& sql, double& value)
{
    bool ok = false;
    value = sql.toDouble(&ok);
    return !sql.isNull() && ok;
}

QVariant encode(const QUuid& value)
{
    return Record::uuidText(value);
}
bool decode(const QVariant& sql, QUuid& value)
{
    // NULL and malformed text both parse to a null UUID, so this single test refuses them both.
    value = QUuid::fromString(sql.toString());
    return !value.isNull();
}

// Enumerations are stored by their raw text and not by their number, so reordering the enumerators
// does not alter the meaning of stored rows, but changing a raw text does.
template <typename E>
requires std::is_enum_v<E> QVariant encode(E value)
{
    return rawValue(value);
}
template <typename E>
requires std::is_enum_v<E>
bool decode(const QVariant& sql, E& value)
{
    // A text that fromRawValue does not know is refused and leaves the output as it was, rather
    // than being replaced by some default.
    const std::optional<E> known = fromRawValue<E>(sql.toString());
    if (!known) {
        return false;
    }
    value = *known;
    return true;
}

// The calls inside these templates find only overloads declared above them, because types such as
// int bring no namespace of their own to search. An overload for a new field type therefore
// belongs above this point.
template <typename T>
QVariant encode(const std::optional<T>& value)
{
    return value ? encode(*value) : QVariant();
}
template <typename T>
bool decode(const QVariant& sql, std::optional<T>& value)
{
    // NULL is a proper value for an optional field and succeeds, unlike in the decoders for plain
    // types. This is what separates nullable fields from required ones.
    if (sql.isNull()) {
        value.reset();
        return true;
    }
    // Decoded into a separate variable, so that a bad value fails without disturbing the optional.
    // A non-NULL value that does not convert is an error, not an absent value.
    T inner{};
    if (!decode(sql, inner)) {
        return false;
    }
    value = inner;
    return true;
}

// T is deduced from the getter and the setter together, so both must use exactly the same type:
// the getter returns it by value and the setter takes it by const reference. That type then picks
// the encode and decode overloads, and with them whether NULL is allowed.
template <typename R, typename T>
Column<R> column(const char* name, T (R::*get)() const, void (R::*set)(const T&))
{
    // The lambdas capture the member pointers by value, since they outlive this call inside the
    // static lists.
    return {QString::fromLatin1(name), [get](const R& record) { return encode((record.*get)()); },
            [set](R& record, const QVariant& sql) {
                // The setter runs only after a successful decode, so a refused value leaves the
                // record's field untouched and false goes back to the caller.
                T value{};
                if (!decode(sql, value)) {
                    return false;
                }
                (record.*set)(value);
                return true;
            }};
}

} // namespace

// IF NOT EXISTS leaves an existing table exactly as it is, so a column added to the text here
// reaches only new files; older ones need the matching entry in addedColumns(). NUTServer precedes
// ShutdownRule, which refers to it. SQLite carries out the ON DELETE CASCADE only on connections
// where foreign keys are switched on.
QStringList createStatements()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS NUTServer(id TEXT PRIMARY KEY, name TEXT NOT NULL, "
                       "host TEXT NOT NULL, port INTEGER NOT NULL, upsName TEXT NOT NULL, username TEXT, "
                       "password TEXT, isEnabled INTEGER NOT NULL, createdAt REAL NOT NULL, "
                       "modifiedAt REAL NOT NULL, powersThisComputer INTEGER NOT NULL DEFAULT 0, "
                       "tlsMode TEXT NOT NULL DEFAULT 'Off', tlsCAFile TEXT, tlsPinnedSHA256 TEXT, "
                       "tlsWasOffered INTEGER NOT NULL DEFAULT 0, kind TEXT NOT NULL DEFAULT 'nut', "
                       "upowerDevice TEXT, credentialsAccount TEXT, batteryInstalledOn TEXT, "
                       "batteryLifeMonths INTEGER NOT NULL DEFAULT 48, batteryReminderOn TEXT, "
                       "selfTestSchedule TEXT NOT NULL DEFAULT 'off', selfTestDay INTEGER NOT NULL DEFAULT 1, "
                       "selfTestHour INTEGER NOT NULL DEFAULT 10, selfTestLastRun REAL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS ShutdownRule(id TEXT PRIMARY KEY, name TEXT NOT NULL, "
                       "server TEXT REFERENCES NUTServer(id) ON DELETE CASCADE, isEnabled INTEGER NOT NULL, "
                       "conditionType TEXT NOT NULL, comparisonOperator TEXT NOT NULL, thresholdValue REAL, "
                       "secondaryThresholdValue REAL, action TEXT NOT NULL, delaySeconds INTEGER NOT NULL, "
                       "scriptPath TEXT, showNotification INTEGER NOT NULL, notificationMessage TEXT, "
                       "minimumDuration INTEGER NOT NULL, createdAt REAL NOT NULL, modifiedAt REAL NOT NULL, "
                       "lastTriggeredAt REAL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS AppSettings(id TEXT PRIMARY KEY, launchAtLogin INTEGER NOT NULL, "
                       "showStatusChangeNotifications INTEGER NOT NULL, showDockIcon INTEGER NOT NULL, "
                       "refreshInterval INTEGER NOT NULL, playSoundOnTrigger INTEGER NOT NULL, "
                       "showBatteryPercentInMenuBar INTEGER NOT NULL, useColoredMenuBarIcon INTEGER NOT NULL, "
                       "enableTolvexPush INTEGER NOT NULL, tolvexToken TEXT, tolvexDeviceId TEXT, "
                       "tolvexGroupId TEXT, tolvexIconUrl TEXT, tolvexGroupType TEXT, "
                       "notifyOnPowerFailure INTEGER NOT NULL, notifyOnPowerRestored INTEGER NOT NULL, "
                       "notifyOnLowBattery INTEGER NOT NULL, notifyOnServerDisconnect INTEGER NOT NULL, "
                       "notifyOnServerReconnect INTEGER NOT NULL, forceShutdownWhenNeeded INTEGER NOT NULL, "
                       "enableHeartbeat INTEGER NOT NULL, heartbeatURL TEXT, "
                       "heartbeatIntervalMinutes INTEGER NOT NULL, preferredServerId TEXT, "
                       "modifiedAt REAL NOT NULL, notifyOnForcedShutdown INTEGER NOT NULL DEFAULT 1, "
                       "minimumSupplies INTEGER NOT NULL DEFAULT 1, alertChannels TEXT)"),
    };
}

// Each definition repeats the one in createStatements(), and the entries for a table keep the
// order of its last columns there. SQLite accepts a NOT NULL column in ALTER TABLE only with a
// default that is not NULL, and existing rows take that default: a server saved before
// batteryLifeMonths existed reads as 48.
const std::vector<AddedColumn>& addedColumns()
{
    // Appended, as ALTER TABLE does: a migrated file and a new one have the same columns.
    static const std::vector<AddedColumn> list = {
        {QStringLiteral("NUTServer"), QStringLiteral("powersThisComputer"),
         QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
        {QStringLiteral("AppSettings"), QStringLiteral("notifyOnForcedShutdown"),
         QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
        {QStringLiteral("NUTServer"), QStringLiteral("tlsMode"), QStringLiteral("TEXT NOT NULL DEFAULT 'Off'")},
        {QStringLiteral("NUTServer"), QStringLiteral("tlsCAFile"), QStringLiteral("TEXT")},
        {QStringLiteral("NUTServer"), QStringLiteral("tlsPinnedSHA256"), QStringLiteral("TEXT")},
        {QStringLiteral("NUTServer"), QStringLiteral("tlsWasOffered"), QStringLiteral("INTEGER NOT NULL DEFAULT 0")},
        {QStringLiteral("NUTServer"), QStringLiteral("kind"), QStringLiteral("TEXT NOT NULL DEFAULT 'nut'")},
        {QStringLiteral("NUTServer"), QStringLiteral("upowerDevice"), QStringLiteral("TEXT")},
        {QStringLiteral("AppSettings"), QStringLiteral("minimumSupplies"),
         QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
        {QStringLiteral("NUTServer"), QStringLiteral("credentialsAccount"), QStringLiteral("TEXT")},
        {QStringLiteral("AppSettings"), QStringLiteral("alertChannels"), QStringLiteral("TEXT")},
        {QStringLiteral("NUTServer"), QStringLiteral("batteryInstalledOn"), QStringLiteral("TEXT")},
        {QStringLiteral("NUTServer"), QStringLiteral("batteryLifeMonths"),
         QStringLiteral("INTEGER NOT NULL DEFAULT 48")},
        {QStringLiteral("NUTServer"), QStringLiteral("batteryReminderOn"), QStringLiteral("TEXT")},
        {QStringLiteral("NUTServer"), QStringLiteral("selfTestSchedule"),
         QStringLiteral("TEXT NOT NULL DEFAULT 'off'")},
        {QStringLiteral("NUTServer"), QStringLiteral("selfTestDay"), QStringLiteral("INTEGER NOT NULL DEFAULT 1")},
        {QStringLiteral("NUTServer"), QStringLiteral("selfTestHour"), QStringLiteral("INTEGER NOT NULL DEFAULT 10")},
        {QStringLiteral("NUTServer"), QStringLiteral("selfTestLastRun"), QStringLiteral("REAL")},
    };
    return list;
}

// The id is not listed, because a record receives it in its constructor and has no setter for it.
// The powersThisComputer column goes through powerValue and setPowerValue, not through the
// setPowersThisComputer that forUPowerDevice calls. The username and password columns remain, and
// clearLegacyCredentials turns them to NULL by emptying the fields.
const std::vector<Column<NUTServer>>& serverColumns()
{
    using S = NUTServer;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Column<S>> list = {
        column("name", &S::name, &S::setName),
        column("host", &S::host, &S::setHost),
        column("port", &S::port, &S::setPort),
        column("upsName", &S::upsName, &S::setUpsName),
        column("username", &S::username, &S::setUsername),
        column("password", &S::password, &S::setPassword),
        column("isEnabled", &S::isEnabled, &S::setIsEnabled),
        column("createdAt", &S::createdAt, &S::setCreatedAt),
        column("modifiedAt", &S::modifiedAt, &S::setModifiedAt),
        column("powersThisComputer", &S::powerValue, &S::setPowerValue),
        column("tlsMode", &S::tlsMode, &S::setTlsMode),
        column("tlsCAFile", &S::tlsCAFile, &S::setTlsCAFile),
        column("tlsPinnedSHA256", &S::tlsPinnedSHA256, &S::setTlsPinnedSHA256),
        column("tlsWasOffered", &S::tlsWasOffered, &S::setTlsWasOffered),
        column("kind", &S::kind, &S::setKind),
        column("upowerDevice", &S::upowerDevice, &S::setUpowerDevice),
        column("credentialsAccount", &S::credentialsAccount, &S::setCredentialsAccount),
        column("batteryInstalledOn", &S::batteryInstalledOn, &S::setBatteryInstalledOn),
        column("batteryLifeMonths", &S::batteryLifeMonths, &S::setBatteryLifeMonths),
        column("batteryReminderOn", &S::batteryReminderOn, &S::setBatteryReminderOn),
        column("selfTestSchedule", &S::selfTestSchedule, &S::setSelfTestSchedule),
        column("selfTestDay", &S::selfTestDay, &S::setSelfTestDay),
        column("selfTestHour", &S::selfTestHour, &S::setSelfTestHour),
        column("selfTestLastRun", &S::selfTestLastRun, &S::setSelfTestLastRun),
    };
    return list;
}

// A condition, operator or action stored with an unknown text makes its write return false, so the
// caller learns that the rule could not be read in full. The thresholds, the script path, the
// message and lastTriggeredAt are the columns here whose table definition permits NULL.
const std::vector<Column<ShutdownRule>>& ruleColumns()
{
    using R = ShutdownRule;
    static const std::vector<Column<R>> list = {
        column("name", &R::name, &R::setName),
        column("isEnabled", &R::isEnabled, &R::setIsEnabled),
        column("conditionType", &R::conditionType, &R::setConditionType),
        column("comparisonOperator", &R::comparisonOperator, &R::setComparisonOperator),
        column("thresholdValue", &R::thresholdValue, &R::setThresholdValue),
        column("secondaryThresholdValue", &R::secondaryThresholdValue, &R::setSecondaryThresholdValue),
        column("action", &R::action, &R::setAction),
        column("delaySeconds", &R::delaySeconds, &R::setDelaySeconds),
        column("scriptPath", &R::scriptPath, &R::setScriptPath),
        column("showNotification", &R::showNotification, &R::setShowNotification),
        column("notificationMessage", &R::notificationMessage, &R::setNotificationMessage),
        column("minimumDuration", &R::minimumDuration, &R::setMinimumDuration),
        column("createdAt", &R::createdAt, &R::setCreatedAt),
        column("modifiedAt", &R::modifiedAt, &R::setModifiedAt),
        column("lastTriggeredAt", &R::lastTriggeredAt, &R::setLastTriggeredAt),
    };
    return list;
}

// The preferredServerId column is plain TEXT with no REFERENCES clause, unlike the rule's server
// column, so deleting a server's row does not clear it. The last three entries come after
// modifiedAt because they were appended, in the same order as in addedColumns().
const std::vector<Column<AppSettings>>& settingsColumns()
{
    using A = AppSettings;
    static const std::vector<Column<A>> list = {
        column("launchAtLogin", &A::launchAtLogin, &A::setLaunchAtLogin),
        column("showStatusChangeNotifications", &A::showStatusChangeNotifications,
               &A::setShowStatusChangeNotifications),
        column("showDockIcon", &A::showDockIcon, &A::setShowDockIcon),
        column("refreshInterval", &A::refreshInterval, &A::setRefreshInterval),
        column("playSoundOnTrigger", &A::playSoundOnTrigger, &A::setPlaySoundOnTrigger),
        column("showBatteryPercentInMenuBar", &A::showBatteryPercentInMenuBar, &A::setShowBatteryPercentInMenuBar),
        column("useColoredMenuBarIcon", &A::useColoredMenuBarIcon, &A::setUseColoredMenuBarIcon),
        column("enableTolvexPush", &A::enableTolvexPush, &A::setEnableTolvexPush),
        column("tolvexToken", &A::tolvexToken, &A::setTolvexToken),
        column("tolvexDeviceId", &A::tolvexDeviceId, &A::setTolvexDeviceId),
        column("tolvexGroupId", &A::tolvexGroupId, &A::setTolvexGroupId),
        column("tolvexIconUrl", &A::tolvexIconUrl, &A::setTolvexIconUrl),
        column("tolvexGroupType", &A::tolvexGroupType, &A::setTolvexGroupType),
        column("notifyOnPowerFailure", &A::notifyOnPowerFailure, &A::setNotifyOnPowerFailure),
        column("notifyOnPowerRestored", &A::notifyOnPowerRestored, &A::setNotifyOnPowerRestored),
        column("notifyOnLowBattery", &A::notifyOnLowBattery, &A::setNotifyOnLowBattery),
        column("notifyOnServerDisconnect", &A::notifyOnServerDisconnect, &A::setNotifyOnServerDisconnect),
        column("notifyOnServerReconnect", &A::notifyOnServerReconnect, &A::setNotifyOnServerReconnect),
        column("forceShutdownWhenNeeded", &A::forceShutdownWhenNeeded, &A::setForceShutdownWhenNeeded),
        column("enableHeartbeat", &A::enableHeartbeat, &A::setEnableHeartbeat),
        column("heartbeatURL", &A::heartbeatURL, &A::setHeartbeatURL),
        column("heartbeatIntervalMinutes", &A::heartbeatIntervalMinutes, &A::setHeartbeatIntervalMinutes),
        column("preferredServerId", &A::preferredServerId, &A::setPreferredServerId),
        column("modifiedAt", &A::modifiedAt, &A::setModifiedAt),
        column("notifyOnForcedShutdown", &A::notifyOnForcedShutdown, &A::setNotifyOnForcedShutdown),
        column("minimumSupplies", &A::minimumSupplies, &A::setMinimumSupplies),
        column("alertChannels", &A::alertChannels, &A::setAlertChannels),
    };
    return list;
}

} // namespace StoreSchema
