/*
 * Sends log lines to standard output or to a replacement sink, and keeps the latest ones in
 * memory. Both logging functions end in write(), which stores the stamped line first, so lines
 * caught by a sink appear in recentLogLines() too. The sink gets the line without its time.
 */
#include "core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <QMutex>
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
    // A child process inherits the variable even when its output was redirected, so the device and
    // inode must match those of the real stdout.
    if (!stream || fstat(fileno(stdout), &info) != 0) {
        return false;
    }
    unsigned long long device = 0;
    unsigned long long inode = 0;
    return std::sscanf(stream, "%llu:%llu", &device, &inode) == 2 && device == info.st_dev && inode == info.st_ino;
}

struct RecentLines
{
    QMutex mutex;
    std::deque<QString> lines;
};

RecentLines& recent()
{
    static RecentLines lines;
    return lines;
}

void keep(const QString& stamped)
{
    RecentLines& kept = recent();
    // Released when keep() returns, before write() calls the sink, so a sink may itself read the
    // recent lines.
    const QMutexLocker lock(&kept.mutex);
    kept.lines.push_back(stamped);
    // With 200 lines kept, the 201st pushes out the oldest.
    if (qsizetype(kept.lines.size()) > recentLineCount) {
        kept.lines.pop_front();
    }
}

void write(const QString& line)
{
    // Kept with its local time, also under the journal: the report is read apart from it.
    keep(stampedLine(line, QDateTime::currentDateTime(), false));
    if (sink()) {
        sink()(line);
        return;
    }
    // Worked out once, at the first line printed without a sink.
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

QStringList recentLogLines()
{
    RecentLines& kept = recent();
    const QMutexLocker lock(&kept.mutex);
    return QStringList(kept.lines.cbegin(), kept.lines.cend());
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
    // A text of 250 characters with limit 200 ends in "… (250 characters in all)".
    if (text.size() > limit) {
        excerpt += QStringLiteral("… (%1 characters in all)").arg(text.size());
    }
    return excerpt;
}
