#pragma once

#include "ui/SettingsForms.h"

#include <functional>
#include <QCoroTask>
#include <QWidget>

class AppSettings;
class Clock;
class DebugLogManager;
class HeartbeatManager;
class LoginItem;
class ModelContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class ShutdownManager;
class TolvexPushManager;

// "Settings": edits the one settings record and carries the actions that belong with it. Every
// change is saved at once; the record is read again each time the window is shown.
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
    };

    explicit SettingsView(Services services, QWidget* parent = nullptr);
    ~SettingsView() override;

    // Tests answer the save dialog of "Save Report…" instead of a person: the chosen path, or
    // nothing.
    void setReportFileChooser(std::function<QString()> chooser) { chooseReportFile_ = std::move(chooser); }

    void loadSettings();
    void saveSettings();
    void resetAllSettings();
    QCoro::Task<void> sendTestNotification();
    QCoro::Task<void> submitDebugInfo();
    QCoro::Task<void> saveReport();

    const SettingsForms::Fields& fields() const { return fields_; }
    bool isTestingNotification() const { return isTestingNotification_; }
    bool isSubmittingDebug() const { return isSubmittingDebug_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* generalBox();
    QWidget* menuBarBox();
    QWidget* notificationsBox();
    QWidget* monitoringBox();
    QWidget* pushBox();
    QWidget* shutdownRulesBox();
    QWidget* heartbeatBox();
    QWidget* powerControlBox();
    QWidget* aboutBox();
    QWidget* advancedBox();

    AppSettings* record() const;
    // Window fields -> widgets, without the widgets saving what they are given.
    void showFields();
    // Widgets -> window fields.
    void readFields();
    void applyHeartbeatSettings();
    void setTestNotificationResult(const std::optional<SettingsForms::ResultText>& result);
    void setDebugSubmitResult(const std::optional<SettingsForms::ResultText>& result);
    void updateProgress();
    void updateSubmitButton();
    void updateVisibility();

    Services services_;
    SettingsForms::Fields fields_;
    bool isTestingNotification_ = false;
    bool isSubmittingDebug_ = false;
    // Each submission's clearing of the form belongs to it; a newer one cancels it.
    int submission_ = 0;
    std::function<QString()> chooseReportFile_;

    QCheckBox* launchAtLogin_;
    QCheckBox* showDockIcon_;
    QCheckBox* statusNotifications_;
    QCheckBox* playSound_;
    QLineEdit* refreshInterval_;
    QCheckBox* enablePush_;
    QWidget* pushDetails_;
    QLineEdit* token_;
    QToolButton* showToken_;
    QLineEdit* target_;
    QLineEdit* iconUrl_;
    QLineEdit* groupType_;
    QCheckBox* notifyPowerFailure_;
    QCheckBox* notifyPowerRestored_;
    QCheckBox* notifyLowBattery_;
    QCheckBox* notifyDisconnect_;
    QCheckBox* notifyReconnect_;
    QPushButton* sendTest_;
    QProgressBar* testProgress_;
    QLabel* testResult_;
    QCheckBox* enableHeartbeat_;
    QWidget* heartbeatDetails_;
    QLineEdit* heartbeatUrl_;
    QLineEdit* heartbeatInterval_;
    QLabel* heartbeatUrlProblem_;
    QLabel* refreshIntervalProblem_;
    QLabel* heartbeatIntervalProblem_;
    QLineEdit* debugEmail_;
    QPlainTextEdit* debugConcern_;
    QPushButton* submitDebug_;
    QPushButton* saveReport_;
    QProgressBar* submitProgress_;
    QLabel* debugResult_;
};
