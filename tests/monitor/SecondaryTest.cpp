/*
 * Tests how Orvik acts as a NUT secondary: when it powers the computer off, when the NUT server
 * counts it as a client, and what it does around sleep. Two table tests call the decision
 * functions directly with made-up states. The others run upsd, the coordinator and a mocked logind
 * together: a status set in upsd reaches the monitor by polling, and the result is read back from
 * the mock's calls, the notifications, the log and upsd's login count. Many of them use the
 * fixture's manual clock, so that long delays pass in a few ticks. Power-offs are compared with a
 * count taken at the start of the test.
 */
#include "SecondaryTest.h"

#include "AsyncTest.h"
#include "DBusMock.h"
#include "monitor/CriticalPower.h"
#include "monitor/SleepGuard.h"
#include "MonitorFixture.h"
#include "platform/LogindSleepNotifier.h"
#include "UpsdFixture.h"

#include <csignal>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

constexpr int eventTimeoutMs = 15000;

// Marks the server as one that powers this computer, which makes its critical states count and
// makes the monitor log in to it. A test that wants neither has to clear the flag again before
// monitoring starts.
NUTServer* addPoweringServer(MonitorFixture& fixture, const UpsdFixture& upsd, const QString& user,
                             const QString& password, const QString& name = "Rack")
{
    NUTServer* server = fixture.addServer(name, upsd.port(), upsd.upsName());
    server->setPowersThisComputer(true);
    fixture.store->mainContext().save();
    server->storeCredentials(user, password, fixture.keychain);
    return server;
}

// Gives the total the mock has recorded, not the calls of one test, so callers subtract a count
// they took earlier.
int powerOffCalls()
{
    return int(DBusMock::logind().calls("PowerOff").size());
}

// The sleep locks logind holds, by who asked for them.
QStringList sleepInhibitors()
{
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                       "org.freedesktop.login1.Manager", "ListInhibitors");
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 5000);
    QStringList who;
    if (reply.arguments().isEmpty()) {
        return who;
    }
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString what, name, why, mode;
        uint uid = 0, pid = 0;
        array.beginStructure();
        // The reply is an array of structures read by hand, so the fields must be taken in their
        // order on the wire. The uid and pid are read although the result leaves them out.
        array >> what >> name >> why >> mode >> uid >> pid;
        array.endStructure();
        // Orvik's own lock becomes "Orvik:sleep:delay", the form the sleep test looks for.
        who << name + ":" + what + ":" + mode;
    }
    array.endArray();
    return who;
}

// Compares only the start of the status text, so "OB" also matches "OB DISCHRG". An id without a
// reading gets a default-constructed status, which lets callers poll this before the first status
// arrives.
bool hasFlags(const MonitorFixture& fixture, const QUuid& id, const QString& flags)
{
    const UPSStatus status = fixture.coordinator->currentStatuses().value(id);
    return status.upsStatus() && status.upsStatus()->startsWith(flags);
}

} // namespace

void SecondaryTest::initTestCase()
{
    // The tests below really send PowerOff over the system bus, so they must run where the mock
    // answers it.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void SecondaryTest::criticalReasons_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("powers");
    QTest::addColumn<int>("state");    // a DataState
    QTest::addColumn<int>("expected"); // a CriticalReason, or -1 for none

    // The enums go into the table as plain numbers, so that one column can hold either a reason or
    // the absence of one.
    const int live = int(DataState::Live);
    const int fsd = int(CriticalReason::forcedShutdown);
    const int battery = int(CriticalReason::criticalBattery);
    QTest::newRow("forced shutdown on line power") << "FSD OL CHRG" << true << true << live << fsd;
    QTest::newRow("on battery, low") << "OB LB DISCHRG" << true << true << live << battery;
    QTest::newRow("FSD wins over a low battery") << "FSD OB LB" << true << true << live << fsd;
    // A low battery alone is not critical; it takes OB and LB together. FSD needs no companion, as
    // the first row shows with line power present.
    QTest::newRow("low battery on line power") << "OL LB" << true << true << live << -1;
    QTest::newRow("on battery, not low") << "OB DISCHRG" << true << true << live << -1;
    QTest::newRow("stale") << "OB LB" << true << true << int(DataState::Stale) << -1;
    // A status kept from before the connection was lost is no longer evidence, so even FSD gives
    // no reason unless the data is live.
    QTest::newRow("offline, kept status") << "FSD OL" << true << true << int(DataState::Offline) << -1;
    QTest::newRow("disabled server") << "OB LB" << false << true << live << -1;
    QTest::newRow("does not power this computer") << "FSD OB LB" << true << false << live << -1;
    // A plain text search for OB, LB or FSD would find all three in this row and wrongly report a
    // reason.
    QTest::newRow("flags are words, not substrings") << "OBX LBX FSDX" << true << true << live << -1;
}

void SecondaryTest::criticalReasons()
{
    QFETCH(QString, flags);
    QFETCH(bool, enabled);
    QFETCH(bool, powers);
    QFETCH(int, state);
    QFETCH(int, expected);
    // Serves as input data only: nothing is stored or connected, so the host name need not exist.
    NUTServer server("Rack", "h", 3493, "ups");
    server.setIsEnabled(enabled);
    server.setPowersThisComputer(powers);
    UPSStatus status;
    status.setUpsStatus(flags);
    const std::optional<CriticalReason> reason = criticalReason(status, server, DataState(state));
    QCOMPARE(reason ? int(*reason) : -1, expected);
}

// Each UPS as "power value:state": ok, low (OB LB), fsd, low-stale (read OB LB, then stale), and
// lost-ob / lost-ol (offline, last seen on battery / on line power) before ("-early") or after
// ("-late") the grace.
void SecondaryTest::suppliesDecidePowerOff_data()
{
    QTest::addColumn<QString>("supplies");
    QTest::addColumn<int>("needed");
    QTest::addColumn<bool>("powerOff");

    // The rows expect the power values of the safe UPSes to be added up and compared with the
    // number needed. "1:low 2:ok" with 2 needed leaves 2 and stays on; "1:low 1:ok" with 2 needed
    // leaves 1 and powers off.
    QTest::newRow("one UPS, critical") << "1:low" << 1 << true;
    QTest::newRow("one UPS, fine") << "1:ok" << 1 << false;
    QTest::newRow("one of two critical") << "1:low 1:ok" << 1 << false;
    QTest::newRow("both critical") << "1:low 1:fsd" << 1 << true;
    QTest::newRow("one of two critical, both needed") << "1:low 1:ok" << 2 << true;
    QTest::newRow("the safe one feeds two supplies") << "1:low 2:ok" << 2 << false;
    // A shortfall is not enough by itself: 1 is fed and 2 are needed, but no UPS is critical, so
    // the computer must stay on.
    QTest::newRow("more needed than fed, none critical") << "1:ok" << 2 << false;
    QTest::newRow("feeds no supply") << "0:fsd" << 1 << false;
    QTest::newRow("a UPS that feeds none is no help") << "1:low 0:ok" << 1 << true;
    // A lost UPS last seen on battery counts as safe until its grace has passed and as critical
    // from then on. One last seen on line power still counts as safe after the same time, since
    // nothing suggests that it is running down.
    QTest::newRow("other lost on battery, within the grace") << "1:low 1:lost-ob-early" << 1 << false;
    QTest::newRow("other lost on battery, grace over") << "1:low 1:lost-ob-late" << 1 << true;
    QTest::newRow("other lost on line power") << "1:low 1:lost-ol-late" << 1 << false;
    QTest::newRow("the only UPS lost on battery") << "1:lost-ob-late" << 1 << true;
    // Going stale does not withdraw a critical reading. Here the low UPS still counts as lost,
    // which leaves 1 supply where 2 are needed.
    QTest::newRow("critical, then stale: still critical") << "1:low-stale 1:ok" << 2 << true;
}

void SecondaryTest::suppliesDecidePowerOff()
{
    QFETCH(QString, supplies);
    QFETCH(int, needed);
    QFETCH(bool, powerOff);
    const std::chrono::milliseconds grace = supplyGrace(std::chrono::seconds(5));
    QCOMPARE(grace, std::chrono::milliseconds(15000));
    QList<Supply> list;
    for (const QString& word : supplies.split(' ')) {
        // "2:ok" splits into the power value 2 and the state "ok". That state matches none of the
        // branches below, so the rest of the supply stays as constructed.
        const QString state = word.section(':', 1);
        Supply supply;
        supply.powerValue = word.section(':', 0, 0).toInt();
        if (state == "low" || state == "low-stale") {
            supply.liveCritical = CriticalReason::criticalBattery;
            supply.lastOnBattery = true;
        } else if (state == "fsd") {
            supply.liveCritical = CriticalReason::forcedShutdown;
        }
        // "low-stale" passes through both blocks: the first gives it the critical reason, and this
        // one changes its state to stale without clearing that reason.
        if (state.startsWith("lost") || state == "low-stale") {
            supply.state = state == "low-stale" ? DataState::Stale : DataState::Offline;
            // The old value is kept with an "or", because "low-stale" was already marked as on
            // battery and does not begin with "lost-ob".
            supply.lastOnBattery = supply.lastOnBattery || state.startsWith("lost-ob");
            // With a grace of 15 s, an early loss is 14 s old and a late one exactly 15 s, so the
            // rows also fix that the limit itself counts as over.
            supply.notLiveFor = state.endsWith("early") ? grace - std::chrono::seconds(1) : grace;
        }
        list << supply;
    }
    QCOMPARE(judgeSupplies(list, needed, grace).powerOff(), powerOff);
}

void SecondaryTest::twoSuppliesPowerOffOnlyWhenBothAreCritical_data()
{
    QTest::addColumn<bool>("bothNeeded");
    QTest::newRow("the second goes critical") << false;
    QTest::newRow("both supplies needed") << true;
}

// Uses two upsd instances, one for each supply, so that either UPS can go critical alone. The
// first half is the same for both rows; the row then chooses what removes the remaining safety, a
// second critical UPS or a higher number of needed supplies.
void SecondaryTest::twoSuppliesPowerOffOnlyWhenBothAreCritical()
{
    UpsdFixture left;
    UpsdFixture right;
    QVERIFY2(left.isRunning() && right.isRunning(), qPrintable(left.error() + right.error()));
    MonitorFixture fixture(300, std::chrono::milliseconds(100));
    NUTServer* a = addPoweringServer(fixture, left, left.username(), left.password(), "Left");
    NUTServer* b = addPoweringServer(fixture, right, right.username(), right.password(), "Right");
    // The first half relies on this default: with one supply needed, the right UPS alone keeps the
    // computer on.
    QCOMPARE(fixture.store->mainContext().currentSettings()->neededSupplies(), 1);
    const int powerOffsBefore = powerOffCalls();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(a->id()));
    // Both readings must be in before the left UPS goes critical, so that the right one is known
    // to be safe when the supplies are judged.
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(b->id()));

    // One of the two supplies is still safe: said once, nothing more.
    QVERIFY(left.set("ups.status", "OB LB"));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.countTitle("⚠️ Critical battery on Left"), 1, eventTimeoutMs);
    QVERIFY(fixture.log.contains("Critical battery on Left: 1 of this computer's power supplies is still safe (1 "
                                 "needed): no shutdown"));
    QVERIFY(fixture.waitForTicks(5));
    // The critical status was read again during these ticks, so a power-off or notice repeated at
    // each poll would show here.
    QCOMPARE(powerOffCalls() - powerOffsBefore, 0);
    QCOMPARE(fixture.countTitle("⚠️ Critical battery on Left"), 1);

    QFETCH(bool, bothNeeded);
    if (bothNeeded) {
        // Both supplies needed from now on, while nothing the UPSes say changes: powered off at
        // the next status, once.
        fixture.store->mainContext().currentSettings()->setMinimumSupplies(2);
    } else {
        // The second goes critical too: powered off, once.
        QVERIFY(right.set("ups.status", "OB LB"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(powerOffCalls() - powerOffsBefore, 1, eventTimeoutMs);
    QTRY_VERIFY(!fixture.coordinator->isMonitoring());
    // Counted again after monitoring has ended, to catch a second call that came after the first
    // was seen.
    QCOMPARE(powerOffCalls() - powerOffsBefore, 1);
}

// Goes through the ways a server enters and leaves monitoring, and checks upsd's own count after
// each: enabling and disabling, removing and reconnecting, and stopping altogether. A login left
// open would keep a NUT primary waiting for this computer at shutdown.
void SecondaryTest::countedByTheServerWhileWatching()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300);
    NUTServer* server = addPoweringServer(fixture, upsd, upsd.username(), upsd.password());
    NUTServer* watched = fixture.addServer("Watched only", upsd.port(), upsd.upsName());
    // This record has valid credentials for the same UPS and lacks only the powering flag. If
    // credentials alone led to a login, the count below would reach 2.
    watched->storeCredentials(upsd.username(), upsd.password(), fixture.keychain);
    QCOMPARE(upsd.numLogins(), 0);

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(watched->id()));
    // Only the server of the UPS that powers this computer counts it.
    QTRY_COMPARE(upsd.numLogins(), 1);
    QCOMPARE(fixture.coordinator->loginProblem(server->id()), std::nullopt);
    QVERIFY(fixture.log.contains(QString("Logged in to %1@127.0.0.1:%2: counted by the server as a protected computer")
                                     .arg(upsd.upsName())
                                     .arg(upsd.port())));

    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, false)).value);
    QTRY_COMPARE(upsd.numLogins(), 0);
    QVERIFY(awaitTask(fixture.coordinator->setServerEnabled(server, true)).value);
    QTRY_COMPARE(upsd.numLogins(), 1);
    // Takes the server out of monitoring but leaves its record alive, and the reconnect below uses
    // that same object.
    fixture.coordinator->removeServer(server->id());
    QTRY_COMPARE(upsd.numLogins(), 0);
    QVERIFY(awaitTask(fixture.coordinator->reconnectServer(server)).value);
    QTRY_COMPARE(upsd.numLogins(), 1);
    fixture.coordinator->stopMonitoring();
    QTRY_COMPARE(upsd.numLogins(), 0);
}

// Covers two ways a login can fail: upsd refuses the user, or there is no user to log in with.
// Statuses must still arrive from both servers, because reading a UPS needs no login; only the
// protection by the primary is missing, and loginProblem says so.
void SecondaryTest::serverWithoutRightsIsSaidAndStillWatched()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300);
    NUTServer* refused = addPoweringServer(fixture, upsd, "watcher", "watcher-secret");
    NUTServer* anonymous = fixture.addServer("No user", upsd.port(), upsd.upsName());
    anonymous->setPowersThisComputer(true);

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(refused->id()));
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(anonymous->id()));
    QCOMPARE(fixture.coordinator->loginProblem(refused->id()).value_or(""),
             QString("Not counted by the server as a protected computer: the user needs \"upsmon secondary\" rights "
                     "in upsd.users (the server said \"ERR ACCESS-DENIED\")"));
    QCOMPARE(fixture.coordinator->loginProblem(anonymous->id()).value_or(""),
             QString("Not counted by the server as a protected computer: no user name and password are set (a user "
                     "with \"upsmon secondary\" rights in upsd.users is needed)"));
    QCOMPARE(upsd.numLogins(), 0);
    // Said once per connection, not at every poll.
    QVERIFY(fixture.waitForTicks(3));
    // Both servers share one UPS name, address and port, so this prefix matches the message of
    // either. The expected 2 is therefore one line for each connection, and repeats at later polls
    // would raise it.
    const QString refusal = QString("%1@127.0.0.1:%2: Not counted").arg(upsd.upsName()).arg(upsd.port());
    QCOMPARE(std::count_if(fixture.log.cbegin(), fixture.log.cend(),
                           [&](const QString& line) { return line.startsWith(refusal); }),
             2);
}

void SecondaryTest::criticalStatesPowerOffOnce_data()
{
    QTest::addColumn<QString>("how"); // "fsd": ordered by the administrator; else the flags set
    QTest::addColumn<bool>("powers");
    QTest::addColumn<bool>("forceShutdown");
    QTest::addColumn<int>("powerOffs");
    QTest::addColumn<QString>("notice"); // the title of the critical notification, or empty

    // Power-offs and notices have separate columns because they can differ: with automatic
    // shutdown off, the user is still told about the critical state but PowerOff is not called.
    QTest::newRow("FSD ordered") << "fsd" << true << true << 1 << "🛑 Forced shutdown ordered by Rack";
    QTest::newRow("FSD, automatic shutdown off")
        << "fsd" << true << false << 0 << "🛑 Forced shutdown ordered by Rack";
    QTest::newRow("FSD, UPS does not power this computer") << "fsd" << false << true << 0 << "";
    QTest::newRow("on battery, low") << "OB LB" << true << true << 1 << "🛑 Critical battery on Rack";
    QTest::newRow("low battery on line power") << "OL LB" << true << true << 0 << "";
}

// Brings one UPS into the state of the row and follows the whole episode: the notice, the
// power-off, the logout, and the return to monitoring if the computer is still running afterwards.
// Rows without a power-off end after checking that nothing more happens.
void SecondaryTest::criticalStatesPowerOffOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, powers);
    QFETCH(bool, forceShutdown);
    QFETCH(int, powerOffs);
    QFETCH(QString, notice);
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300, std::chrono::milliseconds(100)); // the clock runs slower than the ticks
    NUTServer* server = addPoweringServer(fixture, upsd, upsd.username(), upsd.password());
    // Replaces the flag the helper has just set, so that one row can have a UPS that does not
    // power this computer.
    server->setPowersThisComputer(powers);
    fixture.store->mainContext().currentSettings()->setForceShutdownWhenNeeded(forceShutdown);
    fixture.store->mainContext().save();
    const QUuid id = server->id();
    const int powerOffsBefore = powerOffCalls();

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(id));
    // Lets the monitor see the normal state for a while, so that the critical status arrives as a
    // change.
    QVERIFY(fixture.waitForTicks(2));
    const QString flags = how == "fsd" ? QString("FSD") : how;
    if (how == "fsd") {
        QVERIFY(upsd.orderForcedShutdown());
    } else {
        QVERIFY(upsd.setAsAdmin("ups.status", how));
    }
    if (powerOffs > 0) {
        QTRY_COMPARE_WITH_TIMEOUT(powerOffCalls() - powerOffsBefore, powerOffs, eventTimeoutMs);
    } else {
        // When no power-off is due, the test first waits until the monitor has read the flags.
        // Otherwise the checks for "nothing happened" could pass before the state had even
        // arrived.
        QTRY_VERIFY_WITH_TIMEOUT(hasFlags(fixture, id, flags), eventTimeoutMs);
    }
    if (!notice.isEmpty()) {
        QTRY_COMPARE(fixture.countTitle(notice), 1);
    }
    if (powerOffs > 0) {
        // The shutdown was taken: like a NUT secondary, Orvik logs out so the primary need not wait.
        QTRY_VERIFY(!fixture.coordinator->isMonitoring());
        QTRY_COMPARE(upsd.numLogins(), 0);
    } else {
        // Once per critical episode: later polls of the same state do nothing more.
        QVERIFY(fixture.waitForTicks(5));
    }
    QCOMPARE(powerOffCalls() - powerOffsBefore, powerOffs);
    QCOMPARE(fixture.countTitle(notice), notice.isEmpty() ? 0 : 1);
    if (how == "fsd") {
        QTRY_COMPARE(fixture.countTitle("🛑 Forced Shutdown"), 1); // the power event, on every server
    }
    if (powerOffs > 0) {
        // Two minutes on, this computer still runs: the user is told and monitoring resumes, without
        // a second power-off for the same critical state.
        fixture.manualClock.advance(MonitoringCoordinator::powerOffGrace);
        QTRY_VERIFY(fixture.coordinator->isMonitoring());
        QTRY_COMPARE(fixture.countTitle("Orvik: Still Running"), 1);
        QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(id));
        QCOMPARE(fixture.coordinator->freshness(id).state, DataState::Live);
        // upsd still reports the same flags, so these ticks read the critical state anew; the
        // count must not grow.
        QVERIFY(fixture.waitForTicks(3));
        QCOMPARE(powerOffCalls() - powerOffsBefore, powerOffs);
    }
}

// A UPS on battery that stops answering may run flat unseen: once its grace has passed it is
// critical, and this computer is powered off; not before.
void SecondaryTest::lostOnBatteryPowersOffAfterTheGrace()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    // Ten ticks fit into a real second, so the clock runs ten times as fast as real time. A grace
    // of 15 s, for example, passes in about 1.5 s, well within the event timeout.
    MonitorFixture fixture(100, std::chrono::seconds(1)); // a second of the clock per tick
    NUTServer* server = addPoweringServer(fixture, upsd, upsd.username(), upsd.password());
    server->setPowersThisComputer(true);
    fixture.store->mainContext().currentSettings()->setForceShutdownWhenNeeded(true);
    fixture.store->mainContext().save();
    const QUuid id = server->id();
    const int powerOffsBefore = powerOffCalls();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QVERIFY(upsd.setAsAdmin("ups.status", "OB"));
    // OB without LB is not critical, so only the loss of contact can cause the power-off. The
    // monitor must have read it before upsd stops, because the last known status decides how the
    // loss is judged.
    QTRY_VERIFY_WITH_TIMEOUT(hasFlags(fixture, id, "OB"), eventTimeoutMs);

    QVERIFY(upsd.stopUpsd());
    QTRY_VERIFY_WITH_TIMEOUT(fixture.coordinator->freshness(id).state != DataState::Live, eventTimeoutMs);
    const std::chrono::milliseconds lostAt = fixture.manualClock.monotonic();
    QTRY_COMPARE_WITH_TIMEOUT(powerOffCalls() - powerOffsBefore, 1, eventTimeoutMs);
    // The power-off count alone would not show one that came too early. The grace is worked out
    // from the same 100 ms the fixture uses as its tick.
    QVERIFY(fixture.manualClock.monotonic() - lostAt >= supplyGrace(std::chrono::milliseconds(100)));
}

// Runs NUT's upsmon as primary beside Orvik on one upsd, to check the order both must keep: Orvik
// logs out, and only then does the primary run its shutdown command. The command is a script that
// asks upsd for the login count and writes the answer to a file, which the test reads at the end.
void SecondaryTest::primaryWaitsForOrvikBeforeItsShutdown()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300);
    NUTServer* server = addPoweringServer(fixture, upsd, upsd.username(), upsd.password());
    const int powerOffsBefore = powerOffCalls();
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));

    // NUT's own monitor as the primary. Its shutdown command notes how many clients the server
    // still counted when it ran: 1 is the primary alone.
    QTemporaryDir dir;
    const QString counted = dir.filePath("numlogins-at-shutdown");
    QFile shutdown(dir.filePath("shutdown.sh"));
    QVERIFY(shutdown.open(QIODevice::WriteOnly));
    // The script needs bash, since /dev/tcp is a feature of that shell and not a real device. It
    // sends the query over descriptor 3 and saves the single reply line.
    shutdown.write(QString("#!/bin/bash\nexec 3<>/dev/tcp/127.0.0.1/%1\necho 'GET NUMLOGINS %2' >&3\n"
                           "read -r line <&3\necho \"$line\" > '%3'\n")
                       .arg(upsd.port())
                       .arg(upsd.upsName(), counted)
                       .toUtf8());
    shutdown.close();
    shutdown.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile conf(dir.filePath("upsmon.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // HOSTSYNC, the longest time the primary waits for its secondaries, is 20 s and so longer than
    // the 15 s event timeout. If Orvik stayed logged in, the script's file would come too late and
    // the test would fail.
    conf.write(QString("MONITOR %1@127.0.0.1:%2 1 admin admin-secret primary\nMINSUPPLIES 1\nSHUTDOWNCMD \"%3\"\n"
                       "POLLFREQ 1\nPOLLFREQALERT 1\nHOSTSYNC 20\nFINALDELAY 0\nPOWERDOWNFLAG %4\n")
                   .arg(upsd.upsName())
                   .arg(upsd.port())
                   .arg(shutdown.fileName(), dir.filePath("killpower"))
                   .toUtf8());
    conf.close();
    conf.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QProcess upsmon;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps upsmon's configuration, state and pid files in the temporary folder, away from those
    // of a NUT installed on this machine.
    for (const char* variable : {"NUT_CONFPATH", "NUT_STATEPATH", "NUT_ALTPIDPATH"}) {
        environment.insert(variable, dir.path());
    }
    upsmon.setProcessEnvironment(environment);
    upsmon.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own: upsmon forks while it shuts down, and the fork must end with the test too.
    upsmon.setChildProcessModifier([] { ::setpgid(0, 0); });
    // With -F it stays in the foreground and with -p it does not split into two processes, so the
    // process started here is the monitor itself.
    upsmon.start("/lib/nut/upsmon", {"-F", "-p", "-D"});
    QVERIFY2(upsmon.waitForStarted(), "NUT's upsmon (nut-client) is needed");
    // Taken now: once upsmon has ended, processId() is 0, and kill(-0) would signal the test's own group.
    const pid_t group = pid_t(upsmon.processId());
    QVERIFY(group > 1);
    // Declared after the process object and so run before that is destroyed, also when a check
    // fails early. The group gets time to end by itself before it is killed.
    const auto stopUpsmon = qScopeGuard([&] {
        ::kill(-group, SIGTERM);
        if (!upsmon.waitForFinished(5000)) {
            upsmon.kill();
            upsmon.waitForFinished();
        }
        ::kill(-group, SIGKILL); // whatever it forked
    });
    // Orvik and upsmon must both be counted before the battery goes critical; otherwise the
    // primary would have no secondary to wait for and the test would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(upsd.numLogins(), 2, eventTimeoutMs);

    // The battery goes critical: the primary orders FSD, Orvik powers off and logs out, and the
    // primary's shutdown runs without waiting out HOSTSYNC.
    QVERIFY(upsd.set("ups.status", "OB LB"));
    QTRY_COMPARE_WITH_TIMEOUT(powerOffCalls() - powerOffsBefore, 1, eventTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(counted), eventTimeoutMs);
    QFile result(counted);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll().trimmed(), QByteArray("NUMLOGINS ") + upsd.upsName().toUtf8() + " 1");
    QCOMPARE(powerOffCalls() - powerOffsBefore, 1);
}

// Follows a rule with a one-minute hold through a sleep. The hold is nearly over when sleep
// begins, so a start time carried across the sleep would make the script run right after wake.
void SecondaryTest::sleepLogsOutAndWakeStartsAfresh()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    MonitorFixture fixture(300, std::chrono::seconds(1));
    NUTServer* server = addPoweringServer(fixture, upsd, upsd.username(), upsd.password());
    ShutdownRule* rule = fixture.addOnBatteryScriptRule(server, "On battery for a minute");
    // The helper makes rules without a hold, so the minute has to be set here.
    rule->setMinimumDuration(60);
    fixture.store->mainContext().save();
    LogindSleepNotifier notifier;
    SleepGuard guard(notifier, *fixture.coordinator, *fixture.coordinator, fixture.shutdownManager,
                     fixture.store->mainContext());
    QVERIFY(awaitTask(guard.start()).value);
    QVERIFY(sleepInhibitors().contains("Orvik:sleep:delay"));

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_COMPARE(upsd.numLogins(), 1);
    QVERIFY(upsd.set("ups.status", "OB DISCHRG"));
    QTRY_VERIFY_WITH_TIMEOUT(rule->conditionMetSince().has_value(), eventTimeoutMs);
    // Most of the hold passes before the sleep.
    fixture.manualClock.advance(std::chrono::seconds(58));

    DBusMock::logind().emitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b", {true});
    QTRY_VERIFY(!fixture.coordinator->isMonitoring());
    QTRY_COMPARE(upsd.numLogins(), 0);
    // Giving up the lock lets logind go on with the sleep, so it has to come after the logout; a
    // sleeping computer could no longer log out.
    QTRY_VERIFY(!sleepInhibitors().contains("Orvik:sleep:delay"));
    // Two hours asleep, as the wall clock sees it.
    fixture.manualClock.jumpWallClock(std::chrono::hours(2));

    DBusMock::logind().emitSignal("org.freedesktop.login1.Manager", "PrepareForSleep", "b", {false});
    QTRY_VERIFY(fixture.coordinator->isMonitoring());
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(server->id()));
    QTRY_COMPARE(upsd.numLogins(), 1);
    // A delay lock serves one sleep only, so a new one must be held before the next.
    QTRY_VERIFY(sleepInhibitors().contains("Orvik:sleep:delay"));
    // The hold starts again from the first reading after wake: a few ticks later, nothing ran.
    QVERIFY(fixture.waitForTicks(4));
    // With the old start kept, the hold would stand at 58 s plus 4 ticks of 1 s, which is 62 s and
    // past the minute, so the script would have run by now.
    QCOMPARE(fixture.scriptRuns(), 0);
    // The logout before sleep was intended and must not be reported as a lost server.
    QCOMPARE(fixture.countTitle("🔌 Server Disconnected"), 0);
    // And it does run once the whole minute has passed after wake.
    fixture.manualClock.advance(std::chrono::seconds(60));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.scriptRuns(), 1, eventTimeoutMs);
}

// logind restarted (an upgrade, a crash): the lock taken from the one before holds nothing, so
// the delay is asked for again as soon as logind is back. A logind of the test's own, on the
// session bus, goes and comes twice.
void SecondaryTest::sleepDelayIsTakenAgainWhenLogindComesBack()
{
    LogindSleepNotifier notifier(QDBusConnection::sessionBus());
    const Outcome<bool> none = awaitTask(notifier.delayNextSleep());
    // The request itself succeeds and its answer is false: a missing logind is an ordinary result
    // here, not an error.
    QVERIFY(none.value && !*none.value); // no logind on this bus yet
    // The second round shows that the notifier keeps watching after a loss and does not stop at
    // the first logind it finds.
    for (int round = 0; round < 2; ++round) {
        QProcess logind;
        logind.start("/usr/bin/python3", {"-m", "dbusmock", "--session", "--template", "logind"});
        // The test does not ask for the delay again; the notifier has to notice the new logind and
        // take the lock by itself.
        QTRY_VERIFY_WITH_TIMEOUT(notifier.holdsDelay(), 15000);
        logind.terminate();
        // The process must have ended before the next round, so that its successor can take the
        // same bus name.
        QVERIFY(logind.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(!notifier.holdsDelay(), 5000);
    }
}
