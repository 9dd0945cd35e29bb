/*
 * Offers two check boxes, for status notifications and for the rule sound, and copies them to and
 * from the settings fields. Toggling one does nothing here but emit `edited`; the new values are
 * then there to be read through readFields.
 */
#include "ui/settings/NotificationsSection.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace SettingsParts;

NotificationsSection::NotificationsSection()
    : SettingsSection(QStringLiteral("bell.fill"), QStringLiteral("Notifications"), QStringLiteral("notificationsBox")),
      statusNotifications_(
          toggle(QStringLiteral("Status Change Notifications"), QStringLiteral("statusNotificationsToggle"))),
      playSound_(toggle(QStringLiteral("Play Sound on Rule Trigger"), QStringLiteral("playSoundToggle")))
{
    content()->addWidget(statusNotifications_);
    content()->addWidget(playSound_);
    content()->addWidget(note(QStringLiteral("Get notified when UPS status changes or rules are triggered")));
    // The signal is forwarded to `edited` without the new state, so a receiver cannot tell which
    // box changed and has to read the whole section.
    for (QCheckBox* box : {statusNotifications_, playSound_}) {
        connect(box, &QCheckBox::toggled, this, &SettingsSection::edited);
    }
}

void NotificationsSection::setFields(const SettingsForms::Fields& fields)
{
    statusNotifications_->setChecked(fields.showStatusChangeNotifications);
    playSound_->setChecked(fields.playSoundOnTrigger);
}

void NotificationsSection::readFields(SettingsForms::Fields& fields) const
{
    fields.showStatusChangeNotifications = statusNotifications_->isChecked();
    fields.playSoundOnTrigger = playSound_->isChecked();
}
