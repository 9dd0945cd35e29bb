/*
 * Builds the forced-shutdown switch, the number of supplies that must stay safe, a note on the
 * system's power policy and a button leading to the rules window. The two controls only emit
 * edited(); readFields and setFields move their values, and nothing here decides or starts a
 * shutdown. The rules themselves are not edited here: the button calls the callback given to the
 * constructor with the identifier "rules".
 */
#include "ui/settings/ShutdownRulesSection.h"

#include "core/PlatformTexts.h"
#include "services/UPowerPolicy.h"
#include "ui/PowerValueField.h"
#include "ui/SymbolIcons.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ShutdownRulesSection)
};
} // namespace

using namespace SettingsParts;

ShutdownRulesSection::ShutdownRulesSection(std::function<void(const QString& identifier)> openWindow)
    : SettingsSection(QStringLiteral("power"), Text::tr("Shutdown Rules"), QStringLiteral("shutdownRulesBox")),
      forceShutdown_(toggle(Text::tr("Shut down when the UPS is critical or its server orders it"),
                            QStringLiteral("forceShutdownToggle"))),
      minimumSupplies_(new QSpinBox)
{
    content()->addWidget(forceShutdown_);
    content()->addWidget(note(Text::tr("For a UPS that powers this %1: on battery with a low battery, or a "
                                       "forced shutdown (FSD) ordered by its server. Off: you are only "
                                       "notified.")
                                  .arg(PlatformWords::computer())));
    minimumSupplies_->setObjectName(QStringLiteral("minimumSuppliesSpin"));
    // The spin box clamps what it is given to this range, so a stored 0 is shown as 1 and
    // readFields then returns 1.
    minimumSupplies_->setRange(1, PowerValueField::mostSupplies);
    minimumSupplies_->setAccessibleName(Text::tr("Power supplies that must stay safe"));
    auto* suppliesLabel = new PlainLabel(Text::tr("Power supplies that must stay safe:"));
    suppliesLabel->setBuddy(minimumSupplies_);
    content()->addWidget(row({suppliesLabel, minimumSupplies_}));
    content()->addWidget(
        note(Text::tr("A %1 with two power supplies on two UPSes runs on either: with 1 here, one critical UPS "
                      "is only said, and both critical shut it down. Each UPS says how many supplies it feeds "
                      "in its server's settings.")
                 .arg(PlatformWords::computer())));
    // The policy is read once, while the section is built; a later change to it does not reach
    // this note.
    content()->addWidget(note(upowerPolicyText(UPowerPolicy::read()), QStringLiteral("upowerPolicyNote")));
    connect(forceShutdown_, &QCheckBox::toggled, this, &SettingsSection::edited);
    // valueChanged comes with each arrow step and, with Qt's default keyboard tracking, while
    // typing, so edited() may be emitted several times before the final number.
    connect(minimumSupplies_, &QSpinBox::valueChanged, this, &SettingsSection::edited);
    content()->addWidget(subheading(Text::tr("Automatic Shutdown")));
    content()->addWidget(new PlainLabel(Text::tr("Configure automatic %1 shutdown based on battery level, runtime, "
                                                 "or UPS status")
                                            .arg(PlatformWords::computer())));
    content()->addWidget(note(Text::tr("Create rules to automatically shutdown, sleep, or run scripts when "
                                       "battery reaches critical levels.")));
    auto* configure = new QPushButton(Text::tr("Configure Shutdown Rules"));
    configure->setObjectName(QStringLiteral("configureRulesButton"));
    configure->setIcon(SymbolIcons::icon(QStringLiteral("arrow.right")));
    configure->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    content()->addWidget(row({configure}));
    // The callback is moved into the lambda, which keeps it for the life of the connection; the
    // parameter must not be used after this.
    connect(configure, &QPushButton::clicked, this, [openWindow = std::move(openWindow)] {
        // Calling an empty std::function would throw; without a callback the button does nothing.
        if (openWindow) {
            openWindow(QStringLiteral("rules"));
        }
    });
}

void ShutdownRulesSection::setFields(const SettingsForms::Fields& fields)
{
    forceShutdown_->setChecked(fields.forceShutdownWhenNeeded);
    minimumSupplies_->setValue(fields.minimumSupplies);
}

void ShutdownRulesSection::readFields(SettingsForms::Fields& fields) const
{
    fields.forceShutdownWhenNeeded = forceShutdown_->isChecked();
    fields.minimumSupplies = minimumSupplies_->value();
}
