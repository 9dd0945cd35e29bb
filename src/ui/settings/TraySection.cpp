/*
 * Builds a fixed legend for the settings window, one row of symbol and text for each of four UPS
 * states. It has no fields to show or read, so the base class's empty setFields() and readFields()
 * serve it unchanged and nothing here emits edited().
 */
#include "ui/settings/TraySection.h"

#include "core/PlatformTexts.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace SettingsParts;

TraySection::TraySection()
    : SettingsSection(QStringLiteral("menubar.rectangle"), PlatformTexts::tray(), QStringLiteral("menuBarBox"))
{
    content()->addWidget(subheading(PlatformTexts::tray() + QStringLiteral(" Icon Legend")));
    // On battery and disconnected share one symbol, so the text alone tells these two rows apart.
    const QList<QPair<QString, QString>> legend{
        {QStringLiteral("bolt.fill"), QStringLiteral("⚡️ Online - UPS running on AC power")},
        {QStringLiteral("bolt.slash"), QStringLiteral("⚡️⃠ On Battery - UPS running on battery power")},
        {QStringLiteral("exclamationmark.triangle.fill"),
         QStringLiteral("⚠️ Low Battery - Battery critically low")},
        {QStringLiteral("bolt.slash"), QStringLiteral("Disconnected - No UPS connected")},
    };
    for (const auto& [symbol, text] : legend) {
        auto* label = new PlainLabel(text);
        label->setAccessibleName(text);
        content()->addWidget(row({symbolLabel(symbol, toneColour(Tone::Primary), 16), label}));
    }
    content()->addWidget(note(QStringLiteral("Icons use your system's panel color (adapts to light/dark mode)")));
}
