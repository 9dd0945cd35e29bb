// The history at the scale of a large installation: 100 servers polled every 5 s for a year,
// kept as the recorder keeps it (minutes for the last 7 days, hours before), with rows written
// straight into the file. Prints the file's size; the time from creating the History window on
// one server to its first complete paint, for 24 hours, 30 days and a year (median of five;
// target <= 100 ms each); and the recorder's CPU while it follows 100 servers polled every 5 s
// (target: below 0.05 % of a core). No other program keeps such a history, so there is no peer
// figure beside these.
//   orvik-history-bench [FILE]     (offscreen; FILE defaults to a temporary one, kept if given)
//   orvik-history-bench startup [SERVERS] [FILE]
//                                  a year of SERVERS servers (default 1000: about 2 GB), FILE kept
//                                  and used again when given: start-up and the longest stall while
//                                  the history is rolled up and pruned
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
#include <QTimer>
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
    status.setName(QStringLiteral("ups"));
    status.setBatteryCharge(100 - (time / 5 + server) % 3);
    status.setBatteryRuntime(2400 + (time / 5 + server) % 60);
    status.setUpsLoad(20 + 10 * std::sin(double(time % 86400) / 86400 * 6.283) + server % 5);
    status.setInputVoltage(228 + (time / 5) % 5);
    status.setOutputVoltage(230);
    status.setUpsStatus(QStringLiteral("OL"));
    status.setLastUpdated(QDateTime::fromSecsSinceEpoch(time, Qt::UTC));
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

// A year of the servers, written with one prepared statement in one transaction; minutes for
// the last `minuteDays` days, hours before.
void writeYear(const QString& path, const QList<QUuid>& servers, qint64 now, int minuteDays = 7)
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
    const qint64 minutesFrom = spanStart(now - qint64(minuteDays) * 86400, 3600);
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

QList<QUuid> addServers(ModelContext& context, int count)
{
    QList<QUuid> servers;
    for (int i = 0; i < count; ++i) {
        auto* server = new NUTServer(QStringLiteral("UPS %1").arg(i, 4, 10, QLatin1Char('0')),
                                     QStringLiteral("127.0.0.1"), 3493, QStringLiteral("ups"));
        context.insert(server);
        servers << server->id();
    }
    context.save();
    return servers;
}

// The history of a large installation at start: a year of `count` servers, the last 8 days in
// minutes (Orvik was off for a day, so a day of minutes waits to become hours). Prints the time
// from opening the file to the first turn of the event loop (where monitoring starts), and the
// longest the event loop waited while the roll-up and pruning ran.
int startup(int count, const QString& path)
{
    QTemporaryDir folder;
    ModelContainerManager store(folder.path());
    const QList<QUuid> servers = addServers(store.mainContext(), count);
    ManualClock clock(QDateTime::currentDateTimeUtc());
    if (!QFileInfo::exists(path)) {
        QElapsedTimer generation;
        generation.start();
        writeYear(path, servers, clock.now().toSecsSinceEpoch(), 8);
        std::printf("History of %d servers for a year written in %.0f s\n", count,
                    double(generation.elapsed()) / 1000.0);
    }
    std::printf("History file: %.2f GB\n", double(QFileInfo(path).size()) / 1e9);

    QElapsedTimer sinceStart;
    sinceStart.start();
    HistoryStore history(path);
    HistoryRecorder recorder(history, clock, store.mainContext());
    qint64 firstTurnMs = -1;
    QTimer::singleShot(0, [&] { firstTurnMs = sinceStart.elapsed(); });
    // A timer every 5 ms: the longest gap between two of its turns is the longest stall.
    QElapsedTimer sinceTurn;
    qint64 longestStallMs = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] { longestStallMs = std::max(longestStallMs, sinceTurn.restart()); });
    turns.start(5);
    sinceTurn.start();
    QElapsedTimer maintenance;
    maintenance.start();
    bool done = false;
    auto task = recorder.maintain().then([&] { done = true; });
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    turns.stop();
    const double maintenanceSeconds = double(maintenance.elapsed()) / 1000.0;
    std::printf("Start with this history, %d servers:\n", count);
    std::printf("  open to the first turn of the event loop: %lld ms   (target <= 200 ms)\n", firstTurnMs);
    std::printf("  roll-up and pruning: %.1f s in steps; longest stall of the event loop %lld ms (target <= 50 ms)\n",
                maintenanceSeconds, longestStallMs);
    // The same work in one go, as one stall, for comparison: the next hour's, on the file as it is now.
    QElapsedTimer once;
    once.start();
    history.rollUpAndPrune(clock.now().addSecs(3600));
    std::printf("  the next hour's roll-up and pruning in one go: %lld ms\n", once.elapsed());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("startup")) {
        QTemporaryDir scratch;
        const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
        const QString file =
            argc > 3 ? QString::fromLocal8Bit(argv[3]) : scratch.filePath(QStringLiteral("History.sqlite"));
        return startup(count, file);
    }
    QTemporaryDir folder;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("History.sqlite"));
    ModelContainerManager store(folder.path());
    const QList<QUuid> servers = addServers(store.mainContext(), serverCount);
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
    qint64 flushNs = 0;
    for (int minute = 0; minute < minutes; ++minute) {
        for (int poll = 0; poll < 60 / pollSeconds; ++poll) {
            const qint64 t = clock.now().toSecsSinceEpoch();
            for (int s = 0; s < serverCount; ++s) {
                recorder.record(servers[s], pollOf(s, t));
            }
            clock.advance(std::chrono::seconds(pollSeconds));
        }
        QElapsedTimer flushing;
        flushing.start();
        recorder.flush();
        flushNs += flushing.nsecsElapsed();
    }
    history.rollUpAndPrune(clock.now());
    const double cpu = cpuSeconds() - before;
    std::printf("Recorder following %d servers polled every %d s, one simulated hour:\n", serverCount, pollSeconds);
    std::printf("  %.3f s of CPU: %.4f %% of a core   (target < 0.05 %%)\n", cpu, cpu / (minutes * 60.0) * 100);
    std::printf("  a flush (a minute of every server, one transaction): %.1f ms\n", double(flushNs) / 1e6 / minutes);
    return 0;
}
