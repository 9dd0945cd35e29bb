#pragma once

#include <QObject>

// The UPS controls window on a scripted server: an editor per type of setting, a command that
// succeeds, a setting read back, the question before cutting the power and a command the driver
// rejects, a user without the rights, a server without credentials, and a server listing
// ninety thousand commands.
class UpsControlsWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandsAndSettingsWithTheirResults();
    void withoutCredentialsEverythingIsDisabled();
    void longListIsCappedAndBuiltBetweenTurns();
};
