#include "core/Log.h"

#include <cstdio>

namespace {
LogSink& sink()
{
    static LogSink current;
    return current;
}
} // namespace

void logLine(const QString& line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setLogSink(LogSink newSink)
{
    sink() = std::move(newSink);
}
