// The history at the scale of a large installation: 100 servers polled every 5 s for a year,
// kept as the recorder keeps it (minutes for the last 7 days, hours before), with rows written
// straight into the file. Prints the file's size; the time from creating the History window on
// one server to its first complete paint, for 24 hours, 30 days and a year (median of five;
// target <= 100 ms each); and the recorder's CPU while it follows 100 servers polled every 5 s
// (target: below 0.05 % of a core). No other program keeps such a history, so there is no peer
// figure beside these.
//   orvik-history-bench [FILE]     (offscreen; FILE defaults to a temporary one, kept if given)
#include "core/Clock.h"
#include "model/ModelContainerManager.h"
#include "model/NUTServer.h"
#include "monitor/HistoryRecorder.h"
#include "ui/HistoryWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {

constexpr int serverCount = 100;
constexpr int pollSeconds = 5;
constexpr int runs = 5;

double cpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

UPSStatus pollOf(int server, qint64 time)
{
    UPSStatus status;
    status.name = QStringLiteral("ups");
    status.batteryCharge = 100 - (time / 5 + server) % 3;
    status.batteryRuntime = 2400 + (time / 5 + server) % 60;
    status.upsLoad = 20 + 10 * std::sin(double(time % 86400) / 86400 * 6.283) + server % 5;
    status.inputVoltage = 228 + (time / 5) % 5;
    status.outputVoltage = 230;
    status.upsStatus = QStringLiteral("OL");
    status.lastUpdated = QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
    return status;
}

// One span of one server as twelve polls a minute would make it.
HistorySample spanOf(const QUuid& id, int server, qint64 start, int seconds)
{
    HistorySample sample;
    sample.serverId = id;
    sample.start = start;
    sample.seconds = seconds;
    for (qint64 t = start; t < start + seconds; t += seconds == 60 ? pollSeconds : 300) {
        sample.add(pollOf(server, t));
    }
    if (seconds > 60) {
        // Folded from 720 polls: the counts say so.
        for (MetricStats& stats : sample.metrics) {
            stats.sum *= 60.0 * 60 / pollSeconds / stats.count;
            stats.count = 3600 / pollSeconds;
        }
    }
    return sample;
}

// A year of 100 servers, written with one prepared statement in one transaction.
void writeYear(const QString& path, const QList<QUuid>& servers, qint64 now)
{
    {
        HistoryStore schema(path);
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
    database.setDatabaseName(path);
    database.open();
    QSqlQuery pragma(database);
    pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    pragma.finish();
    database.transaction();
    QSqlQuery insert(database);
    QString columns = QStringLiteral("serverId, seconds, start");
    for (HistoryMetric metric : historyMetrics) {
        for (const char* part : {"Min", "Mean", "Max", "Count"}) {
            columns += QStringLiteral(", ") + metricKey(metric) + QLatin1String(part);
        }
    }
    columns += QStringLiteral(", worstStatus, severity");
    QStringList marks;
    marks.fill(QStringLiteral("?"), int(columns.count(QLatin1Char(',')) + 1));
    insert.prepare(QStringLiteral("INSERT INTO Sample(%1) VALUES (%2)").arg(columns, marks.join(QLatin1Char(','))));
    const qint64 minutesFrom = spanStart(now - HistoryStore::minuteRetentionSeconds, 3600);
    const qint64 yearFrom = spanStart(now - 365 * 86400, 3600);
    for (int s = 0; s < servers.size(); ++s) {
        const QString id = servers[s].toString(QUuid::WithoutBraces).toUpper();
        for (qint64 t = yearFrom; t < spanStart(now, 60);) {
            const int seconds = t < minutesFrom ? 3600 : 60;
            const HistorySample sample = spanOf(servers[s], s, t, seconds);
            insert.addBindValue(id);
            insert.addBindValue(seconds);
            insert.addBindValue(t);
            for (const MetricStats& stats : sample.metrics) {
                insert.addBindValue(stats.min);
                insert.addBindValue(stats.mean());
                insert.addBindValue(stats.max);
                insert.addBindValue(stats.count);
            }
            insert.addBindValue(sample.worstStatus);
            insert.addBindValue(sample.severity);
            if (!insert.exec()) {
                std::fprintf(stderr, "insert failed: %s\n", qPrintable(insert.lastError().text()));
                std::exit(1);
            }
            t += seconds;
        }
    }
    insert.finish();
    if (!database.commit()) {
        std::fprintf(stderr, "commit failed: %s\n", qPrintable(database.lastError().text()));
        std::exit(1);
    }
    QSqlQuery checkpoint(database);
    checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    checkpoint.finish();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
}

double firstPaintMs(ModelContext& context, HistoryRecorder& recorder, Clock& clock, const QUuid& server,
                    HistoryRange range)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        HistoryWindow window(context, recorder, clock, range, server);
        window.resize(900, 760);
        window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window.repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("History.sqlite"));
    ModelContainerManager store(folder.path());
    QList<QUuid> servers;
    for (int i = 0; i < serverCount; ++i) {
        auto* server = new NUTServer(QStringLiteral("UPS %1").arg(i, 3, 10, QLatin1Char('0')),
                                     QStringLiteral("127.0.0.1"), 3493, QStringLiteral("ups"));
        store.mainContext().insert(server);
        servers << server->id();
    }
    store.mainContext().save();
    ManualClock clock(QDateTime::currentDateTimeUtc());
    const qint64 now = clock.now().toSecsSinceEpoch();

    QElapsedTimer generation;
    generation.start();
    writeYear(path, servers, now);
    std::printf("History of %d servers for a year (minutes for 7 days, hours before): written in %.1f s\n", serverCount,
                double(generation.elapsed()) / 1000.0);
    std::printf("  file size: %.1f MB (%.0f KB per server)\n", double(QFileInfo(path).size()) / 1e6,
                double(QFileInfo(path).size()) / 1e3 / serverCount);

    HistoryStore history(path);
    HistoryRecorder recorder(history, clock, store.mainContext());
    std::printf("History window on one server, creation to first complete paint (median of %d):\n", runs);
    for (HistoryRange range : {HistoryRange::day, HistoryRange::month, HistoryRange::year}) {
        const double ms = firstPaintMs(store.mainContext(), recorder, clock, servers[42], range);
        std::printf("  %-9s %6.1f ms   (target <= 100 ms)\n", qPrintable(historyRangeSpec(range).label), ms);
    }

    // An hour of monitoring 100 servers every 5 s, as the recorder sees it: a status per poll,
    // a flush a minute (one transaction for all of them), and the hourly roll-up.
    const double before = cpuSeconds();
    const int minutes = 60;
    for (int minute = 0; minute < minutes; ++minute) {
        for (int poll = 0; poll < 60 / pollSeconds; ++poll) {
            const qint64 t = clock.now().toSecsSinceEpoch();
            for (int s = 0; s < serverCount; ++s) {
                recorder.record(servers[s], pollOf(s, t));
            }
            clock.advance(std::chrono::seconds(pollSeconds));
        }
        recorder.flush();
    }
    history.rollUpAndPrune(clock.now());
    const double cpu = cpuSeconds() - before;
    std::printf("Recorder following %d servers polled every %d s, one simulated hour:\n", serverCount, pollSeconds);
    std::printf("  %.3f s of CPU: %.4f %% of a core   (target < 0.05 %%)\n", cpu, cpu / (minutes * 60.0) * 100);
    return 0;
}
