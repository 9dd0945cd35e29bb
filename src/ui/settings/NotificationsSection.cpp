/*
 * Two checkboxes with no effect of their own: a toggle only emits edited(), readFields gives the
 * current values out and setFields puts stored ones in.
 */
#include "ui/settings/NotificationsSection.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(NotificationsSection)
};
} // namespace

using namespace SettingsParts;

NotificationsSection::NotificationsSection()
    : SettingsSection(QStringLiteral("bell.fill"), Text::tr("Notifications"), QStringLiteral("notificationsBox")),
      statusNotifications_(
          toggle(Text::tr("Status Change Notifications"), QStringLiteral("statusNotificationsToggle"))),
      playSound_(toggle(Text::tr("Play Sound on Rule Trigger"), QStringLiteral("playSoundToggle")))
{
    content()->addWidget(statusNotifications_);
    content()->addWidget(playSound_);
    content()->addWidget(note(Text::tr("Get notified when UPS status changes or rules are triggered")));
    // The signal's bool is dropped because edited() takes no argument; the new state is fetched
    // with readFields, which already sees it when toggled arrives.
    for (QCheckBox* box : {statusNotifications_, playSound_}) {
        connect(box, &QCheckBox::toggled, this, &SettingsSection::edited);
    }
}

void NotificationsSection::setFields(const SettingsForms::Fields& fields)
{
    // setChecked emits toggled on a change, so fields are meant to come in through showFields,
    // which keeps that from being announced as an edit.
    statusNotifications_->setChecked(fields.showStatusChangeNotifications);
    playSound_->setChecked(fields.playSoundOnTrigger);
}

void NotificationsSection::readFields(SettingsForms::Fields& fields) const
{
    fields.showStatusChangeNotifications = statusNotifications_->isChecked();
    fields.playSoundOnTrigger = playSound_->isChecked();
}
