/*
 * Two checkboxes applied as they are toggled: the handlers set in the constructor first call the
 * login item or the given callback and then emit edited(), while setFields and readFields copy the
 * same two values between the form record and the boxes.
 */
#include "ui/settings/GeneralSection.h"

#include "core/LoginItem.h"
#include "core/PlatformTexts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GeneralSection)
};
} // namespace

using namespace SettingsParts;

GeneralSection::GeneralSection(LoginItem& launchAtLogin, std::function<void(bool show)> setShowInTaskBar)
    : SettingsSection(QStringLiteral("gear"), Text::tr("General"), QStringLiteral("generalBox")),
      launchAtLogin_(toggle(Text::tr("Launch at Login"), QStringLiteral("launchAtLoginToggle"))),
      showDockIcon_(toggle(PlatformWords::showInTaskBar(), QStringLiteral("showDockIconToggle")))
{
    content()->addWidget(launchAtLogin_);
    content()->addWidget(showDockIcon_);
    // The lambda refers to the caller's LoginItem, so that object must outlive this section.
    connect(launchAtLogin_, &QCheckBox::toggled, this, [this, &launchAtLogin](bool on) {
        // The toggle keeps its new value even when the entry could not be written (logged).
        launchAtLogin.update(on);
        Q_EMIT edited();
    });
    connect(showDockIcon_, &QCheckBox::toggled, this, [this, setShowInTaskBar = std::move(setShowInTaskBar)](bool on) {
        // An empty std::function throws when called; with none given, the toggle only announces
        // the edit.
        if (setShowInTaskBar) {
            setShowInTaskBar(on);
        }
        Q_EMIT edited();
    });
}

void GeneralSection::setFields(const SettingsForms::Fields& fields)
{
    // setChecked emits toggled when the value differs, so a call that does not go through
    // showFields would run both handlers above.
    launchAtLogin_->setChecked(fields.launchAtLogin);
    showDockIcon_->setChecked(fields.showDockIcon);
}

void GeneralSection::readFields(SettingsForms::Fields& fields) const
{
    fields.launchAtLogin = launchAtLogin_->isChecked();
    fields.showDockIcon = showDockIcon_->isChecked();
}
