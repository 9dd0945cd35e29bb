#pragma once

#include "ui/settings/SettingsSection.h"

#include <functional>

class LoginItem;

// "General": launch at login and the task-bar entry, each applied as it is toggled.
class GeneralSection : public SettingsSection
{
    Q_OBJECT
public:
    GeneralSection(LoginItem& launchAtLogin, std::function<void(bool show)> setShowInTaskBar);
    void readFields(SettingsForms::Fields& fields) const override;

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    QCheckBox* launchAtLogin_;
    QCheckBox* showDockIcon_;
};
