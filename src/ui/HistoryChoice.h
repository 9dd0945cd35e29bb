#pragma once

#include "services/HistoryStore.h"
#include "ui/HistoryChart.h"

#include <optional>
#include <QDateTime>
#include <QUuid>

// What the History window shows: a server, a period, and when that was chosen.
struct HistoryChoice
{
    QUuid serverId; // null: the first server
    HistoryRange range = HistoryRange::day;
    QDateTime chosenAt;

    bool operator==(const HistoryChoice&) const = default;
};

// What History opens on: the server and the shortest period (24 hours at least) holding the latest event of a
// server, when that event is newer than the user's last choice (the outage that just happened is
// what the user comes to see); else that choice; else the first server over 24 hours.
HistoryChoice openingChoice(const std::optional<HistoryEvent>& latestServerEvent, const QDateTime& now,
                            const std::optional<HistoryChoice>& remembered);
