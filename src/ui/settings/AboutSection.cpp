/*
 * Builds the settings box that names the application, its version and build, and its makers.
 * Everything happens in the constructor: fixed texts and the values of BuildInfo go into labels,
 * and content() stacks them from top to bottom. The section keeps no state of its own and has
 * nothing to update afterwards.
 */
#include "ui/settings/AboutSection.h"

#include "core/BuildInfo.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AboutSection)
};
} // namespace

using namespace SettingsParts;

AboutSection::AboutSection()
    : SettingsSection(QStringLiteral("info.circle"), Text::tr("About"), QStringLiteral("aboutBox"))
{
    // The labels are made without a parent; they get one when their row or layout joins content().
    auto* icon = new PlainLabel;
    icon->setPixmap(SymbolIcons::applicationIcon().pixmap(48, 48));
    auto* name = new PlainLabel(QStringLiteral("Orvik"));
    scaleFont(name, 1.3, true);
    auto* names = new QVBoxLayout;
    names->addWidget(name);
    auto* subtitle = new PlainLabel(Text::tr("Network UPS Tools Client"));
    makeSecondary(subtitle);
    names->addWidget(subtitle);
    auto* identity = new QHBoxLayout;
    identity->addWidget(icon);
    identity->addLayout(names);
    // Takes up the spare width, so that the icon and the names stay side by side at the start of
    // the row.
    identity->addStretch();
    content()->addLayout(identity);
    auto* version = new PlainLabel(Text::tr("Version %1").arg(BuildInfo::version()));
    version->setObjectName(QStringLiteral("versionLabel"));
    auto* build = new PlainLabel(Text::tr("Build %1").arg(BuildInfo::buildNumber()));
    build->setObjectName(QStringLiteral("buildLabel"));
    content()->addWidget(row({version, build}));
    auto* text = new PlainLabel(Text::tr("Monitor your UPS status, configure shutdown rules, and receive "
                                         "notifications when power events occur."));
    text->setWordWrap(true);
    content()->addWidget(text);
    const QUrl website = BuildInfo::website();
    auto* made = new PlainLabel(Text::tr("Made with"));
    // With a website the sentence runs on into the link, which shows just its host; without one it
    // is complete in itself.
    auto* by = new PlainLabel(website.isEmpty() ? Text::tr("by the Orvik developers") : Text::tr("by the creators of"));
    content()->addWidget(row({made, symbolLabel(QStringLiteral("heart.fill"), toneColour(Tone::Red), 14), by,
                              link(website.host(), website, QStringLiteral("websiteLink"))}));
}
