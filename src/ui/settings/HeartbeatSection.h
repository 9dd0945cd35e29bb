#pragma once

#include "ui/settings/SettingsSection.h"

// "Heartbeat Monitoring": the address pinged and how often. The heartbeat restarts on each
// change, so `heartbeatEdited` comes only once the user is done with a field.
class HeartbeatSection : public SettingsSection
{
    Q_OBJECT
public:
    HeartbeatSection();
    void readFields(SettingsForms::Fields& fields) const override;
    // After a save: an interval that was not taken is replaced by the stored one, with the range.
    void showIntervalRefusal(bool refused, const QString& storedInterval);

Q_SIGNALS:
    void heartbeatEdited();

protected:
    void setFields(const SettingsForms::Fields& fields) override;

private:
    void updateDetails();

    QCheckBox* enableHeartbeat_;
    QWidget* details_;
    QLineEdit* url_;
    QLabel* urlProblem_;
    QLineEdit* interval_;
    QLabel* intervalProblem_;
};
