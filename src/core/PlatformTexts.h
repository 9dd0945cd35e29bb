#pragma once

#include <QCoreApplication>
#include <QString>

// The few words of user-visible texts that depend on the platform, in the user's language. Every text that would name
// another system takes its words from here, so they are changed in one place.
namespace PlatformTexts {

// The machine being protected, as in "Your computer will shut down in 60 seconds."
inline QString computer()
{
    return QCoreApplication::translate("PlatformTexts", "computer");
}
// The service that powers the machine off or suspends it, and one request to it.
inline QString powerService()
{
    return QStringLiteral("systemd-logind");
}
inline QString powerRequest()
{
    return QStringLiteral("logind request");
}
// Where credentials are kept.
inline QString keyringName()
{
    return QCoreApplication::translate("PlatformTexts", "the system keyring (Secret Service)");
}
inline QString keyringHint()
{
    return QCoreApplication::translate("PlatformTexts", "that a Secret Service keyring is running and unlocked");
}

// The keyring, inside a sentence ("Failed to save to the keyring: ...").
inline QString keyring()
{
    return QCoreApplication::translate("PlatformTexts", "keyring");
}
// The panel area that holds Orvik's icon, as in "Set as Tray Icon".
inline QString tray()
{
    return QCoreApplication::translate("PlatformTexts", "Tray");
}
// The switch that shows Orvik's windows in the task bar.
inline QString showInTaskBar()
{
    return QCoreApplication::translate("PlatformTexts", "Show in Task Bar");
}

} // namespace PlatformTexts
