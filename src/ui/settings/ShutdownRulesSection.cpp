#include "ui/settings/ShutdownRulesSection.h"

#include "core/PlatformTexts.h"
#include "ui/SymbolIcons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SettingsParts;

ShutdownRulesSection::ShutdownRulesSection(std::function<void(const QString& identifier)> openWindow)
    : SettingsSection(QStringLiteral("power"), QStringLiteral("Shutdown Rules"), QStringLiteral("shutdownRulesBox"))
{
    content()->addWidget(subheading(QStringLiteral("Automatic Shutdown")));
    content()->addWidget(new QLabel(QStringLiteral("Configure automatic %1 shutdown based on battery level, runtime, "
                                                   "or UPS status")
                                        .arg(PlatformTexts::computer())));
    content()->addWidget(note(QStringLiteral("Create rules to automatically shutdown, sleep, or run scripts when "
                                             "battery reaches critical levels.")));
    auto* configure = new QPushButton(QStringLiteral("Configure Shutdown Rules"));
    configure->setObjectName(QStringLiteral("configureRulesButton"));
    configure->setIcon(SymbolIcons::icon(QStringLiteral("arrow.right")));
    configure->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    content()->addWidget(row({configure}));
    connect(configure, &QPushButton::clicked, this, [openWindow = std::move(openWindow)] {
        if (openWindow) {
            openWindow(QStringLiteral("rules"));
        }
    });
}
