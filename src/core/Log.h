#pragma once

#include <functional>
#include <QString>

// Every log line of the application goes through here: one plain line on standard output,
// flushed at once, so a user watching the output sees events as they happen.
void logLine(const QString& line);

// Tests capture the lines instead of printing them. An empty sink restores standard output.
using LogSink = std::function<void(const QString& line)>;
void setLogSink(LogSink sink);
