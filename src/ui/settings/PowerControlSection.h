#pragma once

#include "ui/settings/SettingsSection.h"

class ShutdownManager;

// "System Power Control": which service powers the computer off, and a test of it that asks first.
class PowerControlSection : public SettingsSection
{
    Q_OBJECT
public:
    explicit PowerControlSection(ShutdownManager& shutdownManager);
};
