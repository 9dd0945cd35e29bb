#pragma once

#include "ui/settings/SettingsSection.h"

// "About": the application, its version and build, and who makes it.
class AboutSection : public SettingsSection
{
    Q_OBJECT
public:
    AboutSection();
};
