#pragma once

#include "nut/UPSStatus.h"

#include <optional>
#include <QHash>
#include <QUuid>

// How urgent a UPS's state is, for the tray: 0 low battery, 1 on battery, 2 anything else.
int trayUrgency(const UPSStatus& status);

// Which server's status the tray icon shows: the preferred one when it has a status; else the most
// urgent UPS on battery (low battery before on battery, then by server name); else the first by
// server name. Names come from `names`; a server missing there sorts by its id's text.
std::optional<QUuid> chooseTrayServer(const QHash<QUuid, UPSStatus>& statuses, const QHash<QUuid, QString>& names,
                                      const std::optional<QUuid>& preferred);
