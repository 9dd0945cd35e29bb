/*
 * Shows fixed texts about powering the computer off and a button that starts a trial run. There is
 * no setting here, so readFields and setFields stay the inherited ones that change nothing, and
 * edited() is not emitted. The only work is the click, which hands the ShutdownManager's test task
 * to detach.
 */
#include "ui/settings/PowerControlSection.h"

#include "core/Detach.h"
#include "core/PlatformTexts.h"
#include "rules/ShutdownManager.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PowerControlSection)
};
} // namespace

using namespace SettingsParts;

PowerControlSection::PowerControlSection(ShutdownManager& shutdownManager)
    : SettingsSection(QStringLiteral("powerplug"), Text::tr("System Power Control"), QStringLiteral("powerControlBox"))
{
    auto* ready = new PlainLabel(Text::tr("Orvik Can Shut This Computer Down"));
    ready->setAccessibleName(ready->text());
    content()->addWidget(
        row({symbolLabel(QStringLiteral("checkmark.circle.fill"), toneColour(Tone::Green), 16), ready}));
    content()->addWidget(note(Text::tr("It asks the system to power off or sleep, as the desktop's own menu "
                                       "does. Details: through %1.")
                                  .arg(PlatformWords::powerService())));
    auto* test = new QPushButton(SymbolIcons::icon(QStringLiteral("testtube.2")), Text::tr("Test Shutdown"));
    test->setObjectName(QStringLiteral("testShutdownButton"));
    content()->addWidget(row({test}));
    content()->addWidget(note(Text::tr("Tries it out: asks you before anything shuts down.")));
    // The lambda refers to the caller's ShutdownManager, which must outlive this section. A click
    // handler cannot await, so the task is passed to detach together with a name for it.
    connect(test, &QPushButton::clicked, this,
            [&shutdownManager] { detach(shutdownManager.testShutdown(), QStringLiteral("Shutdown test")); });
}
