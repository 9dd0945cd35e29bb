/*
 * Edits the polling interval as one text field. Finished typing is reported with `edited`,
 * readFields hands over the raw text, and showRefusal puts the outcome back into the field and the
 * label under it. No number is parsed or checked here.
 */
#include "ui/settings/MonitoringSection.h"

#include "ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace SettingsParts;

MonitoringSection::MonitoringSection()
    : SettingsSection(QStringLiteral("clock.arrow.circlepath"), QStringLiteral("Monitoring"),
                      QStringLiteral("monitoringBox")),
      refreshInterval_(textField(QStringLiteral("refreshIntervalField"), QStringLiteral("Refresh Interval (seconds)"))),
      refreshIntervalProblem_(resultLabel(QStringLiteral("refreshIntervalProblem")))
{
    refreshInterval_->setMaximumWidth(80);
    content()->addWidget(row({new PlainLabel(QStringLiteral("Refresh Interval:")), refreshInterval_,
                              new PlainLabel(QStringLiteral("seconds"))}));
    content()->addWidget(refreshIntervalProblem_);
    content()->addWidget(note(QStringLiteral("How often to check UPS status (minimum: 5 seconds)")));
    // Saved once the user is done typing: "1" on the way to "10" is not refused.
    connect(refreshInterval_, &QLineEdit::editingFinished, this, &SettingsSection::edited);
}

void MonitoringSection::setFields(const SettingsForms::Fields& fields)
{
    refreshInterval_->setText(fields.refreshInterval);
}

void MonitoringSection::readFields(SettingsForms::Fields& fields) const
{
    fields.refreshInterval = refreshInterval_->text();
}

void MonitoringSection::showRefusal(bool refused, const QString& storedInterval)
{
    // The qualification is needed: inside the class, the member of the same name hides the helper.
    // With "2" typed, "30" stored and `refused` true, the field goes back to "30" and the range
    // appears below it.
    SettingsParts::showRefusal(refreshInterval_, refreshIntervalProblem_, refused, storedInterval,
                               SettingsForms::refreshIntervalRange);
}
