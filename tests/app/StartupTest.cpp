/*
 * Runs the real orvik program as a child process and judges it from outside: by its output, exit
 * code, files, and what reaches the mocked D-Bus services, a local upsd or local HTTP receivers.
 * Where a test needs settings, makeDemoStore() creates the store first, sqlite3 may then edit it,
 * and Orvik is started with XDG_DATA_HOME pointing there. Further runs on the same directory read
 * what an earlier one wrote. Waiting comes in two kinds: Orvik's own waits block this thread,
 * while the QTRY macros keep its event loop running, which anything served from this thread needs.
 */
#include "StartupTest.h"

#include "DBusMock.h"
#include "LoopbackHttpServer.h"
#include "model/AlertChannel.h"
#include "model/KeychainManager.h"
#include "platform/LibsecretStore.h"
#include "platform/SingleInstance.h"
#include "services/HistoryStore.h"
#include "TestPaths.h"
#include "UPowerMock.h"
#include "UpsdFixture.h"

#include <csignal>
#include <memory>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An orvik process with a data directory of its own; killed if the test leaves it running.
struct Orvik
{
    // An entry "NAME=value" sets a variable and a bare "NAME" removes it, so {"DISPLAY"} starts
    // orvik without that variable. The split is at the first '=', so a value may itself contain
    // one.
    explicit Orvik(const QStringList& arguments, const QStringList& environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set before the entries are applied, so a test can replace it with an XDG_DATA_HOME of
        // its own and let several runs share one store.
        env.insert("XDG_DATA_HOME", dataHome.path());
        for (const QString& entry : environment) {
            const qsizetype equals = entry.indexOf('=');
            if (equals < 0) {
                env.remove(entry);
            } else {
                env.insert(entry.left(equals), entry.mid(equals + 1));
            }
        }
        process.setProcessEnvironment(env);
        process.start(orvikProgram(), arguments);
    }
    ~Orvik()
    {
        // A failed check returns from the test early and can leave orvik running. It is killed
        // outright, so nothing that orvik does on an orderly end can be expected after this.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Waits until standard output holds `text`.
    bool waitForOutput(const QByteArray& text, int timeoutMs = 15000)
    {
        // The output collects over all calls and nothing is taken out of it, so text that came in
        // during an earlier wait is found at once. It also means that a repeated line cannot be
        // awaited a second time.
        QDeadlineTimer deadline(timeoutMs);
        while (!(output += process.readAllStandardOutput()).contains(text)) {
            // The process may print and end between the read in the loop's condition and this
            // check; one last read picks that up before the answer is given.
            if (deadline.hasExpired() || process.state() == QProcess::NotRunning) {
                output += process.readAllStandardOutput();
                return output.contains(text);
            }
            // Short slices let the deadline and the process state be looked at again. The wait
            // does not run this thread's event loop, so use a QTRY macro where orvik needs an
            // answer from this thread.
            process.waitForReadyRead(100);
        }
        return true;
    }
    // True once the process has ended (also when it had ended already).
    bool finished(int timeoutMs = 10000)
    {
        // The state is asked first because waitForFinished() returns false for a process that is
        // no longer running.
        return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
    }

    // Declared before the process and so destroyed after it: the directory is removed only when
    // the process object is gone.
    QTemporaryDir dataHome;
    QProcess process;
    QByteArray output;
};

// Whether the process has Qt's graphical libraries loaded.
bool mapsGraphicalLibraries(qint64 pid)
{
    // Linux lists the files mapped into a process here, shared libraries among them by path. The
    // answer is also false when the list cannot be opened, so ask while the process is running.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libQt6Gui") || mapped.contains("libQt6Widgets") || mapped.contains("libQt6Svg");
}

// Counts the farewells upsd has logged so far, over all its connections; callers compare two
// counts. -1 means that the log could not be opened, which keeps it apart from a log without any.
int goodbyes(const UpsdFixture& upsd)
{
    QFile log(upsd.directory() + "/upsd.log");
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count("[OK Goodbye]")) : -1;
}

// A data directory whose store watches `count` servers on 127.0.0.1:`port` (tools/demo-store);
// with `upsd`, servers that power this computer, with its monitoring user.
bool makeDemoStore(const QTemporaryDir& data, quint16 port, const QString& ups, int count = 1,
                   const UpsdFixture* upsd = nullptr)
{
    // The tool takes its arguments by position, with the user and password file last so that they
    // can be left out. A count of 0 gives a store with settings but no servers. Success needs a
    // normal exit with code 0 within 60 s.
    QProcess store;
    QStringList arguments{orvikProgram(), data.path(), QString::number(port), ups, QString::number(count)};
    if (upsd) {
        arguments << upsd->username() << upsd->passwordFile();
    }
    store.start(sourcePath("tools/demo-store"), arguments);
    return store.waitForFinished(60000) && store.exitStatus() == QProcess::NormalExit && store.exitCode() == 0;
}

} // namespace

void StartupTest::initTestCase()
{
    // The variable is the sign that the tests run under the wrapper with the mocks. A failure in
    // initTestCase() makes Qt Test skip the test functions, so no orvik is started without them.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void StartupTest::asksForNotificationPermissionOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::newRow("headless") << QStringList{"--headless"} << QStringList{};
    // The offscreen platform lets the tray variant start on a machine without a display.
    QTest::newRow("tray") << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"};
}

void StartupTest::asksForNotificationPermissionOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    // The shutdown manager and the monitor both want the permission at start; the desktop's
    // notification service must be asked once.
    const DBusMock notifications = DBusMock::notifications();
    // The mock keeps the calls of earlier tests; clearing them makes the count at the end belong
    // to this run alone.
    notifications.clearCalls();
    Orvik orvik(arguments, environment);
    QVERIFY(orvik.waitForOutput("Notification permission granted"));
    // A second request could follow the first a moment later. Without this pause the count might
    // be taken before it arrives.
    QTest::qWait(500);
    orvik.process.terminate();
    QVERIFY(orvik.finished());
    QCOMPARE(orvik.process.exitCode(), 0);
    QCOMPARE(notifications.calls("GetServerInformation").size(), 1);
}

void StartupTest::failingStoreStillStartsTheTray()
{
    // The data directory cannot be made: a file is in its way.
    QTemporaryDir home;
    // XDG_DATA_HOME will name this regular file, so creating a directory below it fails with the
    // system's "Not a directory", which the expected warning quotes.
    QFile blocker(home.path() + "/data");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Orvik orvik({}, {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + blocker.fileName()});
    QVERIFY(orvik.waitForOutput("⚠️ Could not create Orvik directory: Not a directory, using in-memory storage"));
    // The warning alone would not show that start-up went on; this later line does.
    QVERIFY(orvik.waitForOutput("✓ Tray icon ready"));
    orvik.process.terminate();
    QVERIFY(orvik.finished());
    QCOMPARE(orvik.process.exitCode(), 0);
}

void StartupTest::commandLine_data()
{
    // The expected texts need only be contained in what is printed, so a row can give just the
    // start of a usage message. The codes are 0 for an answered request, 2 for a wrong command
    // line and 1 for a missing display.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{"--help"} << QStringList{} << 0 << "--headless"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << QStringList{} << 0 << "Orvik " ORVIK_VERSION "\n"
                             << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << QStringList{} << 2 << ""
                                    << "orvik: Unknown option 'bogus'.\nUsage: orvik [options]";
    QTest::newRow("stray argument") << QStringList{"servers"} << QStringList{} << 2 << ""
                                    << "orvik: Unexpected argument: servers\nUsage: orvik [options]";
    // Names without '=' remove the variables, so this row finds no display even when the tests run
    // on a desktop.
    QTest::newRow("tray without a display")
        << QStringList{} << QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"} << 1 << ""
        << "orvik: no display to show the tray on; run \"orvik --headless\" for the monitor alone";
}

void StartupTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    Orvik orvik(arguments, environment);
    QVERIFY(orvik.finished());
    QCOMPARE(orvik.process.exitCode(), exitCode);
    const QString output = orvik.process.readAllStandardOutput();
    const QString errors = orvik.process.readAllStandardError();
    QVERIFY2(output.contains(out), qPrintable(output));
    QVERIFY2(errors.contains(err), qPrintable(errors));
    // Nothing ran: no store was made.
    QVERIFY(!QFile::exists(orvik.dataHome.path() + "/Orvik"));
}

void StartupTest::secondInstanceHandsOverToTheFirst()
{
    // The two processes have different data directories, so they can find each other only through
    // the session bus and not through a file in the store.
    Orvik first({"--headless"});
    // Waiting for a line from the first process gives it time to be the running instance before
    // the second one starts.
    QVERIFY(first.waitForOutput("Notification permission granted"));
    Orvik second({"--headless"});
    QVERIFY(second.finished());
    QCOMPARE(second.process.exitCode(), 0);
    // Compared as a whole: the second process must print this line and nothing else.
    QCOMPARE(second.process.readAllStandardOutput(), "Orvik is already running\n");
    QVERIFY(first.waitForOutput("Another Orvik asked for the status window; this one runs without windows"));
    // The second one touched nothing.
    QVERIFY(!QFile::exists(second.dataHome.path() + "/Orvik"));
    first.process.terminate();
    QVERIFY(first.finished());
}

void StartupTest::secondProcessAsksTheRunningOneForItsStatusWindow()
{
    // This test process is the running Orvik, as far as the bus can tell.
    SingleInstance running;
    // From here an orvik started on this session bus finds the name taken, just as if another
    // orvik were running.
    QCOMPARE(running.claim(), SingleInstance::Claim::First);
    QSignalSpy asked(&running, &SingleInstance::showStatusRequested);
    Orvik second({}, {"QT_QPA_PLATFORM=offscreen"});
    // The second one waits for the answer, so the request is served while it waits.
    QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
    // Only held here and checked after the clean-up: QVERIFY returns at once on failure, and with
    // the name still registered the orvik processes of later tests would hand over to this one.
    const bool ended = second.finished();
    QDBusConnection::sessionBus().unregisterService(SingleInstance::serviceName());
    QDBusConnection::sessionBus().unregisterObject(SingleInstance::objectPath());
    QVERIFY(ended);
    QCOMPARE(second.process.exitCode(), 0);
    QCOMPARE(second.process.readAllStandardOutput(), "Orvik is already running\n");
}

// The last column says whether the graphical libraries are expected in the process: yes for the
// tray, no for --headless.
void StartupTest::endsOnSignalsWithLogout_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("graphical");
    QTest::newRow("tray, SIGTERM") << QStringList{} << int(SIGTERM) << true;
    QTest::newRow("tray, SIGINT") << QStringList{} << int(SIGINT) << true;
    QTest::newRow("headless, SIGTERM") << QStringList{"--headless"} << int(SIGTERM) << false;
}

void StartupTest::endsOnSignalsWithLogout()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, signal);
    QFETCH(bool, graphical);
    // Set only while the fixture starts upsd, so that no later fixture inherits it. -DD raises
    // upsd's debug level, and goodbyes() reads the server's replies from that log.
    qputenv("ORVIK_DEMO_UPSD_FLAGS", "-DD");
    UpsdFixture upsd;
    qunsetenv("ORVIK_DEMO_UPSD_FLAGS");
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QTemporaryDir data;
    // Passing the fixture gives the store the monitoring user and makes the UPS one that powers
    // this computer. Without that there would be no login to count below.
    QVERIFY(makeDemoStore(data, upsd.port(), upsd.upsName(), 1, &upsd));

    Orvik orvik(arguments, {"QT_QPA_PLATFORM=offscreen", "XDG_DATA_HOME=" + data.path()});
    QVERIFY(orvik.waitForOutput("Connected to NUT server"));
    // The UPS powers this computer: the server counts it while it runs.
    QTRY_COMPARE(upsd.numLogins(), 1);
    // orvik became the tray or the monitor without windows in the same process; the latter never
    // loads the graphical libraries.
    QCOMPARE(mapsGraphicalLibraries(orvik.process.processId()), graphical);
    // Taken before the signal, so that farewells of earlier connections do not count.
    const int before = goodbyes(upsd);
    ::kill(pid_t(orvik.process.processId()), signal);
    QVERIFY(orvik.finished());
    // QProcess reports a process that dies of a signal as CrashExit. NormalExit therefore shows
    // that orvik caught the signal and left by its own way out.
    QCOMPARE(orvik.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(orvik.process.exitCode(), 0);
    // The client said LOGOUT on its way out.
    QTRY_COMPARE(goodbyes(upsd), before + 1);
    QCOMPARE(upsd.numLogins(), 0);
}

void StartupTest::reportGoesToStandardOutput()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QTemporaryDir data;
    QVERIFY(makeDemoStore(data, upsd.port(), upsd.upsName()));

    // Beside a running monitor: the report starts nothing of its own and is not handed over.
    Orvik monitor({"--headless"}, {"XDG_DATA_HOME=" + data.path()});
    // The monitor must be up before the report starts, or the test would not show that --report
    // works beside a running instance.
    QVERIFY(monitor.waitForOutput("Connected to NUT server"));
    Orvik report({"--report"}, {"XDG_DATA_HOME=" + data.path()});
    // The report tests the server itself, so it gets more time than the usual 10 s.
    QVERIFY(report.finished(30000));
    QCOMPARE(report.process.exitCode(), 0);
    const QString output = QString::fromUtf8(report.process.readAllStandardOutput());
    // The frame is a line of 47 "═" characters (U+2550). It has to be the very first output, so a
    // log line printed ahead of it would fail the test.
    QVERIFY2(output.startsWith(QString(47, QChar(0x2550)) + "\nOrvik Debug Log\n"), qPrintable(output));
    QVERIFY(output.contains("Total Servers: 1 (Enabled: 1)\n"));
    QVERIFY(output.contains("Testing Server #1: Demo UPS\n"));
    QVERIFY(output.contains("UPS Status: OL CHRG\n"));
    QVERIFY(output.endsWith("End of Debug Log\n" + QString(47, QChar(0x2550)) + "\n"));
    // Log lines go to standard error as they happen; the report quotes them only at its end.
    const qsizetype logSection = output.indexOf("│ Recent Log Lines");
    QVERIFY(logSection > 0);
    QVERIFY(!output.left(logSection).contains("Connected to NUT server"));
    QVERIFY(output.mid(logSection).contains("Connected to NUT server"));
    QVERIFY(report.process.readAllStandardError().contains("Connected to NUT server"));
}

void StartupTest::heartbeatRunsFromStartUp()
{
    LoopbackHttpServer uptime;
    uptime.answer(200);
    QTemporaryDir data;
    // The store has to exist before sqlite3 runs, because the UPDATE changes a settings row that
    // is already there.
    QVERIFY(makeDemoStore(data, 1, "ups", 0)); // no servers
    QProcess sql;
    sql.start("sqlite3",
              {data.path() + "/Orvik/Orvik.sqlite",
               "UPDATE AppSettings SET enableHeartbeat = 1, heartbeatURL = '" + uptime.origin() + "/ping/x'"});
    QVERIFY(sql.waitForFinished(10000) && sql.exitCode() == 0);

    // Without anybody opening the settings window.
    Orvik monitor({"--headless"}, {"XDG_DATA_HOME=" + data.path()});
    // The receiver lives on this thread and answers only while the event loop runs, which QTRY
    // sees to. Starting with waitForOutput() would block it and the heartbeat would get no answer.
    QTRY_COMPARE_WITH_TIMEOUT(uptime.requests().size(), 1, 15000);
    QCOMPARE(uptime.requests().first().target, "/ping/x");
    QVERIFY(monitor.waitForOutput("✓ Heartbeat sent successfully"));
}

void StartupTest::channelsHearOfTheStartAndStopAndTestFromTheCommandLine()
{
    // One receiver accepts and the other answers 500, so a single run shows how a success and a
    // failure are reported side by side.
    LoopbackHttpServer phone;
    phone.answer(200, R"({"id":"1"})");
    LoopbackHttpServer gotify;
    gotify.answer(500, "database locked", "text/plain");
    QTemporaryDir data;
    QVERIFY(makeDemoStore(data, 1, "ups", 0)); // no servers
    AlertChannel ntfy = AlertChannel::make(AlertChannel::Kind::ntfy, "Phone");
    ntfy.url = phone.origin();
    ntfy.topic = "ups";
    // Only this channel routes the start and stop events. The gotify channel is tested but does
    // not route them, and the third is switched off, which is why the summary below speaks of 2
    // channels and not 3.
    ntfy.events << AlertEvent::orvikStarted << AlertEvent::orvikStopped;
    AlertChannel server = AlertChannel::make(AlertChannel::Kind::gotify, "Home server");
    server.url = gotify.origin();
    AlertChannel off = AlertChannel::make(AlertChannel::Kind::ntfy, "Switched off");
    off.enabled = false;
    QProcess sql;
    // The JSON is placed between single quotes in the SQL, so the channel names and URLs used here
    // must not contain a single quote.
    sql.start("sqlite3", {data.path() + "/Orvik/Orvik.sqlite",
                          "UPDATE AppSettings SET alertChannels = '" + channelsToJson({ntfy, server, off}) + "'"});
    QVERIFY(sql.waitForFinished(10000) && sql.exitCode() == 0);
    LibsecretStore secrets;
    KeychainManager keychain(secrets);
    const QString token = "AppToken.secret";
    // The token goes to the keychain under the channel's own account name and is not part of the
    // JSON in the store. It must be saved before the first run, which looks it up.
    keychain.saveCredentials(std::nullopt, QString::fromUtf8(AlertChannelSecret{token, {}, {}}.toJson()),
                             server.secretAccount());

    // The receivers answer on this thread: the program is waited for with the event loop running.
    const auto testChannels = [&] {
        Orvik run({"--test-channels"}, {"XDG_DATA_HOME=" + data.path()});
        // On failure the QTRY macro returns without a value, which does not compile in a lambda
        // that returns a pair. The inner lambda returns nothing, so the macro can be used there.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(run.process.state() == QProcess::NotRunning, 30000); }();
        return std::make_pair(run.process.exitCode(), QString::fromUtf8(run.process.readAllStandardOutput()));
    };
    auto [failedExit, failed] = testChannels();
    // One failed channel is enough for exit code 1, although the other was delivered.
    QCOMPARE(failedExit, 1);
    QCOMPARE(failed, QString("✓ Phone (ntfy): HTTP 200: {\"id\":\"1\"}\n✗ Home server (Gotify): HTTP 500: database "
                             "locked\n1 of 2 channels failed.\n"));
    // Shows that the program found the token in the keychain: it arrives in the request's header.
    QCOMPARE(gotify.requests().last().headers.value("x-gotify-key"), token.toUtf8());
    gotify.answer(200);
    auto [passedExit, passed] = testChannels();
    QCOMPARE(passedExit, 0);
    // Both channels pass now, and the token that was sent must not appear in what is printed.
    QVERIFY2(!passed.contains(token) && passed.count("✓") == 2, qPrintable(passed));

    // The monitor tells the channels that route them that it started, and that it stops.
    const qsizetype before = phone.requests().size();
    const auto titles = [&] {
        QStringList list;
        for (const LoopbackHttpServer::Request& request : phone.requests().mid(before)) {
            list << QJsonDocument::fromJson(request.body).object().value("title").toString();
        }
        return list;
    };
    Orvik monitor({"--headless"}, {"XDG_DATA_HOME=" + data.path()});
    QTRY_COMPARE_WITH_TIMEOUT(titles(), QStringList{"Orvik started"}, 15000);
    monitor.process.terminate();
    // The stop notice is sent while orvik is ending and needs an answer from this thread, so the
    // end is awaited with the event loop running and not with finished().
    QTRY_VERIFY_WITH_TIMEOUT(monitor.process.state() == QProcess::NotRunning, 15000);
    QCOMPARE(titles(), (QStringList{"Orvik started", "Orvik stopped"}));
    // The two requests are those of the two --test-channels runs.
    QCOMPARE(gotify.requests().size(), 2); // routes neither
}

void StartupTest::batteryCareIsPrinted()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QVERIFY(upsd.set("battery.date", "2023/01/10", "ups.test.result", "Done and passed"));
    // Asks upsd itself until it gives the new date. orvik is run only once below and could
    // otherwise read the old value.
    QTRY_VERIFY_WITH_TIMEOUT(
        upsd.converse({"GET VAR " + upsd.upsName() + " battery.date"}).join('\n').contains("2023/01/10"), 15000);
    QTemporaryDir data;
    QVERIFY(makeDemoStore(data, upsd.port(), upsd.upsName()));
    {
        // The block closes this history before orvik opens the same file.
        HistoryStore history(data.path() + "/Orvik/History.sqlite");
        QProcess sql;
        // The UPDATE prints nothing, so the output is just the id from the SELECT, with a line
        // break that trimmed() removes. The id ties the event below to the demo server.
        sql.start("sqlite3", {data.path() + "/Orvik/Orvik.sqlite",
                              "UPDATE NUTServer SET batteryLifeMonths = 36, selfTestSchedule = 'quarterly', "
                              "selfTestDay = 3, selfTestHour = 9; SELECT id FROM NUTServer"});
        QVERIFY(sql.waitForFinished(10000) && sql.exitCode() == 0);
        const QUuid id = QUuid::fromString(QString::fromUtf8(sql.readAllStandardOutput()).trimmed());
        HistoryBatch batch;
        batch.events << HistoryEvent{QDateTime::currentDateTimeUtc().addDays(-20), HistoryEvent::Kind::selfTest, id,
                                     "Demo UPS", "Passed: Done and passed"};
        history.write(batch);
    }
    // The name is given in lower case and still has to find "Demo UPS".
    Orvik run({"--history", "demo ups", "--battery"}, {"XDG_DATA_HOME=" + data.path()});
    QVERIFY(run.finished(30000));
    const QString text = QString::fromUtf8(run.process.readAllStandardOutput());
    QCOMPARE(run.process.exitCode(), 0);
    QVERIFY2(text.contains("  Put in:      2023-01-10 (") && text.contains("from battery.date)\n"), qPrintable(text));
    // 36 months after 2023-01-10 is 2026-01-10. The words "due now" rely on the clock being past
    // that day.
    QVERIFY2(text.contains("  Replace by:  2026-01-10 (due now)\n"), qPrintable(text));
    QVERIFY(text.contains("  UPS says:    Done and passed\n"));
    QVERIFY(text.contains("  Self-test:   quarterly, day 3 at 9:00\n"));
    QVERIFY(text.contains("Battery test: Passed: Done and passed\n"));
    // The history holds a self-test but no outage, hence 0 of the 3 needed.
    QVERIFY(text.contains("  Trend:       Not enough outages yet to say (0 of the 3 needed"));
}

void StartupTest::historyOfAnOutageIsPrinted()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QTemporaryDir data;
    QVERIFY(makeDemoStore(data, upsd.port(), upsd.upsName()));
    // Counts every notification the mock has received, those of earlier tests included, so the
    // checks compare with the count taken before the change.
    const auto notices = [] { return DBusMock::notifications().calls("Notify").size(); };
    {
        Orvik monitor({"--headless"}, {"XDG_DATA_HOME=" + data.path()});
        QVERIFY(monitor.waitForOutput("Connected to NUT server"));
        const qsizetype before = notices();
        QVERIFY(upsd.set("ups.status", "OB DISCHRG", "battery.charge", "71"));
        // The notice shows that the monitor has seen the outage. Restoring power without waiting
        // for it could hide the outage between two readings.
        QTRY_COMPARE_WITH_TIMEOUT(notices(), before + 1, 15000);
        QVERIFY(upsd.set("ups.status", "OL CHRG"));
        QTRY_COMPARE_WITH_TIMEOUT(notices(), before + 2, 15000);
        monitor.process.terminate();
        // The history is read only after the monitor has ended, because its last minute and the
        // "stopped" event are written on the way out.
        QVERIFY(monitor.finished());
    }
    // Standard output and standard error are joined in that order, so the same helper serves the
    // tables and the error messages.
    const auto history = [&](const QStringList& arguments) {
        Orvik orvik(QStringList{"--history"} + arguments, {"XDG_DATA_HOME=" + data.path()});
        orvik.finished();
        return std::make_pair(orvik.process.exitCode(), QString::fromUtf8(orvik.process.readAllStandardOutput() +
                                                                          orvik.process.readAllStandardError()));
    };
    const auto [eventsExit, events] = history({"demo ups", "--events"});
    QCOMPARE(eventsExit, 0);
    // The last run of the monitor (making the store ran Orvik for a moment before it, which may
    // or may not have got as far as its history).
    const QStringList all = events.split('\n', Qt::SkipEmptyParts);
    // With 6 lines this is mid(2), the last four. With fewer than four the start stays at 0, and
    // the size check then fails and shows all the output.
    const QStringList lines = all.mid(std::max<qsizetype>(0, all.size() - 4));
    QVERIFY2(lines.size() == 4, qPrintable(events));
    QVERIFY2(lines[0].endsWith("Orvik started"), qPrintable(events));
    QVERIFY2(lines[1].contains("Demo UPS: On battery (On battery, discharging, charge 71 %"), qPrintable(events));
    QVERIFY2(lines[2].contains("Demo UPS: Power restored (after "), qPrintable(events));
    QVERIFY2(lines[3].endsWith("Orvik stopped"), qPrintable(events));

    // The minute the monitor ran was written as it stopped; the outage is listed under it.
    const auto [tableExit, table] = history({"Demo UPS", "--since", "1h"});
    QCOMPARE(tableExit, 0);
    QVERIFY2(table.contains(" 1m ") && table.contains("OB DISCHRG"), qPrintable(table));
    QVERIFY2(table.contains("on battery, lowest charge 71 %"), qPrintable(table));
    const auto [csvExit, csv] = history({"Demo UPS", "--csv"});
    QCOMPARE(csvExit, 0);
    // The header and at least one row make two line breaks or more.
    QVERIFY2(csv.startsWith("server,start,seconds,chargeMin,") && csv.count('\n') >= 2, qPrintable(csv));

    const auto [unknownExit, unknown] = history({"Nobody"});
    // Like an unknown option, an unknown server name or a malformed duration ends with code 2.
    QCOMPARE(unknownExit, 2);
    QVERIFY2(unknown.contains("no server is called \"Nobody\"; servers: Demo UPS ("), qPrintable(unknown));
    const auto [sinceExit, badSince] = history({"Demo UPS", "--since", "yesterday"});
    QCOMPARE(sinceExit, 2);
    QVERIFY2(badSince.contains("--since takes a duration"), qPrintable(badSince));
}

// The real headless monitor on the UPS of this computer's UPower: read at once, its outage
// notified and in the history, with no server anywhere.
void StartupTest::headlessFollowsThisComputersUps()
{
    UPowerMock upower;
    QVERIFY(upower.start());
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", 1, 97)));
    QTemporaryDir data;
    QVERIFY(makeDemoStore(data, 1, "ups"));
    QProcess sql;
    // Turns the demo server into a UPS read through UPower. 'AB12' is the value the mock device
    // was made with, and the empty host and port 0 leave no NUT server to connect to.
    sql.start("sqlite3", {data.path() + "/Orvik/Orvik.sqlite",
                          "UPDATE NUTServer SET name = 'Desk UPS', kind = 'upower', upowerDevice = 'AB12', host = '', "
                          "port = 0, upsName = 'Model 1500'"});
    QVERIFY(sql.waitForFinished(10000) && sql.exitCode() == 0);
    const auto notices = [] { return DBusMock::notifications().calls("Notify"); };
    {
        Orvik monitor({"--headless"}, {"XDG_DATA_HOME=" + data.path()});
        QVERIFY(monitor.waitForOutput("Reading Desk UPS from UPower (Maker Model 1500)"));
        const qsizetype before = notices().size();
        // (The mock announces each property on its own, in the order given.)
        QVERIFY(upower.setProperties("ups_hiddev0", "{'Percentage': <66.0>, 'State': <uint32 2>}"));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), before + 1, 15000);
        // In the arguments of Notify, index 3 is the summary and index 4 the body.
        QCOMPARE(notices().last().at(3).toString(), "⚠️ Power Failure");
        QCOMPARE(notices().last().at(4).toString(), "Desk UPS is now running on battery power (66% remaining)");
        // Unplugging the UPS must give a notice of its own, the second since the baseline.
        QVERIFY(upower.removeDevice("ups_hiddev0"));
        QVERIFY(monitor.waitForOutput("Desk UPS: the UPS is unplugged, or UPower no longer reads it"));
        QTRY_COMPARE_WITH_TIMEOUT(notices().size(), before + 2, 15000);
        QCOMPARE(notices().last().at(3).toString(), "🔌 UPS Disconnected");
        monitor.process.terminate();
        QVERIFY(monitor.finished());
    }
    Orvik history({"--history", "Desk UPS", "--events"}, {"XDG_DATA_HOME=" + data.path()});
    QVERIFY(history.finished());
    const QString events = QString::fromUtf8(history.process.readAllStandardOutput());
    QVERIFY2(events.contains("Desk UPS: On battery (On battery, discharging, charge 66 %"), qPrintable(events));
}

void StartupTest::unusableHistoryLeavesMonitoringOn()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QTemporaryDir data;
    QVERIFY(makeDemoStore(data, upsd.port(), upsd.upsName()));
    const QString path = data.path() + "/Orvik/History.sqlite";
    // 14 bytes repeated 200 times make 2800, well beyond the 100-byte header of an SQLite file, so
    // the file is refused for its content and not for being too short.
    const QByteArray garbage = QByteArray("not a history\n").repeated(200);
    {
        // Opening for writing alone empties a file that is already there; the end of the block
        // closes it before orvik looks at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    Orvik monitor({"--headless"}, {"XDG_DATA_HOME=" + data.path()});
    QVERIFY(monitor.waitForOutput("Connected to NUT server"));
    QVERIFY(upsd.set("ups.status", "OB DISCHRG"));
    QTRY_VERIFY_WITH_TIMEOUT(DBusMock::notifications().calls("Notify").size() > 0, 15000);
    monitor.process.terminate();
    QVERIFY(monitor.finished());
    // waitForOutput() stopped reading at its match. The rest is fetched after the end, so that the
    // count below covers the whole run.
    monitor.output += monitor.process.readAllStandardOutput();
    QCOMPARE(monitor.output.count("History is off"), 1);
    QVERIFY(monitor.output.contains("History.sqlite cannot be used (file is not a database)"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An unusable history must be left as it was, neither replaced nor repaired: the bytes are
    // still the same.
    QCOMPARE(file.readAll(), garbage);
}
