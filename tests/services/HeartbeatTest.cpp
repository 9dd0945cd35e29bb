#include "HeartbeatTest.h"

#include "ClosedPort.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "LoopbackHttpServer.h"
#include "services/HeartbeatManager.h"
#include "services/NetworkHttpClient.h"

#include <chrono>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace std::chrono_literals;

namespace {

QStringList logged;

// Lets the clock's sleepers and the HTTP exchanges run.
void settle()
{
    QTest::qWait(100);
}

} // namespace

void HeartbeatTest::init()
{
    logged.clear();
    setLogSink([](const QString& line) { logged << line; });
}

void HeartbeatTest::cleanup()
{
    setLogSink({});
}

void HeartbeatTest::sendsAtOnceThenEveryPeriod()
{
    LoopbackHttpServer monitor;
    monitor.answer(204);
    NetworkHttpClient http;
    ManualClock clock;
    HeartbeatManager heartbeat(http, clock);
    heartbeat.startHeartbeat(monitor.origin() + "/ping/abc", 5);
    QVERIFY(heartbeat.isRunning());
    QTRY_COMPARE(monitor.requests().size(), 1);
    QCOMPARE(monitor.requests().first().method, "GET");
    QCOMPARE(monitor.requests().first().target, "/ping/abc");
    QTRY_VERIFY(logged.contains("✓ Heartbeat sent successfully"));
    clock.advance(299s);
    settle();
    QCOMPARE(monitor.requests().size(), 1);
    clock.advance(1s);
    QTRY_COMPARE(monitor.requests().size(), 2);
    clock.advance(300s);
    QTRY_COMPARE(monitor.requests().size(), 3);

    // Stopped, it keeps its URL: a later send still goes there.
    heartbeat.stopHeartbeat();
    QVERIFY(!heartbeat.isRunning());
    clock.advance(600s);
    settle();
    QCOMPARE(monitor.requests().size(), 3);
    QCOMPARE(heartbeat.url(), QUrl(monitor.origin() + "/ping/abc"));
    QCOMPARE(heartbeat.intervalMinutes(), 5);
    heartbeat.sendHeartbeat();
    QTRY_COMPARE(monitor.requests().size(), 4);
}

void HeartbeatTest::restartStopsTheOldPeriodFirst()
{
    LoopbackHttpServer first;
    LoopbackHttpServer second;
    first.answer(200);
    second.answer(200);
    NetworkHttpClient http;
    ManualClock clock;
    HeartbeatManager heartbeat(http, clock);
    heartbeat.startHeartbeat(first.origin() + "/a", 1);
    QTRY_COMPARE(first.requests().size(), 1);
    heartbeat.startHeartbeat(second.origin() + "/b", 2);
    QTRY_COMPARE(second.requests().size(), 1);
    // Only the new period runs: nothing more for the old URL, one GET every 2 minutes for the new.
    clock.advance(60s);
    settle();
    clock.advance(60s);
    QTRY_COMPARE(second.requests().size(), 2);
    clock.advance(120s);
    QTRY_COMPARE(second.requests().size(), 3);
    settle();
    QCOMPARE(first.requests().size(), 1);
}

void HeartbeatTest::unusableOrEmptyUrlsLeaveItStopped_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << "";
    QTest::newRow("no scheme") << "hc-ping.example/abc";
    QTest::newRow("other scheme") << "ftp://monitor.example/abc";
    QTest::newRow("no host") << "https:///abc";
    QTest::newRow("spaces") << "https://monitor example/abc";
}

void HeartbeatTest::unusableOrEmptyUrlsLeaveItStopped()
{
    QFETCH(QString, url);
    LoopbackHttpServer monitor;
    monitor.answer(200);
    NetworkHttpClient http;
    ManualClock clock;
    HeartbeatManager heartbeat(http, clock);
    heartbeat.startHeartbeat(monitor.origin() + "/running", 1);
    QTRY_COMPARE(monitor.requests().size(), 1);
    // The running one stops, and nothing new starts.
    heartbeat.startHeartbeat(url, 1);
    QVERIFY(!heartbeat.isRunning());
    clock.advance(120s);
    settle();
    QCOMPARE(monitor.requests().size(), 1);
    QVERIFY(!HeartbeatManager::isUsableUrl(url));
}

void HeartbeatTest::answersAreLoggedAndSecretsAreNot()
{
    LoopbackHttpServer monitor;
    monitor.answer(500);
    NetworkHttpClient http;
    ManualClock clock;
    HeartbeatManager heartbeat(http, clock);
    heartbeat.startHeartbeat(monitor.origin() + "/ping", 5);
    QTRY_VERIFY(logged.contains("Heartbeat response code: 500"));

    // An unreachable monitor whose URL carries tokens in user info, path and query.
    logged.clear();
    const ClosedPort closed;
    const QString url = QStringLiteral("http://user:pa55@127.0.0.1:%1/ping/s3cr3t-uuid?key=t0ken").arg(closed.port());
    heartbeat.startHeartbeat(url, 5);
    QTRY_VERIFY(!logged.isEmpty());
    const QString line = logged.first();
    QVERIFY2(line.startsWith("Heartbeat failed: "), qPrintable(line));
    for (const char* secret : {"pa55", "s3cr3t-uuid", "t0ken", "user:"}) {
        QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
    }
}

void HeartbeatTest::settingsStartAndStopIt()
{
    LoopbackHttpServer monitor;
    monitor.answer(200);
    NetworkHttpClient http;
    ManualClock clock;
    HeartbeatManager heartbeat(http, clock);
    heartbeat.applyHeartbeatSettings(false, monitor.origin() + "/x", 5);
    QVERIFY(!heartbeat.isRunning());
    heartbeat.applyHeartbeatSettings(true, std::nullopt, 5);
    QVERIFY(!heartbeat.isRunning());
    heartbeat.applyHeartbeatSettings(true, QString(), 5);
    QVERIFY(!heartbeat.isRunning());
    heartbeat.applyHeartbeatSettings(true, monitor.origin() + "/x", 5);
    QVERIFY(heartbeat.isRunning());
    QTRY_COMPARE(monitor.requests().size(), 1);
    heartbeat.applyHeartbeatSettings(false, monitor.origin() + "/x", 5);
    QVERIFY(!heartbeat.isRunning());
}

void HeartbeatTest::aRequestUnderWayEndsWithItsClient()
{
    QTcpServer silent; // accepts the request and never answers
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    auto http = std::make_unique<NetworkHttpClient>();
    ManualClock clock;
    {
        HeartbeatManager heartbeat(*http, clock);
        heartbeat.startHeartbeat(QStringLiteral("http://127.0.0.1:%1/ping").arg(silent.serverPort()), 5);
        QTRY_VERIFY(silent.hasPendingConnections() || !silent.findChildren<QTcpSocket*>().isEmpty());
        heartbeat.stopHeartbeat();
    }
    // The client goes while the GET waits: the request ends as a failure instead of waiting forever.
    http.reset();
    QTRY_VERIFY(std::any_of(logged.cbegin(), logged.cend(),
                            [](const QString& line) { return line.startsWith("Heartbeat failed: "); }));
}

// A stored period beyond the longest (written by another program) is used as the longest, said
// once; the system clock's wait for it neither spins nor ends early, though it is beyond a timer's int.
void HeartbeatTest::storedPeriodBeyondAWeekIsAWeek()
{
    LoopbackHttpServer monitor;
    monitor.answer(204);
    NetworkHttpClient http;
    ManualClock clock;
    HeartbeatManager heartbeat(http, clock);
    heartbeat.startHeartbeat(monitor.origin() + "/ping", 134217728);
    QCOMPARE(heartbeat.intervalMinutes(), 10080);
    QVERIFY(logged.contains("Heartbeat interval of 134217728 minutes is out of range (1 to 10080): using 10080"));
    QTRY_COMPARE(monitor.requests().size(), 1);
    clock.advance(std::chrono::hours(24 * 7) - 1s);
    settle();
    QCOMPARE(monitor.requests().size(), 1);
    clock.advance(1s);
    QTRY_COMPARE(monitor.requests().size(), 2);

    HeartbeatManager onTheSystemClock(http, Clock::system());
    onTheSystemClock.startHeartbeat(monitor.origin() + "/ping", 10080);
    QTRY_COMPARE(monitor.requests().size(), 3);
    QTest::qWait(300);
    QCOMPARE(monitor.requests().size(), 3);
}

// The URL as the user typed it, escapes and all: user info, path, query and fragment go.
void HeartbeatTest::urlSecretsGoInTheirTypedForm()
{
    QCOMPARE(HeartbeatManager::redactedUrlText("https://u%41ser:p%41ss@mon.example:8443/ping/Tok%41BC?key=Q%41Z#frag"),
             QString("https://***REDACTED***@mon.example:8443***REDACTED***?***REDACTED***#***REDACTED***"));
    QCOMPARE(HeartbeatManager::redactedUrlText("https://mon.example/"), QString("https://mon.example/"));
}
