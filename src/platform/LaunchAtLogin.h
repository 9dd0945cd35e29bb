#pragma once

#include "core/LoginItem.h"

#include <QString>

// "Launch at Login" on a Linux desktop: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<application id>.desktop, that starts the installed orvik.
class LaunchAtLogin : public LoginItem
{
public:
    // `program` is what the entry runs (the installed orvik).
    LaunchAtLogin(QString applicationId, QString program);

    // Where the entry lives.
    QString entryPath() const;
    bool isRegistered() const override;
    // Writes or removes the entry and logs the outcome ("Registered for launch at login",
    // "Unregistered from launch at login", or "Failed to update launch at login: <reason>").
    // Returns whether the entry is now as asked.
    bool update(bool launchAtLogin) override;

    // The entry's text: a valid desktop entry that starts `program` without a window. Its
    // TryExec names `program` too, so once the package is removed the desktop skips the entry
    // instead of failing to start what is gone (a package cannot reach the users' own folders).
    static QString entryText(const QString& program);
    // The value of the Exec key that starts `program`, whatever characters its path holds.
    static QString execValue(const QString& program);

private:
    QString applicationId_;
    QString program_;
};
