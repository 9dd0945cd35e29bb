#pragma once

#include <QCoreApplication>
#include <QString>

// The few words of user-visible texts that depend on the platform. Every text that would name
// another system takes its words from here, so they are changed in one place.
namespace PlatformTexts {

// The machine being protected, as in "Your computer will shut down in 60 seconds."
inline QString computer()
{
    return QStringLiteral("computer");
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
    return QStringLiteral("the system keyring (Secret Service)");
}
inline QString keyringHint()
{
    return QStringLiteral("that a Secret Service keyring is running and unlocked");
}

// The keyring, inside a sentence ("Failed to save to the keyring: ...").
inline QString keyring()
{
    return QStringLiteral("keyring");
}
// The panel area that holds Orvik's icon, as in "Set as Tray Icon".
inline QString tray()
{
    return QStringLiteral("Tray");
}
// The switch that shows Orvik's windows in the task bar.
inline QString showInTaskBar()
{
    return QStringLiteral("Show in Task Bar");
}

} // namespace PlatformTexts

// The same words in the user's language, for what people read in Orvik's windows, menus and
// notifications; PlatformTexts' own stay English for the log, the report and what is kept.
namespace PlatformWords {

inline QString computer()
{
    return QCoreApplication::translate("PlatformTexts", "computer");
}
inline QString keyringName()
{
    return QCoreApplication::translate("PlatformTexts", "the system keyring (Secret Service)");
}
inline QString keyringHint()
{
    return QCoreApplication::translate("PlatformTexts", "that a Secret Service keyring is running and unlocked");
}
inline QString keyring()
{
    return QCoreApplication::translate("PlatformTexts", "keyring");
}
inline QString tray()
{
    return QCoreApplication::translate("PlatformTexts", "Tray");
}
inline QString showInTaskBar()
{
    return QCoreApplication::translate("PlatformTexts", "Show in Task Bar");
}
// The names stay as they are in every language.
using PlatformTexts::powerRequest;
using PlatformTexts::powerService;

} // namespace PlatformWords
