#pragma once

#include "model/Record.h"

#include <algorithm>
#include <optional>
#include <QDateTime>
#include <QUuid>

// What the settings' intervals may be: a refresh from 5 seconds to a day, a heartbeat from a
// minute to a week. A stored value outside is used clamped; timers never see it.
namespace SettingsBounds {
constexpr int minRefreshSeconds = 5;
constexpr int maxRefreshSeconds = 24 * 60 * 60;
constexpr int minHeartbeatMinutes = 1;
// Works out to 10080 minutes, or 604800000 milliseconds, which still fits a 32-bit int.
constexpr int maxHeartbeatMinutes = 7 * 24 * 60;
// Brings a refresh interval into range without changing the record: 2 gives 5, 60 stays 60 and
// 100000 gives 86400.
inline int clampedRefreshSeconds(int seconds)
{
    return seconds < minRefreshSeconds ? minRefreshSeconds : seconds > maxRefreshSeconds ? maxRefreshSeconds : seconds;
}
// Counts in minutes, unlike the refresh: 0 or a negative number gives 1, 30 stays 30 and 20000
// gives 10080.
inline int clampedHeartbeatMinutes(int minutes)
{
    return minutes < minHeartbeatMinutes   ? minHeartbeatMinutes
           : minutes > maxHeartbeatMinutes ? maxHeartbeatMinutes
                                           : minutes;
}
} // namespace SettingsBounds

// The application's settings. One record is in use: the first of an unordered fetch; when there
// is none, `current()` of the store context creates one with these defaults.
class AppSettings : public Record
{
    Q_OBJECT
public:
    AppSettings();
    AppSettings(RestoreTag, QUuid id);

    bool launchAtLogin() const { return launchAtLogin_; }
    void setLaunchAtLogin(const bool& value) { assign(launchAtLogin_, value); }
    bool showStatusChangeNotifications() const { return showStatusChangeNotifications_; }
    void setShowStatusChangeNotifications(const bool& value) { assign(showStatusChangeNotifications_, value); }
    bool showDockIcon() const { return showDockIcon_; }
    void setShowDockIcon(const bool& value) { assign(showDockIcon_, value); }
    int refreshInterval() const { return refreshInterval_; }
    void setRefreshInterval(const int& value) { assign(refreshInterval_, value); }
    bool playSoundOnTrigger() const { return playSoundOnTrigger_; }
    void setPlaySoundOnTrigger(const bool& value) { assign(playSoundOnTrigger_, value); }
    bool showBatteryPercentInMenuBar() const { return showBatteryPercentInMenuBar_; }
    void setShowBatteryPercentInMenuBar(const bool& value) { assign(showBatteryPercentInMenuBar_, value); }
    bool useColoredMenuBarIcon() const { return useColoredMenuBarIcon_; }
    void setUseColoredMenuBarIcon(const bool& value) { assign(useColoredMenuBarIcon_, value); }
    bool enableTolvexPush() const { return enableTolvexPush_; }
    void setEnableTolvexPush(const bool& value) { assign(enableTolvexPush_, value); }
    std::optional<QString> tolvexToken() const { return tolvexToken_; }
    void setTolvexToken(const std::optional<QString>& value) { assign(tolvexToken_, value); }
    std::optional<QString> tolvexDeviceId() const { return tolvexDeviceId_; }
    void setTolvexDeviceId(const std::optional<QString>& value) { assign(tolvexDeviceId_, value); }
    std::optional<QString> tolvexGroupId() const { return tolvexGroupId_; }
    void setTolvexGroupId(const std::optional<QString>& value) { assign(tolvexGroupId_, value); }
    std::optional<QString> tolvexIconUrl() const { return tolvexIconUrl_; }
    void setTolvexIconUrl(const std::optional<QString>& value) { assign(tolvexIconUrl_, value); }
    std::optional<QString> tolvexGroupType() const { return tolvexGroupType_; }
    void setTolvexGroupType(const std::optional<QString>& value) { assign(tolvexGroupType_, value); }
    bool notifyOnPowerFailure() const { return notifyOnPowerFailure_; }
    void setNotifyOnPowerFailure(const bool& value) { assign(notifyOnPowerFailure_, value); }
    bool notifyOnPowerRestored() const { return notifyOnPowerRestored_; }
    void setNotifyOnPowerRestored(const bool& value) { assign(notifyOnPowerRestored_, value); }
    bool notifyOnLowBattery() const { return notifyOnLowBattery_; }
    void setNotifyOnLowBattery(const bool& value) { assign(notifyOnLowBattery_, value); }
    bool notifyOnServerDisconnect() const { return notifyOnServerDisconnect_; }
    void setNotifyOnServerDisconnect(const bool& value) { assign(notifyOnServerDisconnect_, value); }
    bool notifyOnServerReconnect() const { return notifyOnServerReconnect_; }
    void setNotifyOnServerReconnect(const bool& value) { assign(notifyOnServerReconnect_, value); }
    bool notifyOnForcedShutdown() const { return notifyOnForcedShutdown_; }
    void setNotifyOnForcedShutdown(const bool& value) { assign(notifyOnForcedShutdown_, value); }
    bool forceShutdownWhenNeeded() const { return forceShutdownWhenNeeded_; }
    void setForceShutdownWhenNeeded(const bool& value) { assign(forceShutdownWhenNeeded_, value); }
    bool enableHeartbeat() const { return enableHeartbeat_; }
    void setEnableHeartbeat(const bool& value) { assign(enableHeartbeat_, value); }
    std::optional<QString> heartbeatURL() const { return heartbeatURL_; }
    void setHeartbeatURL(const std::optional<QString>& value) { assign(heartbeatURL_, value); }
    int heartbeatIntervalMinutes() const { return heartbeatIntervalMinutes_; }
    void setHeartbeatIntervalMinutes(const int& value) { assign(heartbeatIntervalMinutes_, value); }
    // How many of this computer's power supplies must stay safe (NUT's MINSUPPLIES): a critical
    // UPS shuts the computer down only when the supplies fed by the others fall below it. At
    // least 1 (a stored 0 or less counts as 1: a computer on UPSes is never left to run out).
    int minimumSupplies() const { return minimumSupplies_; }
    void setMinimumSupplies(const int& value) { assign(minimumSupplies_, value); }
    int neededSupplies() const { return std::max(minimumSupplies_, 1); }
    // Where alerts go besides the desktop and the push service: a JSON array of channels
    // (AlertChannel.h); absent when there is none. Their secrets are in the keyring.
    std::optional<QString> alertChannels() const { return alertChannels_; }
    void setAlertChannels(const std::optional<QString>& value) { assign(alertChannels_, value); }
    std::optional<QUuid> preferredServerId() const { return preferredServerId_; }
    void setPreferredServerId(const std::optional<QUuid>& value) { assign(preferredServerId_, value); }
    QDateTime modifiedAt() const { return modifiedAt_; }
    void setModifiedAt(const QDateTime& value) { assign(modifiedAt_, value); }

private:
    bool launchAtLogin_ = false;
    bool showStatusChangeNotifications_ = true;
    bool showDockIcon_ = true; // windows in the task bar, where a user looks for them
    int refreshInterval_ = 5;
    bool playSoundOnTrigger_ = true;
    bool showBatteryPercentInMenuBar_ = true;
    bool useColoredMenuBarIcon_ = true;
    bool enableTolvexPush_ = false;
    std::optional<QString> tolvexToken_;
    std::optional<QString> tolvexDeviceId_;
    std::optional<QString> tolvexGroupId_;
    std::optional<QString> tolvexIconUrl_;
    std::optional<QString> tolvexGroupType_;
    bool notifyOnPowerFailure_ = true;
    bool notifyOnPowerRestored_ = true;
    bool notifyOnLowBattery_ = true;
    bool notifyOnServerDisconnect_ = true;
    bool notifyOnServerReconnect_ = true;
    bool notifyOnForcedShutdown_ = true;
    bool forceShutdownWhenNeeded_ = true;
    bool enableHeartbeat_ = false;
    std::optional<QString> heartbeatURL_;
    int heartbeatIntervalMinutes_ = 5;
    int minimumSupplies_ = 1;
    std::optional<QString> alertChannels_;
    std::optional<QUuid> preferredServerId_;
    // Null until set, so check isValid() before showing or comparing it.
    QDateTime modifiedAt_;
};
