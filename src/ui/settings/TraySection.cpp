/*
 * Builds the legend once, in the constructor: a subheading, a row of symbol and text for each
 * state, and a closing note, added to the section's content from top to bottom. It reads no UPS
 * state and changes nothing later.
 */
#include "ui/settings/TraySection.h"

#include "core/PlatformTexts.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TraySection)
};
} // namespace

using namespace SettingsParts;

TraySection::TraySection()
    : SettingsSection(QStringLiteral("menubar.rectangle"), PlatformWords::tray(), QStringLiteral("menuBarBox"))
{
    content()->addWidget(subheading(Text::tr("%1 Icon Legend").arg(PlatformWords::tray())));
    const QList<QPair<QString, QString>> legend{
        {QStringLiteral("bolt.fill"), Text::tr("⚡️ Online - UPS running on AC power")},
        {QStringLiteral("bolt.slash"), Text::tr("⚡️⃠ On Battery - UPS running on battery power")},
        {QStringLiteral("exclamationmark.triangle.fill"), Text::tr("⚠️ Low Battery - Battery critically low")},
        {QStringLiteral("bolt.slash"), Text::tr("Disconnected - No UPS connected")},
    };
    // "bolt.slash" is the symbol of both On Battery and Disconnected, so only the text tells those
    // two rows apart; the text is therefore also set as the label's accessible name.
    for (const auto& [symbol, text] : legend) {
        auto* label = new PlainLabel(text);
        label->setAccessibleName(text);
        content()->addWidget(row({symbolLabel(symbol, toneColour(Tone::Primary), 16), label}));
    }
    content()->addWidget(note(Text::tr("Icons use your system's panel color (adapts to light/dark mode)")));
}
