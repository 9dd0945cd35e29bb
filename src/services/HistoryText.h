#pragma once

#include "services/HistoryStore.h"

#include <optional>
#include <QString>

// History as plain text, for a terminal and the diagnostic report.

// "90s", "30m", "24h", "7d", "2w", "1y" or plain seconds, as seconds; nullopt for anything else.
std::optional<qint64> parseDurationText(const QString& text);
// One line per span: its start (UTC), length, min/mean/max of every reading and the worst status.
QString samplesText(const QList<HistorySample>& samples);
// One line per event: time (UTC), server, what happened, the detail.
QString eventsText(const QList<HistoryEvent>& events);
// One line per outage: start, duration, lowest charge, shortest runtime, shutdown.
QString outagesText(const QList<Outage>& outages);
