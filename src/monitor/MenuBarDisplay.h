#pragma once

#include "model/NUTServer.h"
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
    // The status to show in the tray, or none for the no-data state.
    virtual void showStatus(const std::optional<UPSStatus>& status) = 0;
    virtual void updateServerList(const QHash<QUuid, UPSStatus>& statuses, const QList<NUTServer*>& servers,
                                  const std::optional<QUuid>& preferredServerId) = 0;
};
