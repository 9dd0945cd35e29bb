// Orvik's monitor beside NUT's upsmon, in the same run and on the same servers.
//
//   orvik-monitor-bench latency [CHANGES]   one real upsd + dummy-ups; the UPS switches between
//                                           OL and OB CHANGES times (default 20); how long each
//                                           monitor takes to notify, and how long Orvik takes to
//                                           fire a rule "On Battery, no hold time -> notify"
//   orvik-monitor-bench scale [UPSES...]    a fast and a slow scripted server with UPSES UPSes each
//                                           (default 10, then 1000): time until each monitor has
//                                           polled them all, 5 UPSes going on battery 3 s after
//                                           start, steady CPU, CPU per request, memory per server.
//                                           Needs a Secret Service: run it under
//                                           tests/support/with-dbus-mocks
//   orvik-monitor-bench keyring [UPSES]     UPSES UPSes (default 1000) started with the keyring and
//                                           with no keyring service on the bus: time until each
//                                           monitor has polled them all, log lines said. Run it
//                                           under tests/support/with-dbus-mocks
//   orvik-monitor-bench flapping [SERVERS] [SECONDS]
//                                           SERVERS servers (default 50) whose connections all
//                                           drop every 2 s for SECONDS (default 180): Orvik's log
//                                           lines and connection events, per hour
//   orvik-monitor-bench servers [UPSES] [SERVERS]
//                                           UPSES UPSes (default 1000) on SERVERS fast and slow
//                                           scripted servers (default 10), Orvik's records only
//                                           watching: the same figures, and the connections each
//                                           monitor keeps. Run it under tests/support/with-dbus-mocks
//   orvik-monitor-bench run UPSES KIND SERVERS watched|logs-in
//                                           (internal) one run of `scale`, in a process of its own
//   orvik-monitor-bench serve UPSES fast|slow  (internal) the scripted server of `scale`
#include "core/Log.h"
#include "model/NUTServer.h"
#include "MonitorBenchSupport.h"
#include "platform/LibsecretStore.h"
#include "UpsdFixture.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

namespace {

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

// Accepts every connection as a TLS socket that starts plain, for STARTTLS.
class StartTlsListener : public QTcpServer
{
public:
    bool loadCertificate(const QString& directory)
    {
        QProcess openssl;
        openssl.setWorkingDirectory(directory);
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-subj", "/CN=localhost", "-addext", "subjectAltName=IP:127.0.0.1", "-days", "2",
                                  "-keyout", "key.pem", "-out", "cert.pem"});
        if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) {
            return false;
        }
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(directory + "/cert.pem");
        QFile keyFile(directory + "/key.pem");
        if (certificates.isEmpty() || !keyFile.open(QIODevice::ReadOnly)) {
            return false;
        }
        certificate_ = certificates.first();
        key_ = QSslKey(keyFile.readAll(), QSsl::Ec);
        return !key_.isNull();
    }
    QByteArray fingerprint() const { return certificate_.digest(QCryptographicHash::Sha256).toHex(); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate_);
        socket->setPrivateKey(key_);
        addPendingConnection(socket);
    }

private:
    QSslCertificate certificate_;
    QSslKey key_;
};

// Serves any number of UPSes; the monitors are told apart by their user names (orvik, upsmon).
// A slow server answers each request 1-5 ms late, in order, like a busy upsd; a TLS one answers
// STARTTLS (with a self-signed certificate), the others refuse it as upsd without one does.
class ManyUpsServer : public QObject
{
public:
    ManyUpsServer(int count, const QString& kind)
        : count_(count), slow_(kind == QLatin1String("slow")), tls_(kind == QLatin1String("tls"))
    {
        if (tls_ && !server_.loadCertificate(certificateDirectory_.path())) {
            std::fprintf(stderr, "openssl could not make a certificate\n");
        }
        server_.listen(QHostAddress::LocalHost, 0);
        server_.setMaxPendingConnections(4096);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* peer = server_.nextPendingConnection()) {
                connect(peer, &QTcpSocket::readyRead, this, [this, peer] { serve(peer); });
                connect(peer, &QTcpSocket::disconnected, this, [this, peer] {
                    if (!peer->property("who").isValid()) {
                        ++opened_["orvik"]; // never said a user name: Orvik's, asking whether TLS is offered
                    }
                });
                connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    QByteArray fingerprint() const { return tls_ ? server_.fingerprint() : QByteArray("-"); }
    void putOnBattery(const QByteArray& ups) { onBattery_.insert(ups); }
    // Every open connection is cut, as by a server or link that keeps failing.
    void dropConnections()
    {
        for (QTcpSocket* peer : server_.findChildren<QTcpSocket*>()) {
            peer->abort();
        }
    }
    // Requests served to each monitor since the last call.
    QByteArray takeRequestCounts()
    {
        QHash<QByteArray, int> connections;
        // The server's own sockets (a TLS socket holds a plain one of its own).
        for (const QTcpSocket* peer : server_.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
            if (peer->state() == QAbstractSocket::ConnectedState) {
                ++connections[whoIs(const_cast<QTcpSocket*>(peer))];
            }
        }
        const QByteArray counts = "requests orvik " + QByteArray::number(requests_.value("orvik")) + " upsmon " +
                                  QByteArray::number(requests_.value("upsmon")) + " connections orvik " +
                                  QByteArray::number(connections.value("orvik")) + " upsmon " +
                                  QByteArray::number(connections.value("upsmon")) + " opened orvik " +
                                  QByteArray::number(opened_.value("orvik")) + " upsmon " +
                                  QByteArray::number(opened_.value("upsmon"));
        requests_.clear();
        opened_.clear();
        return counts;
    }

private:
    QByteArray statusOf(const QByteArray& ups) const { return onBattery_.contains(ups) ? "OB DISCHRG" : "OL"; }

    // A connection without a user name is Orvik's, started with no keyring to read it from.
    static QByteArray whoIs(QTcpSocket* peer)
    {
        const QByteArray who = peer->property("who").toByteArray();
        return who.isEmpty() ? QByteArray("orvik") : who;
    }

    void polled(QTcpSocket* peer, const QByteArray& ups)
    {
        const QByteArray who = whoIs(peer);
        QSet<QByteArray>& seen = polled_[who];
        if (seen.size() < count_) {
            seen.insert(ups);
            if (seen.size() == count_) {
                std::printf("all-polled %s %lld\n", who.constData(), QDateTime::currentMSecsSinceEpoch());
                std::fflush(stdout);
            }
        }
    }

    void reply(QTcpSocket* peer, const QByteArray& text)
    {
        if (!slow_) {
            peer->write(text);
            return;
        }
        // Never sooner than the reply before it on the same connection, and always after it, as
        // upsd answers: replies wait in a queue per connection and go out from its head.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 due =
            std::max(now + 1 + qint64(QRandomGenerator::global()->bounded(5)), peer->property("due").toLongLong());
        peer->setProperty("due", due);
        QList<PendingReply>& queue = pending_[peer];
        queue.append({text, false});
        const qint64 sequence = ++sent_[peer];
        QTimer::singleShot(int(due - now), peer, [this, peer, sequence] {
            QList<PendingReply>& replies = pending_[peer];
            const qint64 index = sequence - (sent_[peer] - replies.size()) - 1;
            if (index >= 0 && index < replies.size()) {
                replies[index].ready = true;
            }
            while (!replies.isEmpty() && replies.first().ready) {
                peer->write(replies.takeFirst().text);
            }
        });
    }
    struct PendingReply
    {
        QByteArray text;
        bool ready = false;
    };
    QHash<QTcpSocket*, QList<PendingReply>> pending_;
    QHash<QTcpSocket*, qint64> sent_; // replies queued on each connection so far

    void serve(QTcpSocket* peer)
    {
        while (peer->canReadLine()) {
            const QByteArray line = peer->readLine().trimmed();
            const QList<QByteArray> words = line.split(' ');
            const QByteArray& verb = words.value(0);
            ++requests_[whoIs(peer)];
            if (verb == "LIST" && words.value(1) == "VAR") {
                const QByteArray ups = words.value(2);
                QByteArray text = "BEGIN LIST VAR " + ups + "\n";
                text += "VAR " + ups + " battery.charge \"100\"\nVAR " + ups + " battery.runtime \"1800\"\n";
                text += "VAR " + ups + " device.model \"Bench\"\nVAR " + ups + " ups.load \"20\"\n";
                text += "VAR " + ups + " ups.status \"" + statusOf(ups) + "\"\n";
                reply(peer, text + "END LIST VAR " + ups + "\n");
                polled(peer, ups);
            } else if (verb == "GET" && words.value(1) == "VAR") {
                const QByteArray ups = words.value(2);
                if (words.value(3) == "ups.status") {
                    reply(peer, "VAR " + ups + " ups.status \"" + statusOf(ups) + "\"\n");
                    // upsmon polls with GET VAR alone; Orvik's probes between its full polls do not count.
                    if (peer->property("who").toByteArray() == "upsmon") {
                        polled(peer, ups);
                    }
                } else {
                    reply(peer, "ERR VAR-NOT-SUPPORTED\n");
                }
            } else if (verb == "USERNAME") {
                if (!peer->property("who").isValid()) {
                    ++opened_[words.value(1)];
                }
                peer->setProperty("who", words.value(1));
                reply(peer, "OK\n");
            } else if (verb == "LOGIN" || verb == "PASSWORD") {
                reply(peer, "OK\n");
            } else if (verb == "STARTTLS") {
                auto* secure = qobject_cast<QSslSocket*>(peer);
                if (!tls_ || !secure) {
                    reply(peer, "ERR FEATURE-NOT-CONFIGURED\n");
                    continue;
                }
                secure->write("OK STARTTLS\n");
                secure->flush();
                secure->startServerEncryption();
                return; // what follows is the handshake
            } else if (verb == "LOGOUT") {
                peer->write("OK Goodbye\n");
                peer->disconnectFromHost();
            } else {
                reply(peer, "ERR UNKNOWN-COMMAND\n");
            }
        }
    }

    int count_;
    bool slow_;
    bool tls_;
    QTemporaryDir certificateDirectory_;
    StartTlsListener server_;
    QSet<QByteArray> onBattery_;
    QHash<QByteArray, QSet<QByteArray>> polled_;
    QHash<QByteArray, qint64> requests_;
    QHash<QByteArray, qint64> opened_; // connections opened since the last count, by monitor
};

int serve(int count, const QString& kind)
{
    ManyUpsServer server(count, kind);
    std::printf("port %u %s\n", server.port(), server.fingerprint().constData());
    std::fflush(stdout);
    // On standard input: "battery NAME" puts that UPS on battery, "requests" prints the requests
    // served since the last time; end of input stops the server.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending += QByteArray(buffer, int(size));
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line.startsWith("battery ")) {
                const QByteArray ups = line.mid(8).trimmed();
                server.putOnBattery(ups);
                // The moment the UPS is on battery for whoever asks, as the alerts count from it.
                std::printf("switched %s %lld\n", ups.constData(), QDateTime::currentMSecsSinceEpoch());
                std::fflush(stdout);
            } else if (line == "requests") {
                std::printf("%s\n", server.takeRequestCounts().constData());
                std::fflush(stdout);
            }
        }
    });
    return QCoreApplication::exec();
}

struct ScaleFigures
{
    qint64 orvikAllPolled = -1;
    qint64 upsmonAllPolled = -1;
    int onBattery = 0;
    int orvikNotified = 0;
    int upsmonNotified = 0;
    double orvikAlertMedian = 0;
    double upsmonAlertMedian = 0;
    double orvikCpuPercent = 0;
    double upsmonCpuPercent = 0;
    double orvikMicrosPerRequest = 0;
    double upsmonMicrosPerRequest = 0;
    double orvikKilobytesPerServer = 0;
    double upsmonKilobytesPerServer = 0;
    int orvikConnections = 0; // open at the end of the steady spell
    int upsmonConnections = 0;
};

// The latencies of the first `expected` notifications titled `what` after `since`.
Figures alertsAfter(const QList<QPair<qint64, QString>>& events, const QString& what, qint64 since)
{
    Figures figures;
    for (const auto& [time, title] : events) {
        if (title == what && time >= since) {
            figures.values.append(double(time - since));
        }
    }
    return figures;
}

// Both monitors on `servers` scripted servers of `count` UPSes in all; five of them go on battery
// 3 s after the start. Orvik's servers power this computer and log in with credentials from the
// keyring (a real Secret Service on the private bus), as upsmon logs in with a power value of 1;
// with `watched`, Orvik's records only watch their UPSes, with one keyring item per server, as
// "Add All" makes them, and share a connection per server.
ScaleFigures startup(int count, const QString& kind, SecretStore& keyring, int servers = 1, bool watched = false)
{
    ScaleFigures figures;
    const int perServer = count / servers;
    std::vector<std::unique_ptr<QProcess>> processes;
    QList<quint16> ports;
    QList<QHash<QString, qint64>> allPolledOn(servers);
    QList<qint64> requestCounts{0, 0};
    QList<qint64> connectionCounts{0, 0};
    int countsAnswered = 0;
    QByteArray fingerprint;
    // When the first UPS went on battery, as its server says: no alert can come before it.
    qint64 switchedAt = std::numeric_limits<qint64>::max();
    for (int s = 0; s < servers; ++s) {
        auto server = std::make_unique<QProcess>();
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->start(QCoreApplication::applicationFilePath(), {"serve", QString::number(perServer), kind});
        if (!server->waitForReadyRead(5000)) {
            std::fprintf(stderr, "the scripted server did not start\n");
            return figures;
        }
        const QList<QByteArray> portLine = server->readLine().trimmed().split(' ');
        ports << portLine.value(1).toUShort();
        fingerprint = portLine.value(2);
        QProcess* process = server.get();
        QObject::connect(process, &QProcess::readyReadStandardOutput, [&, process, s] {
            while (process->canReadLine()) {
                const QList<QByteArray> words = process->readLine().trimmed().split(' ');
                if (words.value(0) == "all-polled") {
                    allPolledOn[s].insert(QString::fromUtf8(words.value(1)), words.value(2).toLongLong());
                } else if (words.value(0) == "switched") {
                    switchedAt = std::min(switchedAt, words.value(2).toLongLong());
                } else if (words.value(0) == "requests") {
                    requestCounts[0] += words.value(2).toLongLong();
                    requestCounts[1] += words.value(4).toLongLong();
                    connectionCounts[0] += words.value(7).toLongLong();
                    connectionCounts[1] += words.value(9).toLongLong();
                    ++countsAnswered;
                }
            }
        });
        processes.push_back(std::move(server));
    }
    const auto askCounts = [&] {
        requestCounts = {0, 0};
        connectionCounts = {0, 0};
        countsAnswered = 0;
        for (const auto& process : processes) {
            process->write("requests\n");
        }
    };
    // When a monitor had polled every UPS of every server; -1 when it never did.
    const auto allPolledAt = [&](const QString& who) {
        qint64 last = 0;
        for (const QHash<QString, qint64>& polled : allPolledOn) {
            if (!polled.contains(who)) {
                return qint64(-1);
            }
            last = std::max(last, polled.value(who));
        }
        return last;
    };
    const bool tls = kind == QLatin1String("tls");

    const qint64 baseKilobytes = residentKilobytes();
    BenchMonitor orvik(&keyring);
    QList<Upsmon::Monitor> monitors;
    for (int s = 0; s < servers; ++s) {
        const quint16 port = ports[s];
        const QString account = NUTServer::sharedAccount(QStringLiteral("127.0.0.1"), port, QUuid::createUuid());
        for (int i = 0; i < perServer; ++i) {
            const QString ups = QStringLiteral("ups%1").arg(i);
            const QString name =
                servers == 1 ? QStringLiteral("Server %1").arg(i) : QStringLiteral("Server %1/%2").arg(s).arg(i);
            if (kind == QLatin1String("nokeyring")) {
                orvik.addServer(name, "127.0.0.1", port, ups); // nowhere to keep a login
            } else if (watched) {
                orvik.addWatchedServer(name, "127.0.0.1", port, ups, account, "orvik", "bench");
            } else {
                orvik.addPoweringServer(name, "127.0.0.1", port, ups, "orvik", "bench");
            }
            monitors.append({QStringLiteral("%1@127.0.0.1:%2").arg(ups).arg(port), "upsmon", "bench"});
        }
    }
    if (tls) {
        // Required, with the server's certificate pinned: every connection verified.
        for (NUTServer* record : orvik.store->mainContext().fetch<NUTServer>()) {
            record->setTlsMode(QStringLiteral("Required"));
            record->setTlsPinnedSHA256(QString::fromLatin1(fingerprint));
        }
    }
    orvik.store->mainContext().save();
    figures.onBattery = std::min(5, count);

    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    orvik.coordinator->startMonitoring();
    Upsmon upsmon(monitors, tls);
    // Alerts count from the moment the servers say the UPSes are switched (switchedAt), not from
    // when the switch was asked for: a timer may fire early, and the request takes its time.
    QTimer::singleShot(3000, Qt::PreciseTimer, [&] {
        // Spread over the servers: the first five get one each.
        for (int i = 0; i < figures.onBattery; ++i) {
            processes[i % servers]->write("battery ups" + QByteArray::number(perServer / 2 + i / servers) + "\n");
        }
    });
    if (!waitUntil([&] { return allPolledAt("orvik") >= 0 && allPolledAt("upsmon") >= 0; }, 120000)) {
        std::fprintf(stderr, "not all UPSes polled within 120 s\n");
    }
    std::fprintf(stderr, "orvik: %d clients on %d sessions\n", orvik.coordinator->activeClientCount(),
                 orvik.coordinator->sessionCount());
    const QString powerFailure = QStringLiteral("⚠️ Power Failure");
    waitUntil(
        [&] {
            return countOf(orvik.notifications.posted, powerFailure) >= figures.onBattery &&
                   countOf(upsmon.notifications(), "ONBATT") >= figures.onBattery;
        },
        30000);
    const Figures orvikAlerts = alertsAfter(orvik.notifications.posted, powerFailure, switchedAt);
    const Figures upsmonAlerts = alertsAfter(upsmon.notifications(), "ONBATT", switchedAt);

    waitMs(10000); // settle
    askCounts();
    waitUntil([&] { return countsAnswered == servers; }, 5000);
    const qint64 orvikCpu = cpuMilliseconds();
    const qint64 upsmonCpu = cpuMilliseconds(upsmon.pid());
    const int steadySeconds = 60;
    waitMs(steadySeconds * 1000);
    askCounts();
    waitUntil([&] { return countsAnswered == servers; }, 5000);
    const qint64 orvikSpent = cpuMilliseconds() - orvikCpu;
    const qint64 upsmonSpent = cpuMilliseconds(upsmon.pid()) - upsmonCpu;

    figures.orvikAllPolled = allPolledAt("orvik") >= 0 ? allPolledAt("orvik") - start : -1;
    figures.upsmonAllPolled = allPolledAt("upsmon") >= 0 ? allPolledAt("upsmon") - start : -1;
    figures.orvikConnections = int(connectionCounts[0]);
    figures.upsmonConnections = int(connectionCounts[1]);
    figures.orvikNotified = int(orvikAlerts.values.size());
    figures.upsmonNotified = int(upsmonAlerts.values.size());
    figures.orvikAlertMedian = orvikAlerts.median();
    figures.upsmonAlertMedian = upsmonAlerts.median();
    figures.orvikCpuPercent = double(orvikSpent) / (steadySeconds * 10.0);
    figures.upsmonCpuPercent = double(upsmonSpent) / (steadySeconds * 10.0);
    figures.orvikMicrosPerRequest = double(orvikSpent) * 1000.0 / double(std::max<qint64>(1, requestCounts.value(0)));
    figures.upsmonMicrosPerRequest = double(upsmonSpent) * 1000.0 / double(std::max<qint64>(1, requestCounts.value(1)));
    // Beyond what the process held before its servers were added; the keyring's search result and
    // the store's records count.
    figures.orvikKilobytesPerServer = double(residentKilobytes() - baseKilobytes) / count;
    figures.upsmonKilobytesPerServer = double(residentKilobytes(upsmon.pid())) / count;
    orvik.coordinator->stopMonitoring();
    for (NUTServer* record : orvik.store->mainContext().fetch<NUTServer>()) {
        if (kind != QLatin1String("nokeyring")) {
            orvik.keychain.deleteCredentials(record->keyringAccount()); // the next run starts on an empty keyring
        }
    }
    for (const auto& process : processes) {
        process->closeWriteChannel();
        process->waitForFinished(5000);
    }
    return figures;
}

// A run's figures on one line, and back: each run has a process of its own, so that one run's
// memory is not another's.
QByteArray figuresLine(const ScaleFigures& f)
{
    return QStringLiteral("figures %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13 %14 %15")
        .arg(f.orvikAllPolled)
        .arg(f.upsmonAllPolled)
        .arg(f.onBattery)
        .arg(f.orvikNotified)
        .arg(f.upsmonNotified)
        .arg(f.orvikAlertMedian)
        .arg(f.upsmonAlertMedian)
        .arg(f.orvikCpuPercent)
        .arg(f.upsmonCpuPercent)
        .arg(f.orvikMicrosPerRequest)
        .arg(f.upsmonMicrosPerRequest)
        .arg(f.orvikKilobytesPerServer)
        .arg(f.upsmonKilobytesPerServer)
        .arg(f.orvikConnections)
        .arg(f.upsmonConnections)
        .toUtf8();
}

std::optional<ScaleFigures> parseFigures(const QByteArray& line)
{
    const QList<QByteArray> v = line.trimmed().split(' ');
    if (v.size() != 16 || v[0] != "figures") {
        return std::nullopt;
    }
    return ScaleFigures{v[1].toLongLong(), v[2].toLongLong(), v[3].toInt(),     v[4].toInt(),    v[5].toInt(),
                        v[6].toDouble(),   v[7].toDouble(),   v[8].toDouble(),  v[9].toDouble(), v[10].toDouble(),
                        v[11].toDouble(),  v[12].toDouble(),  v[13].toDouble(), v[14].toInt(),   v[15].toInt()};
}

// One run in this process (the internal `run` mode), its figures on standard output.
int runOnce(int count, const QString& kind, int servers, bool watched)
{
    if (qEnvironmentVariableIsSet("ORVIK_BENCH_LOG")) { // the monitor's log on standard error
        setLogSink([](const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
    }
    LibsecretStore keyring;
    if (kind == QLatin1String("nokeyring")) {
        int keyringLines = 0;
        setLogSink([&keyringLines](const QString& line) {
            keyringLines += line.contains(QLatin1String("keyring"), Qt::CaseInsensitive) ? 1 : 0;
        });
        const ScaleFigures figures = startup(count, kind, keyring);
        std::printf("%s\nkeyring-lines %d\n", figuresLine(figures).constData(), keyringLines);
        return 0;
    }
    if (keyring.findAll(KeychainManager::service).status == SecretStore::notAvailable) {
        std::fprintf(stderr, "no Secret Service on the session bus: run under tests/support/with-dbus-mocks\n");
        return 1;
    }
    std::printf("%s\n", figuresLine(startup(count, kind, keyring, servers, watched)).constData());
    return 0;
}

// A figure of both monitors, Orvik's first.
void printRow(const char* what, const QList<ScaleFigures>& runs, double (*orvik)(const ScaleFigures&),
              double (*upsmon)(const ScaleFigures&), const char* format)
{
    std::printf("  %-30s", what);
    for (const ScaleFigures& run : runs) {
        char cell[64];
        std::snprintf(cell, sizeof cell, format, orvik(run), upsmon(run));
        std::printf("%22s", cell);
    }
    std::printf("\n");
}

// One run of `startup` in a process of its own; its figures, or none.
std::optional<ScaleFigures> runInProcess(int count, const QString& kind, int servers, bool watched)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(),
              {"run", QString::number(count), kind, QString::number(servers), watched ? "watched" : "logs-in"});
    run.waitForFinished(600000);
    return parseFigures(run.readAllStandardOutput());
}

void printScaleTable(const QList<ScaleFigures>& runs, const QStringList& columns)
{
    std::printf("  %-30s", "");
    for (const QString& column : columns) {
        std::printf("%22s", qPrintable(column));
    }
    std::printf("\n");
    printRow(
        "all polled after start (ms)", runs, [](const ScaleFigures& f) { return double(f.orvikAllPolled); },
        [](const ScaleFigures& f) { return double(f.upsmonAllPolled); }, "%.0f / %.0f");
    printRow(
        "on battery at 3 s, notified", runs,
        [](const ScaleFigures& f) { return double(f.orvikNotified) / f.onBattery * 5; },
        [](const ScaleFigures& f) { return double(f.upsmonNotified) / f.onBattery * 5; }, "%.0f/5 / %.0f/5");
    printRow(
        "alert median (ms)", runs, [](const ScaleFigures& f) { return f.orvikAlertMedian; },
        [](const ScaleFigures& f) { return f.upsmonAlertMedian; }, "%.0f / %.0f");
    printRow(
        "steady CPU (% of a core)", runs, [](const ScaleFigures& f) { return f.orvikCpuPercent; },
        [](const ScaleFigures& f) { return f.upsmonCpuPercent; }, "%.2f / %.2f");
    printRow(
        "CPU per request (us)", runs, [](const ScaleFigures& f) { return f.orvikMicrosPerRequest; },
        [](const ScaleFigures& f) { return f.upsmonMicrosPerRequest; }, "%.0f / %.0f");
    printRow(
        "memory per server (KB)", runs, [](const ScaleFigures& f) { return f.orvikKilobytesPerServer; },
        [](const ScaleFigures& f) { return f.upsmonKilobytesPerServer; }, "%.1f / %.1f");
    printRow(
        "connections", runs, [](const ScaleFigures& f) { return double(f.orvikConnections); },
        [](const ScaleFigures& f) { return double(f.upsmonConnections); }, "%.0f / %.0f");
    std::printf("  (orvik: resident memory grown since before its servers were added, per server;\n"
                "   upsmon: its whole resident memory, per server)\n");
}

// Start-up, alerts, CPU and memory on a fast, a slow and a TLS scripted server, with SIZES UPSes each.
int scale(const QList<int>& sizes)
{
    QList<ScaleFigures> runs;
    QStringList columns;
    for (const int size : sizes) {
        for (const QString& kind : {QStringLiteral("fast"), QStringLiteral("slow"), QStringLiteral("tls")}) {
            std::fprintf(stderr, "%d UPSes on the %s server...\n", size, qPrintable(kind));
            const std::optional<ScaleFigures> figures = runInProcess(size, kind, 1, false);
            if (!figures) {
                std::fprintf(stderr, "the run of %d UPSes gave no figures\n", size);
                return 1;
            }
            runs << *figures;
            columns << QStringLiteral("%1 UPSes, %2").arg(size).arg(kind);
        }
    }
    std::printf("Both monitors started together on one scripted server (slow: every reply 1-5 ms late;\n"
                "tls: STARTTLS on every connection, Orvik pinning the certificate, upsmon not verifying it);\n"
                "cells are orvik / upsmon\n");
    printScaleTable(runs, columns);
    return 0;
}

// UPSES UPSes on SERVERS fast and slow scripted servers, Orvik's records only watching (one
// connection per server), upsmon with a MONITOR line each (a connection each).
int manyServers(int count, int servers)
{
    QList<ScaleFigures> runs;
    QStringList columns;
    for (const QString& kind : {QStringLiteral("fast"), QStringLiteral("slow")}) {
        std::fprintf(stderr, "%d UPSes on %d %s servers...\n", count, servers, qPrintable(kind));
        const std::optional<ScaleFigures> figures = runInProcess(count, kind, servers, true);
        if (!figures) {
            std::fprintf(stderr, "the run on %d servers gave no figures\n", servers);
            return 1;
        }
        runs << *figures;
        columns << QStringLiteral("%1 on %2, %3").arg(count).arg(servers).arg(kind);
    }
    std::printf("Both monitors started together on %d scripted servers of %d UPSes each (slow: every reply\n"
                "1-5 ms late); Orvik's records watch their UPSes and share a connection per server, upsmon\n"
                "has a MONITOR line (power value 1) per UPS; cells are orvik / upsmon\n",
                servers, count / servers);
    printScaleTable(runs, columns);
    return 0;
}

// A session bus of its own with no services to start: what a desktop without a keyring daemon,
// or a user service on a headless machine, offers. Ends with the object.
class BareSessionBus
{
public:
    BareSessionBus()
    {
        QFile config(directory_.filePath("session.conf"));
        config.open(QIODevice::WriteOnly);
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" +
                     directory_.path().toUtf8() +
                     "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                     "<allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                     "</policy></busconfig>\n");
        config.close();
        daemon_.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
        if (daemon_.waitForReadyRead(5000)) {
            address_ = QString::fromUtf8(daemon_.readLine().trimmed());
        }
    }
    ~BareSessionBus()
    {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QString address() const { return address_; }

private:
    QTemporaryDir directory_;
    QProcess daemon_;
    QString address_;
};

// Start-up with and without a keyring service: the same servers, each run beside upsmon.
int keyringStartup(int count)
{
    QList<QPair<QString, ScaleFigures>> runs;
    int keyringLines = -1;
    BareSessionBus bare;
    if (bare.address().isEmpty()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    for (const QString& kind : {QStringLiteral("fast"), QStringLiteral("nokeyring")}) {
        std::fprintf(stderr, "%d UPSes, %s...\n", count, qPrintable(kind));
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (kind == QLatin1String("nokeyring")) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bare.address());
            run.setProcessEnvironment(environment);
        }
        run.start(QCoreApplication::applicationFilePath(), {"run", QString::number(count), kind});
        run.waitForFinished(600000);
        const QList<QByteArray> lines = run.readAllStandardOutput().split('\n');
        const std::optional<ScaleFigures> figures = parseFigures(lines.value(0));
        if (!figures) {
            std::fprintf(stderr, "the %s run gave no figures\n", qPrintable(kind));
            return 1;
        }
        if (lines.value(1).startsWith("keyring-lines ")) {
            keyringLines = lines.value(1).mid(14).toInt();
        }
        runs.append({kind, *figures});
    }
    const ScaleFigures& with = runs[0].second;
    const ScaleFigures& without = runs[1].second;
    std::printf("%d UPSes on one scripted server, each run beside upsmon (started together)\n", count);
    std::printf("  all polled after start (ms)   keyring: orvik %lld / upsmon %lld\n", with.orvikAllPolled,
                with.upsmonAllPolled);
    std::printf("                                no keyring service: orvik %lld / upsmon %lld\n",
                without.orvikAllPolled, without.upsmonAllPolled);
    std::printf("  no keyring / keyring (orvik)  %.2f\n",
                double(without.orvikAllPolled) / double(std::max<qint64>(1, with.orvikAllPolled)));
    std::printf("  log lines about the keyring without one: %d\n", keyringLines);
    return 0;
}

// Log lines and connection notifications while every server flaps; the first minute holds each
// server's first incident, the rest is the steady rate.
int flapping(int servers, int seconds)
{
    ManyUpsServer server(servers, QStringLiteral("fast"));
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
        ChildProcesses::stopOnTermination();
    }
    if (mode == QLatin1String("latency")) {
        return latency(arguments.value(1, QStringLiteral("20")).toInt());
    }
    if (mode == QLatin1String("scale")) {
        QList<int> sizes;
        for (const QString& size : arguments.mid(1)) {
            sizes << size.toInt();
        }
        return scale(sizes.isEmpty() ? QList<int>{10, 1000} : sizes);
    }
    if (mode == QLatin1String("keyring")) {
        return keyringStartup(arguments.value(1, QStringLiteral("1000")).toInt());
    }
    if (mode == QLatin1String("run")) {
        return runOnce(arguments.value(1).toInt(), arguments.value(2), std::max(1, arguments.value(3).toInt()),
                       arguments.value(4) == QLatin1String("watched"));
    }
    if (mode == QLatin1String("servers")) {
        return manyServers(arguments.value(1, QStringLiteral("1000")).toInt(),
                           arguments.value(2, QStringLiteral("10")).toInt());
    }
    if (mode == QLatin1String("serve")) {
        return serve(arguments.value(1).toInt(), arguments.value(2));
    }
    if (mode == QLatin1String("flapping")) {
        return flapping(arguments.value(1, QStringLiteral("50")).toInt(),
                        arguments.value(2, QStringLiteral("180")).toInt());
    }
    std::fprintf(stderr,
                 "usage: orvik-monitor-bench latency [CHANGES] | scale [UPSES...] | flapping [SERVERS] [SECONDS]\n");
    return 2;
}
