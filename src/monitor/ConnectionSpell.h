#pragma once

#include <optional>

// What the monitor's tick announces of a source that has been connected once. Lost is said at the
// first tick that sees a loss; back, at the first tick after which the connection has held for a
// whole tick. A source that flaps in between stays in one spell.
struct ConnectionSpell
{
    bool announcedDown = false;
    int lossesSinceTick = 0;

    // The change to announce at this tick (false: lost, true: back), if any.
    std::optional<bool> takeChange(bool connected)
    {
        const bool lost = !connected || lossesSinceTick > 0;
        lossesSinceTick = 0;
        if (!announcedDown && lost) {
            announcedDown = true;
            return false;
        }
        if (announcedDown && !lost) {
            announcedDown = false;
            return true;
        }
        return std::nullopt;
    }
};
