/*
 * Picks the server for the tray by comparing urgency, then name, then id text, the smallest
 * winning. A preferred server with a status bypasses the comparison.
 */
#include "monitor/TrayChoice.h"

#include <tuple>

namespace {

bool hasFlag(const UPSStatus& status, QLatin1String flag)
{
    return status.hasFlag(flag);
}

} // namespace

int trayUrgency(const UPSStatus& status)
{
    // Tested before OB, so a status of "OB LB" gives 0, not 1.
    if (hasFlag(status, QLatin1String("LB"))) {
        return 0;
    }
    return hasFlag(status, QLatin1String("OB")) ? 1 : 2;
}

std::optional<QUuid> chooseTrayServer(const QHash<QUuid, UPSStatus>& statuses, const QHash<QUuid, QString>& names,
                                      const std::optional<QUuid>& preferred)
{
    if (preferred && statuses.contains(*preferred)) {
        return preferred;
    }
    std::optional<QUuid> chosen;
    // Tuples compare from the left: a low-battery "Zeta" (0) beats an on-battery "Alpha" (1), and
    // names matter only at equal urgency.
    auto key = [&](const QUuid& id) {
        const auto name = names.constFind(id);
        // The id breaks ties between equal names, so the choice never depends on the hash's order.
        return std::make_tuple(trayUrgency(statuses.value(id)), name != names.cend() ? *name : id.toString(),
                               id.toString());
    };
    for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
        if (!chosen || key(it.key()) < key(*chosen)) {
            chosen = it.key();
        }
    }
    return chosen;
}
