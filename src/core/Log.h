#pragma once

#include <functional>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Every log line of the application goes through here: one plain line on standard output,
// flushed at once, so a user watching the output sees events as they happen. Each line starts
// with the local time, except under the systemd journal, which stamps lines itself.
void logLine(const QString& line);

// A line for developers, written only when the environment variable ORVIK_DEBUG is set.
void debugLine(const QString& line);

// Outside text (an HTTP answer, a server's reply) as a log line quotes it: at most `limit`
// characters, line breaks shown as spaces, and what was cut said.
QString logExcerpt(const QString& text, qsizetype limit = 200);

// The line as printed: `line` after the local time `now`, or unchanged under the journal.
QString stampedLine(const QString& line, const QDateTime& now, bool underJournal);

// The last `recentLineCount` lines, oldest first, as printed (for the diagnostic report).
constexpr qsizetype recentLineCount = 200;
QStringList recentLogLines();

// Tests capture the lines instead of printing them. An empty sink restores standard output.
using LogSink = std::function<void(const QString& line)>;
void setLogSink(LogSink sink);
