#pragma once

#include "ui/settings/SettingsSection.h"

// "Monitoring": how often the servers are polled.
class MonitoringSection : public SettingsSection
{
    Q_OBJECT
public:
    MonitoringSection();
    void readFields(SettingsForms::Fields& fields) const override;
    // After a save: a refused interval is replaced by the stored one and the allowed range is said.
    void showRefusal(bool refused, const QString& storedInterval);

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    QLineEdit* refreshInterval_;
    QLabel* refreshIntervalProblem_;
};
