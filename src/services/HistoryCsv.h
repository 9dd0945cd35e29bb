#pragma once

#include "services/HistoryStore.h"

#include <QList>
#include <QString>
#include <QStringList>

// History as CSV for spreadsheets and scripts: a header line, times in UTC as ISO 8601 with a
// "Z", numbers with a dot whatever the locale, fields quoted where they hold a comma, a quote or
// a line break.

// One line per span: server, start, seconds, min/mean/max of every reading, worst status.
QString samplesCsv(const QString& serverName, const QList<HistorySample>& samples);
// One line per event: time, server, kind, detail.
QString eventsCsv(const QList<HistoryEvent>& events);
// The rows of a CSV text, quotes undone.
QList<QStringList> parseCsv(const QString& text);
