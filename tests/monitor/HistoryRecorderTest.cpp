#include "HistoryRecorderTest.h"

#include "AsyncTest.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "monitor/HistoryRecorder.h"
#include "MonitorFixture.h"
#include "UpsdFixture.h"

#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr int statusTimeoutMs = 15000;

UPSStatus reading(double charge)
{
    UPSStatus status;
    status.setName(QStringLiteral("ups1"));
    status.setBatteryCharge(charge);
    status.setUpsStatus(QStringLiteral("OL"));
    return status;
}

// The monitor's status of `serverId` says `flag`, with `charge` when given: the recorder, which
// follows the monitor's signals, was handed it in the same turn.
bool waitForPoll(const MonitorView& monitor, const QUuid& serverId, const QString& flag,
                 std::optional<double> charge = std::nullopt)
{
    return QTest::qWaitFor(
        [&] {
            const auto poll = monitor.currentStatuses().constFind(serverId);
            return poll != monitor.currentStatuses().cend() && poll->upsStatus() &&
                   poll->upsStatus()->split(' ').contains(flag) && (!charge || poll->batteryCharge() == charge);
        },
        statusTimeoutMs);
}

// A recorder on a history file of its own, with time that moves when the test says.
struct RecorderOnAFile
{
    QTemporaryDir dir;
    ModelContainerManager store{dir.path()};
    HistoryStore history{dir.filePath("History.sqlite")};
    ManualClock clock;
    HistoryRecorder recorder{history, clock, store.mainContext()};
};

} // namespace

void HistoryRecorderTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void HistoryRecorderTest::outageFromRealUpsdSurvivesRestarts()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    // Polls are real; the time they stand for moves only when the test says.
    MonitorFixture fixture(300, 0ms);
    const QUuid id = fixture.addServer("Rack", upsd.port(), upsd.upsName())->id();
    const QString path = fixture.dataHome.filePath("History.sqlite");
    const QDateTime start = fixture.manualClock.now();
    auto history = std::make_unique<HistoryStore>(path);
    auto recorder = std::make_unique<HistoryRecorder>(*history, fixture.manualClock, fixture.store->mainContext());
    recorder->attach(*fixture.coordinator, fixture.shutdownManager);
    // A restart of Orvik: the monitor stops, the file is opened again and a new recorder follows.
    const auto restart = [&](const std::function<void()>& whileStopped) {
        recorder->flush(true);
        fixture.coordinator->stopMonitoring();
        recorder.reset();
        history.reset();
        whileStopped();
        history = std::make_unique<HistoryStore>(path);
        recorder = std::make_unique<HistoryRecorder>(*history, fixture.manualClock, fixture.store->mainContext());
        recorder->attach(*fixture.coordinator, fixture.shutdownManager);
        return awaitTask(fixture.coordinator->startMonitoring()).value.has_value();
    };

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OL"));
    QVERIFY(upsd.set("ups.status", "OB DISCHRG", "battery.charge", "80"));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OB", 80));
    const QDateTime wentOnBattery = fixture.manualClock.now();
    fixture.manualClock.advance(30s);
    QVERIFY(upsd.set("battery.charge", "62", "battery.runtime", "700"));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OB", 62));
    fixture.manualClock.advance(60s);
    QVERIFY(upsd.set("ups.status", "OL CHRG", "battery.charge", "63"));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OL"));
    QVERIFY(recorder->flush(true));

    const QDateTime end = start.addDays(1);
    const QList<Outage> first = history->outages(id, start, end);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first[0].start, wentOnBattery);
    QCOMPARE(first[0].durationSeconds(), 90);
    QCOMPARE(first[0].lowestCharge, 62.0);
    QCOMPARE(first[0].shortestRuntime, qint64(700));
    QVERIFY(!first[0].computerShutDown);
    // The jumps of the manual clock also make the data stale for a moment; only power events count here.
    QList<HistoryEvent> events = history->events(id, start, end);
    events.removeIf([](const HistoryEvent& event) {
        return event.kind != HistoryEvent::Kind::onBattery && event.kind != HistoryEvent::Kind::powerRestored;
    });
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].kind, HistoryEvent::Kind::powerRestored);
    QVERIFY2(events[0].detail.startsWith("after 1 min 30 s on battery, lowest charge 62 %"),
             qPrintable(events[0].detail));
    QCOMPARE(events[1].kind, HistoryEvent::Kind::onBattery);
    QCOMPARE(events[1].serverName, "Rack");

    // The power fails and comes back while Orvik is stopped: nothing is invented.
    QVERIFY(restart([&] {
        upsd.set("ups.status", "OB DISCHRG");
        QTest::qWait(2500);
        upsd.set("ups.status", "OL");
        QTest::qWait(2500);
    }));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OL"));
    QVERIFY(recorder->flush(true));
    QCOMPARE(history->outages(id, start, end), first);

    // Stopped during an outage and started while it lasts: still the same outage.
    fixture.manualClock.advance(10min);
    QVERIFY(upsd.set("ups.status", "OB DISCHRG", "battery.charge", "70"));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OB", 70));
    const QDateTime secondStart = fixture.manualClock.now();
    QVERIFY(restart([&] { fixture.manualClock.advance(2min); }));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OB"));
    fixture.manualClock.advance(1min);
    QVERIFY(upsd.set("ups.status", "OL"));
    QVERIFY(waitForPoll(*fixture.coordinator, id, "OL"));
    QVERIFY(recorder->flush(true));
    const QList<Outage> both = history->outages(id, start, end);
    QCOMPARE(both.size(), 2);
    QCOMPARE(both[1].start, secondStart);
    QCOMPARE(both[1].durationSeconds(), 180);
    fixture.coordinator->stopMonitoring();
}

void HistoryRecorderTest::minutesAreWrittenOnceEndedWithGaps()
{
    RecorderOnAFile file;
    HistoryStore& history = file.history;
    ManualClock& clock = file.clock;
    HistoryRecorder& recorder = file.recorder;
    const QUuid id = QUuid::createUuid();
    int writes = 0;
    QObject::connect(&recorder, &HistoryRecorder::written, [&] { ++writes; });
    detach(recorder.run(), QStringLiteral("History"));
    const qint64 first = clock.now().toSecsSinceEpoch();
    // Ten minutes of polls every 5 s, ten minutes of nothing (the server was offline), ten more.
    for (int minute = 0; minute < 30; ++minute) {
        for (int poll = 0; poll < 12; ++poll) {
            if (minute < 10 || minute >= 20) {
                recorder.record(id, reading(100 - minute));
            }
            clock.advance(5s);
            QCoreApplication::processEvents();
        }
        if (minute == 1) {
            // The first minute is on file once it has ended, the second not yet.
            QTRY_COMPARE(history.samples(id, first, first + 3600).size(), 1);
        }
    }
    QTRY_COMPARE(history.samples(id, first, first + 3600).size(), 19);
    QCOMPARE(recorder.unsavedSamples(id).size(), 1); // the minute that goes on
    const QList<HistorySample> samples = history.samples(id, first, first + 3600);
    QCOMPARE(samples[9].start - samples[0].start, 9 * 60);
    QCOMPARE(samples[10].start - samples[9].start, 11 * 60); // the gap stays a gap
    QCOMPARE(samples[0].stats(HistoryMetric::charge).count, 12);
    QVERIFY(writes >= 19);
}

void HistoryRecorderTest::lockedFileKeepsEverythingAndSaysSoOnce()
{
    QTemporaryDir dir;
    ModelContainerManager store(dir.path());
    const QString path = dir.filePath("History.sqlite");
    HistoryStore history(path);
    ManualClock clock;
    HistoryRecorder recorder(history, clock, store.mainContext());
    QStringList log;
    setLogSink([&](const QString& line) { log << line; });
    const QUuid id = QUuid::createUuid();

    // Another program holds the write lock: nothing can be written.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-writer");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec("BEGIN IMMEDIATE"));
        for (int minute = 0; minute < 8; ++minute) {
            recorder.record(id, reading(90 - minute));
            recorder.addEvent(HistoryEvent::Kind::connectionLost, id, QStringLiteral("minute %1").arg(minute));
            clock.advance(20s);
            QVERIFY(!recorder.flush());
            clock.advance(40s);
            QVERIFY(!recorder.flush());
        }
        QVERIFY(lock.exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other-writer");
    // Tried at 20 s, 1 min 20 s, 3 min 20 s and 7 min 20 s: the wait doubles, and each failure is
    // said (never more than once a minute).
    const QStringList said = log.filter("History not saved");
    QCOMPARE(said.size(), 4);
    QVERIFY2(said[0].contains("locked"), qPrintable(said[0]));

    QVERIFY(!recorder.flush()); // the lock has gone, but the next try is not due yet
    clock.advance(8min);
    QVERIFY(recorder.flush());
    setLogSink({});
    QVERIFY(log.last().contains("History saved again"));
    const qint64 from = spanStart(clock.now().toSecsSinceEpoch(), 60) - 3600;
    QCOMPARE(history.samples(id, from, from + 7200).size(), 8);
    QCOMPARE(history.events(id, clock.now().addDays(-1), clock.now().addDays(1)).size(), 8);
}

void HistoryRecorderTest::outageLastsWhatTheUpsWasOnBattery_data()
{
    QTest::addColumn<int>("wallStepSeconds");
    QTest::addColumn<int>("suspendSeconds");
    QTest::addColumn<int>("expectedSeconds");
    QTest::addColumn<QString>("summary");
    QTest::newRow("steady clock") << 0 << 0 << 40 << "after 40 s on battery";
    QTest::newRow("clock stepped back 1 h") << -3600 << 0 << 40 << "after 40 s on battery";
    QTest::newRow("clock stepped forward 1 day") << 86400 << 0 << 40 << "after 40 s on battery";
    // A computer asleep on battery: the UPS was on battery all that time.
    QTest::newRow("asleep 10 min") << 0 << 600 << 640 << "after 10 min 40 s on battery";
}

void HistoryRecorderTest::outageLastsWhatTheUpsWasOnBattery()
{
    QFETCH(int, wallStepSeconds);
    QFETCH(int, suspendSeconds);
    QFETCH(int, expectedSeconds);
    QFETCH(QString, summary);
    RecorderOnAFile file;
    HistoryStore& history = file.history;
    ManualClock& clock = file.clock;
    HistoryRecorder& recorder = file.recorder;
    const QUuid id = QUuid::createUuid();
    UPSStatus onBattery = reading(80);
    onBattery.setUpsStatus(QStringLiteral("OB DISCHRG"));
    const QDateTime wentOnBattery = clock.now();

    recorder.record(id, onBattery);
    clock.advance(20s);
    clock.jumpWallClock(std::chrono::seconds(wallStepSeconds));
    clock.suspendFor(std::chrono::seconds(suspendSeconds));
    recorder.record(id, onBattery);
    clock.advance(20s);
    recorder.record(id, reading(81));
    recorder.recordPowerEvents(id, {MonitorEvent::powerRestored}, reading(81));
    QVERIFY(recorder.flush(true));

    const QList<Outage> outages = history.outages(id, wentOnBattery.addDays(-2), wentOnBattery.addDays(2));
    QCOMPARE(outages.size(), 1);
    QCOMPARE(outages[0].start, wentOnBattery);
    QCOMPARE(outages[0].durationSeconds(), expectedSeconds);
    const QList<HistoryEvent> events = history.events(id, wentOnBattery.addDays(-2), wentOnBattery.addDays(2));
    QCOMPARE(events.size(), 1);
    QVERIFY2(events[0].detail.startsWith(summary + ", "), qPrintable(events[0].detail));
}

void HistoryRecorderTest::fileLockedAtStartIsUsedOnceFree()
{
    QTemporaryDir dir;
    ModelContainerManager store(dir.path());
    const QString path = dir.filePath("History.sqlite");
    QStringList log;
    setLogSink([&](const QString& line) { log << line; });
    const auto quiet = qScopeGuard([] { setLogSink({}); });
    ManualClock clock;
    const QUuid id = QUuid::createUuid();
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<HistoryRecorder> recorder;
    {
        // Another program has the file, before Orvik opens it: the history is kept in memory.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "early-writer");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        history = std::make_unique<HistoryStore>(path);
        recorder = std::make_unique<HistoryRecorder>(*history, clock, store.mainContext());
        recorder->record(id, reading(90));
        recorder->addEvent(HistoryEvent::Kind::orvikStarted);
        QVERIFY(!recorder->flush(true));
        QVERIFY(lock.exec("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase("early-writer");
    QVERIFY2(log.filter("History not saved").size() == 1 && log.last().contains("locked"), qPrintable(log.join('\n')));

    // The lock gone, the next flush makes the tables and writes what was kept.
    clock.advance(60s);
    QVERIFY(recorder->flush(true));
    QVERIFY(log.last().contains("History saved again"));
    const qint64 from = spanStart(clock.now().toSecsSinceEpoch(), 60) - 3600;
    QCOMPARE(history->samples(id, from, from + 7200).size(), 1);
    QCOMPARE(history->events({}, clock.now().addDays(-1), clock.now().addDays(1)).size(), 1);
}
