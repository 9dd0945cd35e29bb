// The real application beside NUT's upsmon, in the same run and on the same scripted server: the
// installed program's whole path (`orvik --headless` with its store, keyring, history recorder,
// sleep guard, heartbeat and D-Bus notifications), measured from outside.
//
//   orvik-application-bench [UPSES]   UPSES UPSes (default 1000) on a fast and then a slow scripted
//                                     server (orvik-monitor-bench serve). Run it under
//                                     tests/support/with-dbus-mocks: Orvik's credentials are in
//                                     its keyring, its notifications go to its notification daemon.
//                                     ORVIK_BENCH_WRAPPER=heaptrack (or another profiler) runs
//                                     Orvik under it.
//
// Per server kind, two runs of both monitors side by side: one with a single UPS, one with all of
// them. Memory per UPS is the difference of whole resident memory between the two, divided by the
// UPSes added, for both. Five UPSes go on battery 3 s after the start; each alert is timed from the
// moment the server says the UPS switched to the notification (Orvik's as the desktop's daemon
// logs it, upsmon's as its NOTIFYCMD does). The steady spell is one minute starting 15 s after the
// start, so it holds the connections Orvik opens 30 s after start to ask whether the server offers
// TLS; requests, connections opened and CPU are counted over it.
#include "core/Log.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "model/NUTServer.h"
#include "MonitorBenchSupport.h"
#include "nut/ProbeBudget.h"
#include "platform/LibsecretStore.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The scripted server of orvik-monitor-bench, in a process of its own.
class ScriptedServer
{
public:
    ScriptedServer(int count, const QString& kind)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QDir(QCoreApplication::applicationDirPath()).filePath("orvik-monitor-bench"),
                       {"serve", QString::number(count), kind});
        ChildProcesses::add(&process_);
        if (process_.waitForReadyRead(5000)) {
            port = process_.readLine().trimmed().split(' ').value(1).toUShort();
        }
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            while (process_.canReadLine()) {
                const QList<QByteArray> words = process_.readLine().trimmed().split(' ');
                if (words.value(0) == "all-polled") {
                    allPolled.insert(words.value(1), words.value(2).toLongLong());
                } else if (words.value(0) == "switched") {
                    switchedAt = std::min(switchedAt, words.value(2).toLongLong());
                } else if (words.value(0) == "requests") {
                    counts = words;
                }
            }
        });
    }
    ~ScriptedServer()
    {
        ChildProcesses::remove(&process_);
        process_.closeWriteChannel();
        process_.waitForFinished(5000);
    }
    void putOnBattery(const QString& ups) { process_.write("battery " + ups.toUtf8() + "\n"); }
    // "requests orvik R upsmon R connections orvik C upsmon C opened orvik O upsmon O" since the
    // last count.
    QList<QByteArray> takeCounts()
    {
        counts.clear();
        process_.write("requests\n");
        waitUntil([this] { return !counts.isEmpty(); }, 5000);
        return counts;
    }

    quint16 port = 0;
    QHash<QByteArray, qint64> allPolled;
    qint64 switchedAt = std::numeric_limits<qint64>::max();
    QList<QByteArray> counts;

private:
    QProcess process_;
};

// `orvik --headless` on a store of its own whose records power this computer and log in with
// credentials kept in the keyring, as upsmon does with a power value of 1.
class Orvik
{
public:
    Orvik(quint16 port, int count, SecretStore& keyring) : keychain_(keyring)
    {
        ModelContainerManager store(dataHome_.path());
        for (int i = 0; i < count; ++i) {
            auto* server = new NUTServer(QStringLiteral("Server %1").arg(i), QStringLiteral("127.0.0.1"), port,
                                         QStringLiteral("ups%1").arg(i));
            server->setPowersThisComputer(true);
            store.mainContext().insert(server);
            keychain_.saveCredentials(QStringLiteral("orvik"), QStringLiteral("bench"), server->idText());
            accounts_ << server->keyringAccount();
        }
        store.mainContext().save();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome_.path());
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QDir(dataHome_.path()).filePath("orvik.log"));
        process_.setStandardErrorFile(QDir(dataHome_.path()).filePath("orvik.log"), QIODevice::Append);
        // ORVIK_BENCH_WRAPPER runs Orvik under a profiler, such as heaptrack.
        const QString wrapper = qEnvironmentVariable("ORVIK_BENCH_WRAPPER");
        if (wrapper.isEmpty()) {
            process_.start(QStringLiteral(ORVIK_PATH), {"--headless"});
        } else {
            process_.start(wrapper, {QStringLiteral(ORVIK_PATH), "--headless"});
        }
        process_.waitForStarted();
        ChildProcesses::add(&process_);
    }
    ~Orvik()
    {
        ChildProcesses::remove(&process_);
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished();
        }
        for (const QString& account : std::as_const(accounts_)) {
            keychain_.deleteCredentials(account); // the next run starts on an empty keyring
        }
    }
    qint64 pid() const { return process_.processId(); }

private:
    QTemporaryDir dataHome_;
    KeychainManager keychain_;
    QProcess process_;
    QStringList accounts_;
};

// When the desktop's notification daemon (python-dbusmock, logging each call with its time)
// received each notification titled `title`, in ms since the epoch.
QList<qint64> notificationTimes(const QString& title)
{
    QList<qint64> times;
    QFile log(qEnvironmentVariable("ORVIK_MOCK_LOGS") + QStringLiteral("/notifications.log"));
    if (!log.open(QIODevice::ReadOnly)) {
        return times;
    }
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.contains(" Notify ") && QString::fromUtf8(line).contains(title)) {
            times << qint64(line.left(line.indexOf(' ')).toDouble() * 1000.0);
        }
    }
    return times;
}

struct Side
{
    qint64 singleKilobytes = 0;
    qint64 allKilobytes = 0;
    qint64 allPolledMs = -1;
    QList<double> alerts;
    double cpuPercent = 0;
    double microsPerRequest = 0;
    double requestsPerUpsSecond = 0;
    qint64 connectionsOpened = 0;
    qint64 connectionsOpen = 0;
    double kilobytesPerUps = 0;
};

constexpr int onBattery = 5;
constexpr int steadyStartMs = 15000;
constexpr int steadyMs = 60000;

// Both monitors with one UPS, long enough for Orvik's TLS question 30 s after start: their
// resident memory at the end.
void runSingle(const QString& kind, SecretStore& keyring, Side& orvikSide, Side& upsmonSide)
{
    ScriptedServer server(1, kind);
    Orvik orvik(server.port, 1, keyring);
    Upsmon upsmon({{QStringLiteral("ups0@127.0.0.1:%1").arg(server.port), "upsmon", "bench"}});
    waitMs(40000);
    orvikSide.singleKilobytes = residentKilobytes(orvik.pid());
    upsmonSide.singleKilobytes = residentKilobytes(upsmon.pid());
}

void runAll(int count, const QString& kind, SecretStore& keyring, Side& orvikSide, Side& upsmonSide)
{
    ScriptedServer server(count, kind);
    QList<Upsmon::Monitor> monitors;
    for (int i = 0; i < count; ++i) {
        monitors.append({QStringLiteral("ups%1@127.0.0.1:%2").arg(i).arg(server.port), "upsmon", "bench"});
    }
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    Orvik orvik(server.port, count, keyring);
    Upsmon upsmon(monitors);
    QTimer::singleShot(3000, Qt::PreciseTimer, [&] {
        for (int i = 0; i < std::min(onBattery, count); ++i) {
            server.putOnBattery(QStringLiteral("ups%1").arg(count / 2 + i));
        }
    });
    const QString powerFailure = QStringLiteral("Power Failure");
    const auto orvikAlerts = [&] {
        QList<double> alerts;
        for (const qint64 time : notificationTimes(powerFailure)) {
            if (time >= server.switchedAt) {
                alerts << double(time - server.switchedAt);
            }
        }
        return alerts;
    };
    const auto upsmonAlerts = [&] {
        QList<double> alerts;
        for (const auto& [time, event] : upsmon.notifications()) {
            if (event == QLatin1String("ONBATT") && time >= server.switchedAt) {
                alerts << double(time - server.switchedAt);
            }
        }
        return alerts;
    };
    if (!waitUntil([&] { return server.allPolled.contains("orvik") && server.allPolled.contains("upsmon"); }, 120000)) {
        std::fprintf(stderr, "not all UPSes polled by both within 120 s\n");
    }
    waitUntil([&] { return orvikAlerts().size() >= onBattery && upsmonAlerts().size() >= onBattery; }, 30000);
    orvikSide.allPolledMs = server.allPolled.value("orvik", start - 1) - start;
    upsmonSide.allPolledMs = server.allPolled.value("upsmon", start - 1) - start;
    orvikSide.alerts = orvikAlerts();
    upsmonSide.alerts = upsmonAlerts();

    const qint64 steadyStart = std::max(start + steadyStartMs, QDateTime::currentMSecsSinceEpoch());
    waitMs(int(steadyStart - QDateTime::currentMSecsSinceEpoch()));
    server.takeCounts();
    const qint64 orvikCpu = cpuMilliseconds(orvik.pid());
    const qint64 upsmonCpu = cpuMilliseconds(upsmon.pid());
    waitMs(steadyMs);
    const QList<QByteArray> counts = server.takeCounts();
    const qint64 orvikSpent = cpuMilliseconds(orvik.pid()) - orvikCpu;
    const qint64 upsmonSpent = cpuMilliseconds(upsmon.pid()) - upsmonCpu;
    const qint64 orvikRequests = std::max<qint64>(1, counts.value(2).toLongLong());
    const qint64 upsmonRequests = std::max<qint64>(1, counts.value(4).toLongLong());
    orvikSide.cpuPercent = double(orvikSpent) * 100.0 / steadyMs;
    upsmonSide.cpuPercent = double(upsmonSpent) * 100.0 / steadyMs;
    orvikSide.microsPerRequest = double(orvikSpent) * 1000.0 / double(orvikRequests);
    upsmonSide.microsPerRequest = double(upsmonSpent) * 1000.0 / double(upsmonRequests);
    orvikSide.requestsPerUpsSecond = double(orvikRequests) / count / (steadyMs / 1000.0);
    upsmonSide.requestsPerUpsSecond = double(upsmonRequests) / count / (steadyMs / 1000.0);
    orvikSide.connectionsOpen = counts.value(7).toLongLong();
    upsmonSide.connectionsOpen = counts.value(9).toLongLong();
    orvikSide.connectionsOpened = counts.value(12).toLongLong();
    upsmonSide.connectionsOpened = counts.value(14).toLongLong();
    orvikSide.allKilobytes = residentKilobytes(orvik.pid());
    upsmonSide.allKilobytes = residentKilobytes(upsmon.pid());
}

void printRow(const char* what, const QList<std::pair<Side, Side>>& runs, double (*figure)(const Side&),
              const char* format)
{
    std::printf("  %-34s", what);
    for (const auto& [orvik, upsmon] : runs) {
        char cell[64];
        std::snprintf(cell, sizeof cell, format, figure(orvik), figure(upsmon));
        std::printf("%24s", cell);
    }
    std::printf("\n");
}

int bench(int count)
{
    LibsecretStore keyring;
    if (keyring.findAll(KeychainManager::service).status == SecretStore::notAvailable ||
        !qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS")) {
        std::fprintf(stderr, "run under tests/support/with-dbus-mocks (a keyring and a notification daemon)\n");
        return 1;
    }
    QList<std::pair<Side, Side>> runs;
    const QStringList kinds{QStringLiteral("fast"), QStringLiteral("slow")};
    for (const QString& kind : kinds) {
        Side orvik;
        Side upsmon;
        std::fprintf(stderr, "1 UPS on the %s server...\n", qPrintable(kind));
        runSingle(kind, keyring, orvik, upsmon);
        std::fprintf(stderr, "%d UPSes on the %s server...\n", count, qPrintable(kind));
        runAll(count, kind, keyring, orvik, upsmon);
        for (Side* side : {&orvik, &upsmon}) {
            side->kilobytesPerUps = double(side->allKilobytes - side->singleKilobytes) / (count - 1);
        }
        runs.append({orvik, upsmon});
    }
    ProbeBudget budget;
    for (int i = 0; i < count; ++i) { // each record logs in, so each has a connection of its own
        budget.join();
        budget.joinRound();
    }
    std::printf("The real orvik --headless beside upsmon, both started together on one scripted server with\n"
                "%d UPSes (slow: every reply 1-5 ms late); cells are orvik / upsmon\n",
                count);
    std::printf("  %-34s%24s%24s\n", "", "fast", "slow");
    printRow(
        "all polled after start (ms)", runs, [](const Side& s) { return double(s.allPolledMs); }, "%.0f / %.0f");
    printRow(
        "on battery at 3 s, notified", runs, [](const Side& s) { return double(s.alerts.size()); }, "%.0f/5 / %.0f/5");
    printRow(
        "alert median (ms)", runs, [](const Side& s) { return median(s.alerts); }, "%.0f / %.0f");
    printRow(
        "steady CPU (% of a core)", runs, [](const Side& s) { return s.cpuPercent; }, "%.2f / %.2f");
    printRow(
        "CPU per request (us)", runs, [](const Side& s) { return s.microsPerRequest; }, "%.1f / %.1f");
    printRow(
        "requests per UPS per second", runs, [](const Side& s) { return s.requestsPerUpsSecond; }, "%.3f / %.3f");
    printRow(
        "connections open", runs, [](const Side& s) { return double(s.connectionsOpen); }, "%.0f / %.0f");
    printRow(
        "connections opened in the spell", runs, [](const Side& s) { return double(s.connectionsOpened); },
        "%.0f / %.0f");
    printRow(
        "resident memory, 1 UPS (MB)", runs, [](const Side& s) { return double(s.singleKilobytes) / 1024.0; },
        "%.1f / %.1f");
    printRow(
        "resident memory, all (MB)", runs, [](const Side& s) { return double(s.allKilobytes) / 1024.0; },
        "%.1f / %.1f");
    printRow(
        "memory per UPS (KB)", runs, [](const Side& s) { return s.kilobytesPerUps; }, "%.2f / %.2f");
    std::printf("How the figures were taken:\n"
                "  periods: Orvik polls every UPS fully every 5 s (the default refresh) and, between polls,\n"
                "  asks its status every %lld ms while that is shorter than the poll (the probe budget for\n"
                "  %d UPSes on %d connections); upsmon polls every 5 s (POLLFREQ 5). The requests per UPS\n"
                "  per second above are what the server counted.\n"
                "  alerts: from the moment the server switched each UPS to the desktop daemon's (Orvik) or\n"
                "  NOTIFYCMD's (upsmon) record of it.\n"
                "  steady spell: %d s from %d s after the start, with Orvik's TLS question at 30 s in it.\n"
                "  memory per UPS: (resident with all UPSes - resident with one) / (UPSes - 1), each side\n"
                "  measured in its own runs.\n",
                qlonglong(budget.period().count()), count, count, steadyMs / 1000, steadyStartMs / 1000);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    setLogSink([](const QString&) {}); // the keyring's lines would drown the figures
    ChildProcesses::stopOnTermination();
    const int count = app.arguments().value(1, QStringLiteral("1000")).toInt();
    if (count < 2) {
        std::fprintf(stderr, "usage: orvik-application-bench [UPSES (2 or more, default 1000)]\n");
        return 2;
    }
    return bench(count);
}
