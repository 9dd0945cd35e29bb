/*
 * The later of the latest server event and the remembered choice decides what is shown; an equal
 * time keeps the choice, and one without a valid time loses.
 */
#include "ui/HistoryChoice.h"

HistoryChoice openingChoice(const std::optional<HistoryEvent>& latestServerEvent, const QDateTime& now,
                            const std::optional<HistoryChoice>& remembered)
{
    const bool newer = latestServerEvent && !latestServerEvent->serverId.isNull() &&
                       (!remembered || !remembered->chosenAt.isValid() || latestServerEvent->at > remembered->chosenAt);
    if (!newer) {
        return remembered.value_or(HistoryChoice{});
    }
    const qint64 age = latestServerEvent->at.secsTo(now);
    // At least 24 hours: an outage ends long after it began, and its start belongs in view.
    HistoryRange range = HistoryRange::year;
    // The first long enough period wins, so historyRanges() must run from short to long; an event
    // too old for them stays on year.
    for (HistoryRange candidate : historyRanges()) {
        if (candidate != HistoryRange::hour && age <= historyRangeSpec(candidate).seconds) {
            range = candidate;
            break;
        }
    }
    return {latestServerEvent->serverId, range, latestServerEvent->at};
}
