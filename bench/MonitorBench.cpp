// Orvik's monitor beside NUT's upsmon, in the same run and on the same servers.
//
//   orvik-monitor-bench latency [CHANGES]   one real upsd + dummy-ups; the UPS switches between
//                                           OL and OB CHANGES times (default 20); how long each
//                                           monitor takes to notify, and how long Orvik takes to
//                                           fire a rule "On Battery, no hold time -> notify"
//   orvik-monitor-bench startup [UPSES]     a scripted server with UPSES UPSes (default 1000): time
//                                           until each monitor has polled them all, a UPS going on
//                                           battery 3 s after start, steady CPU and memory
//   orvik-monitor-bench flapping [SERVERS] [SECONDS]
//                                           SERVERS servers (default 50) whose connections all
//                                           drop every 2 s for SECONDS (default 180): Orvik's log
//                                           lines and connection events, per hour
//   orvik-monitor-bench serve UPSES         (internal) the scripted server of `startup`
#include "core/Log.h"
#include "MonitorBenchSupport.h"
#include "UpsdFixture.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <unistd.h>

namespace {

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or `limitMs` passes; false on time-out.
template <typename Done>
bool waitUntil(Done done, int limitMs)
{
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + limitMs;
    while (!done()) {
        if (QDateTime::currentMSecsSinceEpoch() > end) {
            return false;
        }
        waitMs(10);
    }
    return true;
}

struct Figures
{
    QList<double> values;
    double median() const
    {
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted[sorted.size() / 2];
    }
    double worst() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

int countOf(const QList<QPair<qint64, QString>>& events, const QString& what)
{
    return int(std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.second == what; }));
}

qint64 lastTimeOf(const QList<QPair<qint64, QString>>& events, const QString& what)
{
    for (auto it = events.crbegin(); it != events.crend(); ++it) {
        if (it->second == what) {
            return it->first;
        }
    }
    return 0;
}

int latency(int changes)
{
    UpsdFixture upsd;
    if (!upsd.isRunning()) {
        std::fprintf(stderr, "upsd: %s\n", qPrintable(upsd.error()));
        return 1;
    }
    BenchMonitor orvik;
    orvik.addServer("Demo", upsd.host(), upsd.port(), upsd.upsName());
    orvik.coordinator->startMonitoring();
    Upsmon upsmon({{QStringLiteral("%1@%2:%3").arg(upsd.upsName(), upsd.host()).arg(upsd.port()), upsd.username(),
                    upsd.password()}});
    if (!upsmon.isRunning()) {
        std::fprintf(stderr, "upsmon did not start\n");
        return 1;
    }
    waitMs(6000); // both have seen the first status

    Figures orvikFigures;
    Figures upsmonFigures;
    Figures ruleFigures;
    for (int change = 0; change < changes; ++change) {
        const bool onBattery = change % 2 == 0;
        // A new rule for each power failure: a rule that ran waits out its cooldown.
        const QString ruleTitle = QStringLiteral("Orvik: Battery notice %1").arg(change);
        if (onBattery) {
            orvik.addOnBatteryRule(QStringLiteral("Battery notice %1").arg(change));
        }
        const QString orvikEvent =
            onBattery ? QStringLiteral("⚠️ Power Failure") : QStringLiteral("✓ Power Restored");
        const QString upsmonEvent = onBattery ? QStringLiteral("ONBATT") : QStringLiteral("ONLINE");
        const int orvikBefore = countOf(orvik.notifications.posted, orvikEvent);
        const int upsmonBefore = countOf(upsmon.notifications(), upsmonEvent);
        // At a random point of both monitors' poll cycles.
        waitMs(1500 + int(QRandomGenerator::global()->bounded(5000)));
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        upsd.set("ups.status", onBattery ? "OB DISCHRG" : "OL CHRG");
        const bool seen = waitUntil(
            [&] {
                return countOf(orvik.notifications.posted, orvikEvent) > orvikBefore &&
                       countOf(upsmon.notifications(), upsmonEvent) > upsmonBefore &&
                       (!onBattery || countOf(orvik.notifications.posted, ruleTitle) > 0);
            },
            30000);
        if (!seen) {
            std::fprintf(stderr, "change %d: not seen by both within 30 s\n", change);
            return 1;
        }
        const double orvikMs = double(lastTimeOf(orvik.notifications.posted, orvikEvent) - start);
        const double upsmonMs = double(lastTimeOf(upsmon.notifications(), upsmonEvent) - start);
        orvikFigures.values.append(orvikMs);
        upsmonFigures.values.append(upsmonMs);
        std::printf("change %2d %-6s orvik %6.0f ms   upsmon %6.0f ms", change + 1, qPrintable(upsmonEvent), orvikMs,
                    upsmonMs);
        if (onBattery) {
            const double ruleMs = double(lastTimeOf(orvik.notifications.posted, ruleTitle) - start);
            ruleFigures.values.append(ruleMs);
            std::printf("   rule %6.0f ms", ruleMs);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    std::printf("\nnotification latency over %d changes (from the .dev edit; dummy-ups reads it within 1 s)\n",
                changes);
    std::printf("  orvik   median %6.0f ms   worst %6.0f ms\n", orvikFigures.median(), orvikFigures.worst());
    std::printf("  upsmon  median %6.0f ms   worst %6.0f ms\n", upsmonFigures.median(), upsmonFigures.worst());
    std::printf("  orvik's on-battery rule (no hold time, notify) over %d power failures\n",
                int(ruleFigures.values.size()));
    std::printf("  rule    median %6.0f ms   worst %6.0f ms\n", ruleFigures.median(), ruleFigures.worst());
    std::printf("  ratio   median %.2f   worst %.2f\n", orvikFigures.median() / upsmonFigures.median(),
                orvikFigures.worst() / upsmonFigures.worst());
    return 0;
}

// --- The scripted server of `startup` ------------------------------------------------------------

class ManyUpsServer : public QObject
{
public:
    explicit ManyUpsServer(int count) : count_(count)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        server_.setMaxPendingConnections(4096);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* peer = server_.nextPendingConnection()) {
                connect(peer, &QTcpSocket::readyRead, this, [this, peer] { serve(peer); });
                connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    void putOnBattery(const QByteArray& ups) { onBattery_.insert(ups); }
    // Every open connection is cut, as by a server or link that keeps failing.
    void dropConnections()
    {
        for (QTcpSocket* peer : server_.findChildren<QTcpSocket*>()) {
            peer->abort();
        }
    }

private:
    QByteArray statusOf(const QByteArray& ups) const { return onBattery_.contains(ups) ? "OB DISCHRG" : "OL"; }

    void polled(QTcpSocket* peer, const QByteArray& ups)
    {
        const bool upsmon = peer->property("login").toBool();
        QSet<QByteArray>& seen = upsmon ? upsmonPolled_ : orvikPolled_;
        if (seen.size() < count_) {
            seen.insert(ups);
            if (seen.size() == count_) {
                std::printf("all-polled %s %lld\n", upsmon ? "upsmon" : "orvik", QDateTime::currentMSecsSinceEpoch());
                std::fflush(stdout);
            }
        }
    }

    void serve(QTcpSocket* peer)
    {
        while (peer->canReadLine()) {
            const QByteArray line = peer->readLine().trimmed();
            const QList<QByteArray> words = line.split(' ');
            const QByteArray& verb = words.value(0);
            if (verb == "LIST" && words.value(1) == "VAR") {
                const QByteArray ups = words.value(2);
                QByteArray reply = "BEGIN LIST VAR " + ups + "\n";
                reply += "VAR " + ups + " battery.charge \"100\"\nVAR " + ups + " battery.runtime \"1800\"\n";
                reply += "VAR " + ups + " device.model \"Bench\"\nVAR " + ups + " ups.load \"20\"\n";
                reply += "VAR " + ups + " ups.status \"" + statusOf(ups) + "\"\n";
                peer->write(reply + "END LIST VAR " + ups + "\n");
                polled(peer, ups);
            } else if (verb == "GET" && words.value(1) == "VAR") {
                const QByteArray ups = words.value(2);
                if (words.value(3) == "ups.status") {
                    peer->write("VAR " + ups + " ups.status \"" + statusOf(ups) + "\"\n");
                    if (peer->property("login").toBool()) {
                        polled(peer, ups);
                    }
                } else {
                    peer->write("ERR VAR-NOT-SUPPORTED\n");
                }
            } else if (verb == "LOGIN") {
                peer->setProperty("login", true);
                peer->write("OK\n");
            } else if (verb == "USERNAME" || verb == "PASSWORD") {
                peer->write("OK\n");
            } else if (verb == "LOGOUT") {
                peer->write("OK Goodbye\n");
                peer->disconnectFromHost();
            } else {
                peer->write("ERR UNKNOWN-COMMAND\n");
            }
        }
    }

    int count_;
    QTcpServer server_;
    QSet<QByteArray> onBattery_;
    QSet<QByteArray> orvikPolled_;
    QSet<QByteArray> upsmonPolled_;
};

int serve(int count)
{
    ManyUpsServer server(count);
    std::printf("port %u\n", server.port());
    std::fflush(stdout);
    // "battery NAME" on standard input puts that UPS on battery; end of input stops the server.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            QCoreApplication::quit();
            return;
        }
        for (const QByteArray& line : QByteArray(buffer, int(size)).split('\n')) {
            if (line.startsWith("battery ")) {
                server.putOnBattery(line.mid(8).trimmed());
            }
        }
    });
    return QCoreApplication::exec();
}

int startup(int count)
{
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QCoreApplication::applicationFilePath(), {"serve", QString::number(count)});
    if (!server.waitForReadyRead(5000)) {
        std::fprintf(stderr, "the scripted server did not start\n");
        return 1;
    }
    const quint16 port = server.readLine().trimmed().split(' ').value(1).toUShort();
    QHash<QString, qint64> allPolled;
    QObject::connect(&server, &QProcess::readyReadStandardOutput, [&] {
        while (server.canReadLine()) {
            const QList<QByteArray> words = server.readLine().trimmed().split(' ');
            if (words.value(0) == "all-polled") {
                allPolled.insert(QString::fromUtf8(words.value(1)), words.value(2).toLongLong());
            }
        }
    });

    BenchMonitor orvik;
    QList<Upsmon::Monitor> monitors;
    for (int i = 0; i < count; ++i) {
        const QString ups = QStringLiteral("ups%1").arg(i);
        orvik.addServer(QStringLiteral("Server %1").arg(i), "127.0.0.1", port, ups);
        monitors.append({QStringLiteral("%1@127.0.0.1:%2").arg(ups).arg(port), "bench", "bench"});
    }
    orvik.store->mainContext().save();
    const QString onBattery = QStringLiteral("ups%1").arg(count / 2);
    const QString onBatteryServer = QStringLiteral("Server %1").arg(count / 2);

    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    orvik.coordinator->startMonitoring();
    Upsmon upsmon(monitors);
    QTimer::singleShot(3000, [&] { server.write("battery " + onBattery.toUtf8() + "\n"); });
    const qint64 batteryAt = start + 3000;
    if (!waitUntil([&] { return allPolled.size() == 2; }, 120000)) {
        std::fprintf(stderr, "not all UPSes polled within 120 s (%s)\n", qPrintable(allPolled.keys().join(',')));
    }
    const QString powerFailure = QStringLiteral("⚠️ Power Failure");
    waitUntil(
        [&] {
            return countOf(orvik.notifications.posted, powerFailure) > 0 &&
                   countOf(upsmon.notifications(), "ONBATT") > 0;
        },
        30000);
    const qint64 orvikBattery = lastTimeOf(orvik.notifications.posted, powerFailure);
    const qint64 upsmonBattery = lastTimeOf(upsmon.notifications(), "ONBATT");

    waitMs(10000); // settle
    const qint64 orvikCpu = cpuMilliseconds();
    const qint64 upsmonCpu = cpuMilliseconds(upsmon.pid());
    const int steadySeconds = 60;
    waitMs(steadySeconds * 1000);
    const double orvikPercent = double(cpuMilliseconds() - orvikCpu) / (steadySeconds * 10.0);
    const double upsmonPercent = double(cpuMilliseconds(upsmon.pid()) - upsmonCpu) / (steadySeconds * 10.0);

    std::printf("%d UPSes on one scripted server, both monitors started together\n", count);
    std::printf("  all polled once after   orvik %6lld ms   upsmon %6lld ms\n", allPolled.value("orvik") - start,
                allPolled.value("upsmon") - start);
    std::printf("  %s on battery at 3 s: notified after   orvik %6lld ms   upsmon %6lld ms\n",
                qPrintable(onBatteryServer), orvikBattery ? orvikBattery - batteryAt : -1,
                upsmonBattery ? upsmonBattery - batteryAt : -1);
    std::printf("  steady CPU (%d s, %% of one core)   orvik %.2f %%   upsmon %.2f %%\n", steadySeconds, orvikPercent,
                upsmonPercent);
    std::printf("  resident memory   orvik %.1f MB   upsmon %.1f MB\n", residentKilobytes() / 1024.0,
                residentKilobytes(upsmon.pid()) / 1024.0);
    server.closeWriteChannel();
    server.waitForFinished(5000);
    return 0;
}

// Log lines and connection notifications while every server flaps; the first minute holds each
// server's first incident, the rest is the steady rate.
int flapping(int servers, int seconds)
{
    ManyUpsServer server(servers);
    BenchMonitor orvik;
    for (int i = 0; i < servers; ++i) {
        orvik.addServer(QStringLiteral("Server %1").arg(i), QStringLiteral("127.0.0.1"), server.port(),
                        QStringLiteral("ups%1").arg(i));
    }
    QList<qint64> lineTimes;
    setLogSink([&lineTimes](const QString&) { lineTimes.append(QDateTime::currentMSecsSinceEpoch()); });
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    orvik.coordinator->startMonitoring();
    QTimer flap;
    QObject::connect(&flap, &QTimer::timeout, &server, &ManyUpsServer::dropConnections);
    flap.start(2000);
    waitMs(seconds * 1000);
    flap.stop();
    setLogSink([](const QString&) {});
    const qint64 minuteMark = start + 60000;
    const auto afterFirstMinute =
        std::count_if(lineTimes.begin(), lineTimes.end(), [&](qint64 time) { return time >= minuteMark; });
    const double steadyPerHour = double(afterFirstMinute) * 3600.0 / double(seconds - 60);
    std::printf("%d servers dropping every connection every 2 s, for %d s\n", servers, seconds);
    std::printf("  log lines: %lld in the first minute, %lld after it (%.0f an hour at that rate, plus one\n"
                "  count line per server each hour)\n",
                qlonglong(lineTimes.size() - afterFirstMinute), qlonglong(afterFirstMinute), steadyPerHour);
    std::printf("  notifications: %d \"Server Disconnected\", %d \"Server Reconnected\"\n",
                countOf(orvik.notifications.posted, QStringLiteral("🔌 Server Disconnected")),
                countOf(orvik.notifications.posted, QStringLiteral("✅ Server Reconnected")));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.value(0, QStringLiteral("latency"));
    if (mode != QLatin1String("serve")) {
        setLogSink([](const QString&) {}); // the monitor's own lines would drown the figures
    }
    if (mode == QLatin1String("latency")) {
        return latency(arguments.value(1, QStringLiteral("20")).toInt());
    }
    if (mode == QLatin1String("startup")) {
        return startup(arguments.value(1, QStringLiteral("1000")).toInt());
    }
    if (mode == QLatin1String("serve")) {
        return serve(arguments.value(1).toInt());
    }
    if (mode == QLatin1String("flapping")) {
        return flapping(arguments.value(1, QStringLiteral("50")).toInt(),
                        arguments.value(2, QStringLiteral("180")).toInt());
    }
    std::fprintf(stderr,
                 "usage: orvik-monitor-bench latency [CHANGES] | startup [UPSES] | flapping [SERVERS] [SECONDS]\n");
    return 2;
}
