#pragma once

#include "ui/settings/SettingsSection.h"

#include <functional>

class QSpinBox;

// "Shutdown Rules": the shutdown that needs no rule (a critical UPS that powers this computer,
// and how many power supplies must stay safe), what the rules do, and the way to their window.
class ShutdownRulesSection : public SettingsSection
{
    Q_OBJECT
public:
    explicit ShutdownRulesSection(std::function<void(const QString& identifier)> openWindow);
    void readFields(SettingsForms::Fields& fields) const override;

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    QCheckBox* forceShutdown_;
    QSpinBox* minimumSupplies_;
};
