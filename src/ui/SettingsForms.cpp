/*
 * Translates between the settings record and the plain texts and switches that a settings window
 * edits, and checks what was typed. fieldsFrom and applyFields are the two directions: an absent
 * optional text becomes an empty field, and an empty field becomes absent again, so a round trip
 * does not store empty strings. Intervals travel as text and reach the record only after
 * parseWholeNumber and a range test. The functions work on what they are passed, including the
 * current time, and leave writing to storage to the caller.
 */
#include "ui/SettingsForms.h"

#include "model/AppSettings.h"

#include <algorithm>
#include <QRegularExpression>

namespace SettingsForms {

namespace {

// Null and empty strings both count as empty here. A text of spaces alone is not empty and is
// stored as typed.
std::optional<QString> absentWhenEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

Fields fieldsFrom(const AppSettings& record)
{
    Fields fields;
    fields.launchAtLogin = record.launchAtLogin();
    fields.showStatusChangeNotifications = record.showStatusChangeNotifications();
    fields.showDockIcon = record.showDockIcon();
    fields.refreshInterval = QString::number(record.refreshInterval());
    fields.playSoundOnTrigger = record.playSoundOnTrigger();
    fields.enableTolvexPush = record.enableTolvexPush();
    fields.tolvexToken = record.tolvexToken().value_or(QString());
    // A device ID that is present wins even when a group ID is stored too. With no device ID and
    // group "g1", the field shows "g1".
    fields.tolvexTargetId = record.tolvexDeviceId().value_or(record.tolvexGroupId().value_or(QString()));
    fields.tolvexIconUrl = record.tolvexIconUrl().value_or(QString());
    fields.tolvexGroupType = record.tolvexGroupType().value_or(QString());
    fields.notifyOnPowerFailure = record.notifyOnPowerFailure();
    fields.notifyOnPowerRestored = record.notifyOnPowerRestored();
    fields.notifyOnLowBattery = record.notifyOnLowBattery();
    fields.notifyOnServerDisconnect = record.notifyOnServerDisconnect();
    fields.notifyOnServerReconnect = record.notifyOnServerReconnect();
    fields.notifyOnForcedShutdown = record.notifyOnForcedShutdown();
    fields.forceShutdownWhenNeeded = record.forceShutdownWhenNeeded();
    // Read through neededSupplies(), but applyFields writes it back with setMinimumSupplies, so a
    // save stores the number that was shown.
    fields.minimumSupplies = record.neededSupplies();
    fields.enableHeartbeat = record.enableHeartbeat();
    fields.heartbeatURL = record.heartbeatURL().value_or(QString());
    fields.heartbeatIntervalMinutes = QString::number(record.heartbeatIntervalMinutes());
    return fields;
}

SaveOutcome applyFields(Fields& fields, AppSettings& record, const QDateTime& now)
{
    SaveOutcome outcome;
    using namespace SettingsBounds;
    // The parse result must be tested before it is dereferenced, and the range test comes last.
    // "90000" parses but lies above 86400, so it takes the same path as "abc": the stored number
    // goes back into the field and the remaining settings are still saved.
    if (const std::optional<int> seconds = parseWholeNumber(fields.refreshInterval);
        seconds && *seconds >= minRefreshSeconds && *seconds <= maxRefreshSeconds) {
        record.setRefreshInterval(*seconds);
    } else {
        fields.refreshInterval = QString::number(record.refreshInterval());
        outcome.refreshIntervalRefused = true;
    }
    record.setLaunchAtLogin(fields.launchAtLogin);
    record.setShowStatusChangeNotifications(fields.showStatusChangeNotifications);
    record.setShowDockIcon(fields.showDockIcon);
    record.setPlaySoundOnTrigger(fields.playSoundOnTrigger);
    record.setEnableTolvexPush(fields.enableTolvexPush);
    record.setNotifyOnPowerFailure(fields.notifyOnPowerFailure);
    record.setNotifyOnPowerRestored(fields.notifyOnPowerRestored);
    record.setNotifyOnLowBattery(fields.notifyOnLowBattery);
    record.setNotifyOnServerDisconnect(fields.notifyOnServerDisconnect);
    record.setNotifyOnServerReconnect(fields.notifyOnServerReconnect);
    record.setNotifyOnForcedShutdown(fields.notifyOnForcedShutdown);
    record.setForceShutdownWhenNeeded(fields.forceShutdownWhenNeeded);
    // The field is a plain int that could hold 0 or less. The lower bound turns 0 or -2 into 1,
    // while 3 stays 3.
    record.setMinimumSupplies(std::max(fields.minimumSupplies, 1));
    record.setEnableHeartbeat(fields.enableHeartbeat);

    record.setTolvexToken(absentWhenEmpty(fields.tolvexToken));
    record.setTolvexIconUrl(absentWhenEmpty(fields.tolvexIconUrl));
    record.setTolvexGroupType(absentWhenEmpty(fields.tolvexGroupType));
    record.setHeartbeatURL(absentWhenEmpty(fields.heartbeatURL));
    record.setTolvexDeviceId(absentWhenEmpty(fields.tolvexTargetId));
    // Clearing the group ID keeps a single target in the record. A target that fieldsFrom took
    // from the group ID therefore moves to the device ID with the first save.
    record.setTolvexGroupId(std::nullopt);

    // Unlike the refresh interval, a refused text stays in the fields, so callers that need the
    // valid number must take it from the record. "0" leaves a stored 5 in place and only sets the
    // flag.
    if (const std::optional<int> minutes = parseWholeNumber(fields.heartbeatIntervalMinutes);
        minutes && *minutes >= minHeartbeatMinutes && *minutes <= maxHeartbeatMinutes) {
        record.setHeartbeatIntervalMinutes(*minutes);
    } else {
        outcome.heartbeatIntervalIgnored = true;
    }
    // Stamped on every call, also when an interval was refused or no value differs from before.
    record.setModifiedAt(now);
    return outcome;
}

void resetGeneralSettings(AppSettings& record, const QDateTime& now)
{
    // A freshly constructed record supplies the defaults, so they are defined in one place and a
    // changed default takes effect here without an edit. Settings not copied below, the notifyOn
    // switches among them, keep their values.
    const AppSettings defaults;
    record.setLaunchAtLogin(defaults.launchAtLogin());
    record.setShowStatusChangeNotifications(defaults.showStatusChangeNotifications());
    record.setShowDockIcon(defaults.showDockIcon());
    record.setRefreshInterval(defaults.refreshInterval());
    record.setPlaySoundOnTrigger(defaults.playSoundOnTrigger());
    // These two menu bar settings have no counterpart in Fields, so applyFields never writes them.
    record.setShowBatteryPercentInMenuBar(defaults.showBatteryPercentInMenuBar());
    record.setUseColoredMenuBarIcon(defaults.useColoredMenuBarIcon());
    record.setForceShutdownWhenNeeded(defaults.forceShutdownWhenNeeded());
    record.setMinimumSupplies(defaults.minimumSupplies());
    record.setModifiedAt(now);
}

std::optional<int> parseWholeNumber(const QString& text)
{
    // The pattern runs first because toInt is more lenient: it would accept " 12" with its leading
    // space. Being static, the expression is built once and reused.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    // A text of digits can still be too large for an int. "3000000000" passes the pattern, toInt
    // reports failure through ok, and the caller gets no value instead of 0.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool isValidEmail(const QString& email)
{
    // Anchoring makes the pattern cover the entire text; otherwise an address inside a longer
    // sentence would match. Spaces are in none of the character sets, so an address with a
    // trailing space fails, as does one whose last part has a single letter.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}")));
    return pattern.match(email).hasMatch();
}

bool canSubmitDebugLog(const QString& email, const QString& concern, bool isSubmitting)
{
    return !isSubmitting && isValidEmail(email) && !concern.trimmed().isEmpty();
}

QString testNotificationIconUrl(const QString& userIconUrl, const QString& serviceBaseUrl)
{
    // The slash is added here, so serviceBaseUrl should come without one at its end.
    return userIconUrl.isEmpty() ? serviceBaseUrl + QStringLiteral("/icon.png") : userIconUrl;
}

} // namespace SettingsForms
