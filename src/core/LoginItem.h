#pragma once

// Whether Orvik starts with the user's session ("Launch at Login"); the platform provides it.
class LoginItem
{
public:
    virtual ~LoginItem() = default;
    virtual bool isRegistered() const = 0;
    // Registers or unregisters, logs the outcome, and returns whether it is now as asked.
    virtual bool update(bool launchAtLogin) = 0;
};
