#include "core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {
LogSink& sink()
{
    static LogSink current;
    return current;
}

// systemd sets JOURNAL_STREAM to "device:inode" of the stream it connected to our output.
bool stdoutIsJournal()
{
    const char* stream = std::getenv("JOURNAL_STREAM");
    struct stat info
    {};
    if (!stream || fstat(fileno(stdout), &info) != 0) {
        return false;
    }
    unsigned long long device = 0;
    unsigned long long inode = 0;
    return std::sscanf(stream, "%llu:%llu", &device, &inode) == 2 && device == info.st_dev && inode == info.st_ino;
}

void write(const QString& line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    static const bool underJournal = stdoutIsJournal();
    const QByteArray bytes = stampedLine(line, QDateTime::currentDateTime(), underJournal).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

QString stampedLine(const QString& line, const QDateTime& now, bool underJournal)
{
    if (underJournal) {
        return line;
    }
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + line;
}

void logLine(const QString& line)
{
    write(line);
}

void debugLine(const QString& line)
{
    static const bool enabled = qEnvironmentVariableIsSet("ORVIK_DEBUG");
    if (enabled) {
        write(QStringLiteral("debug: ") + line);
    }
}

void setLogSink(LogSink newSink)
{
    sink() = std::move(newSink);
}

QString logExcerpt(const QString& text, qsizetype limit)
{
    QString excerpt = text.left(limit);
    for (QChar& c : excerpt) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    if (text.size() > limit) {
        excerpt += QStringLiteral("… (%1 characters in all)").arg(text.size());
    }
    return excerpt;
}
