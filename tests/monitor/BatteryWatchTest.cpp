/*
 * Plays episodes of battery care against the fixture's coordinator and checks what reaches the
 * history, the notifications and the script rules. A scripted UPS or an upsd fixture sits at one
 * end, a BatteryWatch with its own recorder at the other, and the tests call checkAll()
 * themselves. Two clocks are in play: the fixture's manual clock sets the date a check sees, while
 * the scripted UPS ends its test on a real timer, so a running test has to move both. The schedule
 * or battery date is saved to the store before Watched is built.
 */
#include "BatteryWatchTest.h"

#include "AsyncTest.h"
#include "monitor/BatteryWatch.h"
#include "monitor/HistoryRecorder.h"
#include "MonitorFixture.h"
#include "ScriptedNutServer.h"
#include "UpsdFixture.h"

#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// A UPS that offers a quick battery test: on INSTCMD it goes on battery with the test in
// progress, and after `testMs` comes back with `result` (or stays on battery: a real outage).
struct TestingUps
{
    TestingUps(QByteArray result, bool outageMeanwhile, int testMs = 1500)
    {
        // The handler keeps `this`, so the object must stay where it was built. Replies read
        // `status` and `testResult` at the moment of each request, which is how a change made by
        // INSTCMD or by the timer shows in the next poll.
        server.respond([=, this](QTcpSocket* peer, const QByteArray& line) {
            if (line.startsWith("LIST VAR")) {
                peer->write(ScriptedNutServer::listVarReply(
                    "ups1", {{"battery.charge", "100"}, {"ups.status", status}, {"ups.test.result", testResult}}));
            } else if (line.startsWith("GET VAR ups1 ups.status")) {
                peer->write("VAR ups1 ups.status \"" + status + "\"\n");
            } else if (line.startsWith("GET VAR ups1 ups.test.result")) {
                peer->write("VAR ups1 ups.test.result \"" + testResult + "\"\n");
            } else if (line == "LIST CMD ups1") {
                peer->write("BEGIN LIST CMD ups1\nCMD ups1 load.off\nCMD ups1 test.battery.start.quick\nEND LIST CMD "
                            "ups1\n");
            } else if (line.startsWith("GET CMDDESC")) {
                // In "GET CMDDESC ups1 load.off" the command name is field 3, counted from 0;
                // value() gives an empty name for a shorter line instead of asserting.
                peer->write("CMDDESC ups1 " + line.split(' ').value(3) + " \"A command\"\n");
            } else if (line == "INSTCMD ups1 test.battery.start.quick") {
                ++instcmds;
                // Both variables change before the OK goes out, so a poll right after the
                // acceptance already sees the battery in use and the test in progress.
                status = "OB DISCHRG";
                testResult = "In progress";
                peer->write("OK TRACKING 7f1\n");
                // `server` is the timer's context object, so the callback is dropped if the server
                // is destroyed before the test's time is up.
                QTimer::singleShot(testMs, &server, [=, this] {
                    status = outageMeanwhile ? "OB DISCHRG" : "OL CHRG";
                    testResult = result;
                });
            } else if (line.startsWith("GET TRACKING")) {
                // Tracking reports success at once, while the test is still running: it stands for
                // the command being accepted. The end of the test shows in ups.status and
                // ups.test.result.
                peer->write("SUCCESS\n");
            } else {
                peer->write("OK\n");
            }
        });
    }
    ScriptedNutServer server;
    QByteArray status = "OL";
    QByteArray testResult = "No test initiated";
    int instcmds = 0;
};

// A history, recorder and watch on top of a fixture. Members are built in declaration order and
// destroyed in reverse, so `history` must stay ahead of the recorder that uses it, and `recorder`
// ahead of the watch that is given its address.
struct Watched
{
    explicit Watched(MonitorFixture& fixture)
        : history(fixture.dataHome.filePath("History.sqlite")),
          recorder(history, fixture.manualClock, fixture.store->mainContext()),
          watch({fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.notificationService,
                 fixture.manualClock})
    {
        recorder.attach(*fixture.coordinator, fixture.shutdownManager);
        watch.setRecorder(&recorder);
    }
    // Details of one kind of event, oldest first. The store hands events over newest first, hence
    // the prepend. The flush comes first so that entries the recorder still holds are in the store
    // before it is read; the upper bound lies years past the real date because the manual clock
    // may have been jumped ahead of it.
    QStringList events(HistoryEvent::Kind kind)
    {
        recorder.flush(true);
        QStringList details;
        for (const HistoryEvent& event :
             history.events({}, QDateTime::fromSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addYears(5))) {
            if (event.kind == kind) {
                details.prepend(event.detail);
            }
        }
        return details;
    }
    HistoryStore history;
    HistoryRecorder recorder;
    BatteryWatch watch;
};

// The clock at this month's test day, just after its hour.
void toTestTime(MonitorFixture& fixture, NUTServer* server)
{
    const QDateTime local = fixture.manualClock.now().toLocalTime();
    const QDateTime due(QDate(local.date().year(), local.date().month(), 15), QTime(10, 5));
    // The jump can go either way: from the 20th at 12:00 it is five days and 1 h 55 min backwards,
    // from the 3rd it is forwards. Day and hour are taken in local time and must match the 15 and
    // 10 stored below.
    fixture.manualClock.jumpWallClock(std::chrono::milliseconds(local.msecsTo(due)));
    server->setSelfTestSchedule("monthly");
    server->setSelfTestDay(15);
    server->setSelfTestHour(10);
    fixture.store->mainContext().save();
}

} // namespace

void BatteryWatchTest::scheduledTestRunsOnceAndStaysQuiet_data()
{
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<bool>("outageMeanwhile");
    QTest::addColumn<bool>("passed");
    QTest::newRow("passed") << QByteArray("Done and passed") << false << true;
    QTest::newRow("failed") << QByteArray("Done and error") << false << false;
    // The verdict and the outage are separate: the UPS reports a passed test here although it
    // stays on battery, so the history must say "Passed" while the outage is still announced.
    QTest::newRow("the power fails during the test") << QByteArray("Done and passed") << true << true;
}

void BatteryWatchTest::scheduledTestRunsOnceAndStaysQuiet()
{
    QFETCH(QByteArray, result);
    QFETCH(bool, outageMeanwhile);
    QFETCH(bool, passed);
    TestingUps ups(result, outageMeanwhile);
    MonitorFixture fixture(300, 0ms);
    NUTServer* server = fixture.addServer("Rack", ups.server.port());
    fixture.addOnBatteryScriptRule(server, "Script on battery");
    toTestTime(fixture, server);
    Watched watched(fixture);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).finished);
    QVERIFY(QTest::qWaitFor([&] { return fixture.coordinator->currentStatuses().contains(server->id()); }, 10000));

    bool ended = false;
    // Connected before the check that starts the test, so its end cannot be missed.
    QObject::connect(&watched.watch, &BatteryWatch::selfTestEnded, [&] { ended = true; });
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QVERIFY(watched.watch.isTesting(server->id()));
    // The test's spell: time goes on in steps of the watch's checks of the UPS.
    for (int step = 0; step < 120 && !ended; ++step) {
        // Each step is 250 ms of real time and 5 s on the manual clock. The UPS ends its test
        // after 1500 ms, about six steps or 30 s of manual time; the limit of 120 steps allows 30
        // s of real waiting and ten minutes of manual time.
        QTest::qWait(250);
        fixture.manualClock.advance(5s);
    }
    QVERIFY(ended);
    QCOMPARE(ups.instcmds, 1);
    QVERIFY(server->selfTestLastRun());
    // The next look the same day runs nothing.
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QCOMPARE(ups.instcmds, 1);

    const QStringList tests = watched.events(HistoryEvent::Kind::selfTest);
    QCOMPARE(tests.first(), QString("Started (test.battery.start.quick)"));
    // The history keeps the UPS's own wording behind the verdict, for example "Failed: Done and
    // error".
    QCOMPARE(tests.last(), QString(passed ? "Passed: " : "Failed: ") + QString(result));
    QTRY_COMPARE(fixture.countTitle("🔴 Battery Test Failed on Rack"), passed ? 0 : 1);
    const QList<Outage> outages = watched.history.outages(server->id(), QDateTime::fromSecsSinceEpoch(0),
                                                          QDateTime::currentDateTimeUtc().addYears(5));
    // The spell on battery is still recorded as an outage, marked as a test. This holds for all
    // three rows, also when the power really failed meanwhile.
    QVERIFY(!outages.isEmpty() && outages.first().test);
    if (!outageMeanwhile) {
        // Nothing said of the spell, no rule run.
        QTest::qWait(500);
        // Silence can only be checked after a pause: the half second above gives a late
        // notification or script time to show up.
        QCOMPARE(fixture.countTitle("⚠️ Power Failure"), 0);
        QCOMPARE(fixture.scriptRuns(), 0);
    } else {
        // Still on battery once the test is over: a power failure after all.
        QVERIFY(QTest::qWaitFor([&] { return fixture.countTitle("⚠️ Power Failure") == 1; }, 10000));
        // The on-battery rule, which stays idle in the other two rows, runs here as it would for
        // an ordinary outage.
        QVERIFY(QTest::qWaitFor([&] { return fixture.scriptRuns() == 1; }, 10000));
    }
}

void BatteryWatchTest::dummyUpsOffersNoTestAndIsSkipped()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300, 0ms);
    NUTServer* server = fixture.addServer("Desk", upsd.port(), upsd.upsName());
    server->storeCredentials(upsd.username(), upsd.password(), fixture.keychain);
    toTestTime(fixture, server);
    Watched watched(fixture);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).finished);
    QVERIFY(QTest::qWaitFor([&] { return fixture.coordinator->currentStatuses().contains(server->id()); }, 10000));
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QVERIFY(!watched.watch.isTesting(server->id()));
    // Comparing the whole list also proves that no "Started" entry was written before the skip.
    QCOMPARE(watched.events(HistoryEvent::Kind::selfTest), QStringList{"Skipped: the UPS offers no battery test"});
    QVERIFY(fixture.log.contains(
        "🔋 Battery test of Desk skipped: the UPS offers no battery test; tried again next period"));
    // Not again in this period, even the next day.
    fixture.manualClock.jumpWallClock(std::chrono::hours(24));
    // The clock now stands on the 16th, still inside the same monthly period, so the skip has used
    // up this month's turn and the list must not grow.
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QCOMPARE(watched.events(HistoryEvent::Kind::selfTest), QStringList{"Skipped: the UPS offers no battery test"});
}

void BatteryWatchTest::remindersComeOnceAndStopWithANewBattery()
{
    TestingUps ups("Done and passed", false);
    MonitorFixture fixture(300, 0ms);
    NUTServer* server = fixture.addServer("Rack", ups.server.port());
    const QDate today = fixture.manualClock.now().toLocalTime().date();
    // A battery is due 48 months after its installation. If today is 1 March, this one was
    // installed on 11 March four years ago and is due on 11 March this year. Monitoring is never
    // started in this test, so the reminder has to come from the stored date alone.
    server->setBatteryInstalledOn(today.addYears(-4).addDays(10).toString(Qt::ISODate)); // due in 10 days
    fixture.store->mainContext().save();
    Watched watched(fixture);
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QTRY_COMPARE(fixture.countTitle("🔋 Battery of Rack Due for Replacement"), 1);
    // The day of the reminder is stored on the server record; the second check on that day must
    // then stay silent.
    QCOMPARE(server->batteryReminderOn(), today.toString(Qt::ISODate));
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QTest::qWait(200);
    QCOMPARE(fixture.countTitle("🔋 Battery of Rack Due for Replacement"), 1);

    // Recording the replacement sets the installation date to today by the manual clock, which
    // moves the due date 48 months on, and writes one history event.
    watched.watch.recordReplacement(*server);
    QCOMPARE(server->batteryInstalledOn(), today.toString(Qt::ISODate));
    QCOMPARE(watched.watch.ageOf(*server).replaceBy, today.addMonths(48));
    fixture.manualClock.jumpWallClock(std::chrono::hours(24 * 40));
    // Forty days on, the old battery would be 30 days overdue. The count staying at 1 shows that
    // the check goes by the new date.
    QVERIFY(awaitTask(watched.watch.checkAll(), 10000).finished);
    QTest::qWait(200);
    QCOMPARE(fixture.countTitle("🔋 Battery of Rack Due for Replacement"), 1);
    QCOMPARE(watched.events(HistoryEvent::Kind::batteryReplaced).size(), 1);
}
