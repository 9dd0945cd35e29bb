#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

class AppSettings;

// The settings window's logic without widgets: the fields it edits, how they are read from and
// written to the settings record, and the rules of its buttons.
namespace SettingsForms {

// One editable field per setting, as the window holds them.
struct Fields
{
    bool launchAtLogin = false;
    bool showStatusChangeNotifications = true;
    bool showDockIcon = false;
    QString refreshInterval;
    bool playSoundOnTrigger = true;
    bool enableTolvexPush = false;
    QString tolvexToken;
    QString tolvexTargetId;
    QString tolvexIconUrl;
    QString tolvexGroupType;
    bool notifyOnPowerFailure = true;
    bool notifyOnPowerRestored = true;
    bool notifyOnLowBattery = true;
    bool notifyOnServerDisconnect = true;
    bool notifyOnServerReconnect = true;
    bool notifyOnForcedShutdown = true;
    bool forceShutdownWhenNeeded = true;
    int minimumSupplies = 1;
    bool enableHeartbeat = false;
    QString heartbeatURL;
    QString heartbeatIntervalMinutes;
};

// The record's values as the window shows them: integers as decimal text, absent texts empty, the
// target from the device ID, else the group ID.
Fields fieldsFrom(const AppSettings& record);

// What a save did beyond copying the fields.
struct SaveOutcome
{
    // The refresh interval was not a whole number from 5 to 86400: the stored value is shown again.
    bool refreshIntervalRefused = false;
    // The heartbeat interval was not a whole number from 1 to 10080: the stored value stays.
    bool heartbeatIntervalIgnored = false;
};

// What the window says under an interval it refused.
inline const QString refreshIntervalRange = QStringLiteral("Enter a whole number of seconds from 5 to 86400 (1 day).");
inline const QString heartbeatIntervalRange =
    QStringLiteral("Enter a whole number of minutes from 1 to 10080 (1 week).");

// Copies the fields into the record and sets its modification time; `fields.refreshInterval` gets
// the stored value back when it was refused. Empty texts are stored as absent; the target goes to
// the device ID and the group ID is cleared.
SaveOutcome applyFields(Fields& fields, AppSettings& record, const QDateTime& now);

// "Reset All Settings": the general settings back to their defaults. Push and heartbeat settings
// stay as they are.
void resetGeneralSettings(AppSettings& record, const QDateTime& now);

// A decimal integer with an optional leading sign ("+10", "-3"), nothing else.
std::optional<int> parseWholeNumber(const QString& text);

// The whole text is an e-mail address of the form name@domain.tld.
bool isValidEmail(const QString& email);
// "Submit Debug Log" is enabled: not submitting, a valid address, and a concern that is more than
// spaces and line breaks.
bool canSubmitDebugLog(const QString& email, const QString& concern, bool isSubmitting);
// A result line under a button, and whether it reports success (green) or a failure (red); a step
// still under way counts as no failure.
struct ResultText
{
    QString text;
    bool ok = false;
    static ResultText success(const QString& text) { return {text, true}; }
    static ResultText failure(const QString& text) { return {text, false}; }
};

// The test notification's group type and icon: the user's, or these defaults when left empty.
inline const QString testGroupType = QStringLiteral("orvik-test");
QString testNotificationIconUrl(const QString& userIconUrl, const QString& serviceBaseUrl);

} // namespace SettingsForms
