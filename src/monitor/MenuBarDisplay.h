#pragma once

#include "model/NUTServer.h"
#include "monitor/DataFreshness.h"
#include "monitor/MonitorAccess.h"
#include "nut/UPSStatus.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QUuid>

// What the monitor needs of the tray menu; the tray application provides it.
class MenuBarDisplay
{
public:
    virtual ~MenuBarDisplay() = default;
    // The status to show in the tray, or none for the no-data state. `connected` is false when the
    // status is the last one of a server whose client is not connected.
    virtual void showStatus(const std::optional<UPSStatus>& status, bool connected) = 0;
    // Every server with the statuses the monitor holds, and whether each of those is live.
    virtual void updateServerList(const QHash<QUuid, UPSStatus>& statuses, const QList<NUTServer*>& servers,
                                  const std::optional<QUuid>& preferredServerId,
                                  const QHash<QUuid, Freshness>& freshness) = 0;
    // How each connected server's connection is protected; it shows with the server's details.
    virtual void updateSecurity(const QHash<QUuid, ConnectionSecurity>& security) { Q_UNUSED(security) }
};
