#pragma once

#include "services/AlertSender.h"
#include "ui/SettingsForms.h"

#include <functional>
#include <QCoroTask>
#include <QWidget>

class AdvancedSection;
class AppSettings;
class Clock;
class DebugLogManager;
class HeartbeatManager;
class HeartbeatSection;
class KeychainManager;
class LoginItem;
class ModelContext;
class MonitoringSection;
class PushSection;
class SettingsSection;
class ShutdownManager;
class TolvexPushManager;

// "Settings": edits the one settings record and carries the actions that belong with it, one
// section per group box. Every change is saved at once; the record is read again each time the
// window is shown.
class SettingsView : public QWidget
{
    Q_OBJECT
public:
    struct Services
    {
        ModelContext& context;
        TolvexPushManager& push;
        HeartbeatManager& heartbeat;
        ShutdownManager& shutdownManager;
        DebugLogManager& debugLog;
        LoginItem& launchAtLogin;
        Clock& clock;
        // The application's side: the task-bar policy, the monitor's refresh interval and the
        // window routing.
        std::function<void(bool showDockIcon)> setShowDockIcon;
        std::function<void(int seconds)> refreshIntervalSaved;
        std::function<void(const QString& identifier)> openWindow;
        // "Forget All Orvik Data...": the application asks and forgets.
        std::function<void()> forgetAllData = {};
        // The alert channels: their secrets' keyring and a test through one; without a keyring
        // the section is not shown.
        KeychainManager* keychain = nullptr;
        std::function<QCoro::Task<AlertAnswer>(AlertChannel, AlertChannelSecret)> testChannel = {};
    };

    explicit SettingsView(Services services, QWidget* parent = nullptr);
    ~SettingsView() override;

    // Tests answer the save dialog of "Save Report…" instead of a person: the chosen path, or
    // nothing.
    void setReportFileChooser(std::function<QString()> chooser);

    void loadSettings();
    void saveSettings();
    void resetAllSettings();
    QCoro::Task<void> sendTestNotification();
    QCoro::Task<void> submitDebugInfo();
    QCoro::Task<void> saveReport();

    const SettingsForms::Fields& fields() const { return fields_; }
    bool isTestingNotification() const;
    bool isSubmittingDebug() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    AppSettings* record() const;
    // Window fields -> sections, without the sections saving what they are given.
    void showFields();
    // Sections -> window fields.
    void readFields();
    void applyHeartbeatSettings();

    Services services_;
    SettingsForms::Fields fields_;
    QList<SettingsSection*> sections_;
    MonitoringSection* monitoring_;
    PushSection* push_;
    HeartbeatSection* heartbeat_;
    AdvancedSection* advanced_;
};
