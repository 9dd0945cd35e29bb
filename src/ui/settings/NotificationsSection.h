#pragma once

#include "ui/settings/SettingsSection.h"

// "Notifications": desktop notifications of status changes and the sound of a triggered rule.
class NotificationsSection : public SettingsSection
{
    Q_OBJECT
public:
    NotificationsSection();
    void readFields(SettingsForms::Fields& fields) const override;

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    QCheckBox* statusNotifications_;
    QCheckBox* playSound_;
};
