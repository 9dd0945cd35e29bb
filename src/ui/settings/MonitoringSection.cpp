/*
 * A single text field for the polling interval. The constructor forwards the end of typing as
 * edited(), readFields gives out the raw text, and showRefusal puts the stored value back when
 * that text was not accepted, so no number is parsed or range-checked here.
 */
#include "ui/settings/MonitoringSection.h"

#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MonitoringSection)
};
} // namespace

using namespace SettingsParts;

MonitoringSection::MonitoringSection()
    : SettingsSection(QStringLiteral("clock.arrow.circlepath"), Text::tr("Monitoring"),
                      QStringLiteral("monitoringBox")),
      refreshInterval_(textField(QStringLiteral("refreshIntervalField"), Text::tr("Refresh Interval (seconds)"))),
      refreshIntervalProblem_(resultLabel(QStringLiteral("refreshIntervalProblem")))
{
    refreshInterval_->setMaximumWidth(80);
    content()->addWidget(
        row({new PlainLabel(Text::tr("Refresh Interval:")), refreshInterval_, new PlainLabel(Text::tr("seconds"))}));
    content()->addWidget(refreshIntervalProblem_);
    content()->addWidget(note(Text::tr("How often to check UPS status (minimum: 5 seconds)")));
    // Saved once the user is done typing: "1" on the way to "10" is not refused.
    connect(refreshInterval_, &QLineEdit::editingFinished, this, &SettingsSection::edited);
}

void MonitoringSection::setFields(const SettingsForms::Fields& fields)
{
    refreshInterval_->setText(fields.refreshInterval);
}

void MonitoringSection::readFields(SettingsForms::Fields& fields) const
{
    // Taken as typed: an empty or non-numeric text goes into the record unchanged.
    fields.refreshInterval = refreshInterval_->text();
}

void MonitoringSection::showRefusal(bool refused, const QString& storedInterval)
{
    // The qualification is needed: inside the class the two-parameter member of the same name
    // hides the helper, and an unqualified call would not compile.
    SettingsParts::showRefusal(refreshInterval_, refreshIntervalProblem_, refused, storedInterval,
                               SettingsForms::refreshIntervalRange);
}
