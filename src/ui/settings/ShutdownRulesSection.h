#pragma once

#include "ui/settings/SettingsSection.h"

#include <functional>

// "Shutdown Rules": what the rules do, and the way to their window.
class ShutdownRulesSection : public SettingsSection
{
    Q_OBJECT
public:
    explicit ShutdownRulesSection(std::function<void(const QString& identifier)> openWindow);
};
