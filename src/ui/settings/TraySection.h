#pragma once

#include "ui/settings/SettingsSection.h"

// The tray icon's legend: what each of its symbols means.
class TraySection : public SettingsSection
{
    Q_OBJECT
public:
    TraySection();
};
