#pragma once

#include "ui/settings/SettingsSection.h"

#include <QCoroTask>

class QPushButton;
class QToolButton;
class TolvexPushManager;

// "Push Notifications": where to push (token and target), which events are pushed, and a
// test notification sent with what the fields hold now.
class PushSection : public SettingsSection
{
    Q_OBJECT
public:
    explicit PushSection(TolvexPushManager& push);
    void readFields(SettingsForms::Fields& fields) const override;

    QCoro::Task<void> sendTestNotification();
    bool isTestingNotification() const { return isTesting_; }

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    QWidget* aboutService();
    void setTesting(bool testing);

    TolvexPushManager& push_;
    bool isTesting_ = false;
    QCheckBox* enablePush_;
    QWidget* details_;
    QLineEdit* token_;
    QLineEdit* target_;
    QLineEdit* iconUrl_;
    QLineEdit* groupType_;
    QCheckBox* notifyPowerFailure_;
    QCheckBox* notifyPowerRestored_;
    QCheckBox* notifyLowBattery_;
    QCheckBox* notifyDisconnect_;
    QCheckBox* notifyReconnect_;
    QCheckBox* notifyForcedShutdown_;
    QPushButton* sendTest_;
    QProgressBar* testProgress_;
    QLabel* testResult_;
};
