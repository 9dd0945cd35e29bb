/*
 * Builds the form section for a UPS battery's date, replacement age and self-test schedule, and
 * copies the choices into a server's settings. The constructor fills the widgets from a server, or
 * from defaults when there is none. After that the widgets alone hold the edits, and nothing
 * reaches a server until store() is called. Toggling the date box or changing the schedule runs
 * updateEnabled(), which greys out the fields that don't apply.
 */
#include "ui/BatteryCareFields.h"

#include "model/NUTServer.h"
#include "services/BatteryCare.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatteryCareFields)
};
} // namespace

// `server` may be null: the form then starts with no known date, 48 months (shown as 4 years),
// self-test off, day 1 and hour 10. The pointer is only read here and not kept.
BatteryCareFields::BatteryCareFields(const NUTServer* server, QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("batteryCareSection"));
    setTitle(Text::tr("Battery Care"));
    setAccessibleName(Text::tr("Battery Care"));
    // Widgets below are created without a parent; adding them to this layout, directly or through
    // a row, makes the group box their owner.
    auto* form = new QFormLayout(this);

    knownDate_ = new QCheckBox(Text::tr("Put in on"));
    knownDate_->setObjectName(QStringLiteral("batteryDateKnown"));
    installedOn_ = new QDateEdit;
    installedOn_->setObjectName(QStringLiteral("batteryInstalledOnField"));
    installedOn_->setAccessibleName(Text::tr("Battery put in on"));
    installedOn_->setCalendarPopup(true);
    installedOn_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Set before the date is filled in, so a stored date in the future is shown as today.
    installedOn_->setMaximumDate(QDate::currentDate());
    const std::optional<QString> stored = server ? server->batteryInstalledOn() : std::nullopt;
    knownDate_->setChecked(stored.has_value());
    installedOn_->setDate(stored ? QDate::fromString(*stored, Qt::ISODate) : QDate::currentDate());
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(knownDate_);
    dateRow->addWidget(installedOn_);
    dateRow->addStretch();
    form->addRow(Text::tr("Battery"), dateRow);
    auto* dateNote = new PlainLabel(Text::tr("Unchecked: the date the UPS reports (battery.date, else "
                                             "battery.mfr.date). \"I Replaced the Battery\" on the status card "
                                             "sets today."));
    dateNote->setWordWrap(true);
    makeSecondary(dateNote, 0.85);
    form->addRow(QString(), dateNote);

    lifeYears_ = new QSpinBox;
    lifeYears_->setObjectName(QStringLiteral("batteryLifeField"));
    lifeYears_->setAccessibleName(Text::tr("Replace after (years)"));
    lifeYears_->setRange(1, 10);
    lifeYears_->setSuffix(Text::tr(" years"));
    // Whole years only, rounded down: 48 months show as 4, 30 as 2, and 6 would give 0, which is
    // raised to 1.
    lifeYears_->setValue(std::max(1, (server ? server->batteryLifeMonths() : 48) / 12));
    form->addRow(Text::tr("Replace after"), lifeYears_);

    schedule_ = new QComboBox;
    schedule_->setObjectName(QStringLiteral("selfTestScheduleField"));
    schedule_->setAccessibleName(Text::tr("Battery self-test"));
    schedule_->addItem(Text::tr("Off"), QStringLiteral("off"));
    schedule_->addItem(Text::tr("Monthly"), QStringLiteral("monthly"));
    schedule_->addItem(Text::tr("Quarterly (Jan, Apr, Jul, Oct)"), QStringLiteral("quarterly"));
    // findData() gives -1 for a schedule that isn't in the list; the lower bound of 0 turns that
    // into Off.
    schedule_->setCurrentIndex(std::max(0, schedule_->findData(server ? server->selfTestSchedule() : QString("off"))));
    day_ = new QSpinBox;
    day_->setObjectName(QStringLiteral("selfTestDayField"));
    day_->setAccessibleName(Text::tr("Day of the month"));
    // Stops at 28 so that the chosen day exists in every month, February included.
    day_->setRange(1, 28);
    day_->setPrefix(Text::tr("day "));
    day_->setValue(server ? server->selfTestDay() : 1);
    hour_ = new QSpinBox;
    hour_->setObjectName(QStringLiteral("selfTestHourField"));
    hour_->setAccessibleName(Text::tr("Hour"));
    hour_->setRange(0, 23);
    hour_->setSuffix(QStringLiteral(":00"));
    hour_->setValue(server ? server->selfTestHour() : 10);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(schedule_);
    testRow->addWidget(day_);
    testRow->addWidget(hour_);
    testRow->addStretch();
    form->addRow(Text::tr("Self-test"), testRow);
    auto* testNote = new PlainLabel(
        Text::tr("A quick battery test, when the UPS offers one and the user may run it (instcmds in "
                 "upsd.users). Skipped, and tried the next day, while on battery, below 90 % charge or within "
                 "an hour of an outage. Its time on battery starts no rule and is not announced."));
    testNote->setWordWrap(true);
    makeSecondary(testNote, 0.85);
    form->addRow(QString(), testNote);

    connect(knownDate_, &QCheckBox::toggled, this, &BatteryCareFields::updateEnabled);
    connect(schedule_, &QComboBox::currentIndexChanged, this, &BatteryCareFields::updateEnabled);
    // The signals were connected after the initial values were set, so the first enabled state has
    // to be worked out here.
    updateEnabled();
}

void BatteryCareFields::updateEnabled()
{
    installedOn_->setEnabled(knownDate_->isChecked());
    // Compares the item's data, not its label, which changes with the translation.
    const bool scheduled = schedule_->currentData().toString() != QLatin1String("off");
    day_->setEnabled(scheduled);
    hour_->setEnabled(scheduled);
}

void BatteryCareFields::store(NUTServer& server) const
{
    const std::optional<QString> date =
        knownDate_->isChecked() ? std::optional(installedOn_->date().toString(Qt::ISODate)) : std::nullopt;
    // Saving an unchanged date keeps the reminder state. Unchecking the box counts as a change
    // when a date was stored: both the date and the reminder are cleared.
    if (date != server.batteryInstalledOn()) {
        server.setBatteryInstalledOn(date);
        server.setBatteryReminderOn(std::nullopt); // a new date, its own reminders
    }
    server.setBatteryLifeMonths(lifeYears_->value() * 12);
    server.setSelfTestSchedule(schedule_->currentData().toString());
    // Day and hour are stored even when the schedule is off, so they are still there when it is
    // turned on again.
    server.setSelfTestDay(day_->value());
    server.setSelfTestHour(hour_->value());
}
