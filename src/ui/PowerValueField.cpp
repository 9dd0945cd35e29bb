/*
 * Joins a check box and a spin box into one number: 0 while the box is unchecked, otherwise the
 * count of supplies. The constructor sets both from the given value, and later toggles and edits
 * come out as changed().
 */
#include "ui/PowerValueField.h"

#include "core/PlatformTexts.h"

#include <algorithm>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PowerValueField)
};
} // namespace

PowerValueField::PowerValueField(int powerValue, const QString& checkName, QWidget* parent)
    : QWidget(parent), check_(new QCheckBox(Text::tr("This UPS powers this %1").arg(PlatformWords::computer()))),
      supplies_(new QSpinBox)
{
    check_->setObjectName(checkName);
    check_->setChecked(powerValue > 0);
    supplies_->setObjectName(QStringLiteral("powerValueSpin"));
    supplies_->setRange(1, mostSupplies);
    // The spin box cannot hold 0, so 0 shows as a disabled 1 and ticking the box then gives 1; a
    // given 12 is cut to 8.
    supplies_->setValue(std::clamp(powerValue, 1, mostSupplies));
    supplies_->setEnabled(powerValue > 0);
    supplies_->setAccessibleName(Text::tr("Power supplies this UPS feeds"));
    supplies_->setToolTip(Text::tr("How many of this %1's power supplies the UPS feeds. A %1 with two "
                                   "power supplies on two UPSes: 1 for each UPS.")
                              .arg(PlatformWords::computer()));
    auto* label = new QLabel(Text::tr("Power supplies it feeds:"));
    label->setBuddy(supplies_);
    label->setEnabled(powerValue > 0);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(check_);
    layout->addSpacing(16);
    layout->addWidget(label);
    layout->addWidget(supplies_);
    layout->addStretch(1);
    // Connected after the starting values are set, so building the field emits no changed().
    connect(check_, &QCheckBox::toggled, this, [this, label](bool on) {
        supplies_->setEnabled(on);
        label->setEnabled(on);
        Q_EMIT changed();
    });
    connect(supplies_, &QSpinBox::valueChanged, this, &PowerValueField::changed);
}

int PowerValueField::powerValue() const
{
    // The spin box keeps its number while disabled: a 3 reads as 0 once unticked, and as 3 when
    // ticked again.
    return check_->isChecked() ? supplies_->value() : 0;
}

bool PowerValueField::powersThisComputer() const
{
    return check_->isChecked();
}
