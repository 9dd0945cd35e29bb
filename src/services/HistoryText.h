#pragma once

#include "services/HistoryStore.h"

#include <optional>
#include <QString>

// History as text for people: the windows, the notifications, a terminal and the diagnostic report.

// "On battery".
QString eventKindTitle(HistoryEvent::Kind kind);
// The same in the user's language, for the windows.
QString eventKindLabel(HistoryEvent::Kind kind);
// "1 h 5 min", "1 min 30 s", "45 s".
QString durationText(qint64 seconds);
// "after 1 min 30 s on battery, lowest charge 80 %, shortest runtime 12 min".
QString outageSummary(const Outage& outage);

// "90s", "30m", "24h", "7d", "2w", "1y" or plain seconds, as seconds; nullopt for anything else.
std::optional<qint64> parseDurationText(const QString& text);
// One line per span: its start (UTC), length, min/mean/max of every reading and the worst status.
QString samplesText(const QList<HistorySample>& samples);
// One line per event: time (UTC), server, what happened, the detail.
QString eventsText(const QList<HistoryEvent>& events);
// One line per outage: start, duration, lowest charge, shortest runtime, shutdown.
QString outagesText(const QList<Outage>& outages);
