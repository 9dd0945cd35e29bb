/*
 * Builds a checkbox over a details panel that holds an address and an interval, and keeps the
 * panel and its address warning in step with them. User changes leave as heartbeatEdited, not
 * edited(), and carry no value: readFields hands out the current contents. Both texts go out as
 * typed, so a bad interval is answered afterwards through showIntervalRefusal, while a bad address
 * is flagged here by updateDetails.
 */
#include "ui/settings/HeartbeatSection.h"

#include "services/HeartbeatManager.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HeartbeatSection)
};
} // namespace

using namespace SettingsParts;

HeartbeatSection::HeartbeatSection()
    : SettingsSection(QStringLiteral("waveform.path.ecg"), Text::tr("Heartbeat Monitoring"),
                      QStringLiteral("heartbeatBox"))
{
    enableHeartbeat_ = toggle(Text::tr("Enable Heartbeat Monitoring"), QStringLiteral("enableHeartbeatToggle"));
    content()->addWidget(enableHeartbeat_);
    content()->addWidget(note(Text::tr("Send periodic HTTP GET requests to a URL for health monitoring (e.g., "
                                       "status.example.com, uptime monitoring services)")));
    details_ = new QWidget;
    details_->setObjectName(QStringLiteral("heartbeatDetails"));
    auto* details = new QVBoxLayout(details_);
    details->setContentsMargins(0, 4, 0, 0);
    details->addWidget(subheading(Text::tr("Configuration")));
    url_ = textField(QStringLiteral("heartbeatUrlField"), Text::tr("Heartbeat URL"), Text::tr("Heartbeat URL"));
    details->addWidget(url_);
    urlProblem_ = resultLabel(QStringLiteral("heartbeatUrlProblem"));
    details->addWidget(urlProblem_);
    interval_ = textField(QStringLiteral("heartbeatIntervalField"), Text::tr("Heartbeat Interval (minutes)"));
    interval_->setMaximumWidth(80);
    details->addWidget(row({new PlainLabel(Text::tr("Interval")), interval_, new PlainLabel(Text::tr("minutes"))}));
    intervalProblem_ = resultLabel(QStringLiteral("heartbeatIntervalProblem"));
    details->addWidget(intervalProblem_);
    content()->addWidget(details_);

    connect(enableHeartbeat_, &QCheckBox::toggled, this, [this] {
        Q_EMIT heartbeatEdited();
        updateDetails();
    });
    // Only once the user is done typing the address.
    connect(url_, &QLineEdit::editingFinished, this, [this] {
        Q_EMIT heartbeatEdited();
        updateDetails();
    });
    // The interval affects neither the panel nor the address warning, so its signal is forwarded
    // without updateDetails.
    connect(interval_, &QLineEdit::editingFinished, this, &HeartbeatSection::heartbeatEdited);
    // Brings the panel in line with the checkbox before any fields have been shown.
    updateDetails();
}

void HeartbeatSection::setFields(const SettingsForms::Fields& fields)
{
    enableHeartbeat_->setChecked(fields.enableHeartbeat);
    url_->setText(fields.heartbeatURL);
    interval_->setText(fields.heartbeatIntervalMinutes);
    // setText does not emit editingFinished, and toggled is not emitted for an unchanged value, so
    // the handlers cannot be relied on to refresh the panel and the warning.
    updateDetails();
}

void HeartbeatSection::readFields(SettingsForms::Fields& fields) const
{
    fields.enableHeartbeat = enableHeartbeat_->isChecked();
    fields.heartbeatURL = url_->text();
    fields.heartbeatIntervalMinutes = interval_->text();
}

void HeartbeatSection::showIntervalRefusal(bool refused, const QString& storedInterval)
{
    showRefusal(interval_, intervalProblem_, refused, storedInterval, SettingsForms::heartbeatIntervalRange);
}

void HeartbeatSection::updateDetails()
{
    details_->setVisible(enableHeartbeat_->isChecked());
    // An address the heartbeat cannot use is said here, not only in the log.
    const QString url = url_->text();
    // An empty address counts as not filled in yet and gets no warning; only a non-empty one that
    // isUsableUrl rejects does. The rejected text stays in the field and is still handed out by
    // readFields.
    const bool unusable = !url.isEmpty() && !HeartbeatManager::isUsableUrl(url);
    showResult(urlProblem_, unusable ? std::optional(SettingsForms::ResultText::failure(
                                           Text::tr("✗ Not an http or https address: no heartbeat is sent")))
                                     : std::nullopt);
}
