/*
 * Runs the built probe as a separate process and judges it by exit code, standard output and
 * standard error. The plain tests share one upsd started in initTestCase(), so a variable changed
 * in one test stays changed for the next unless it is put back. The TLS test starts a server of
 * its own, and the tests of broken or odd replies script theirs line by line. Exit code 0 means
 * done, 1 a failure while running, 2 a call the probe does not accept. Tests that follow or
 * interrupt a run drive QProcess themselves, since probe() returns only at the end.
 */
#include "ProbeTest.h"

#include "ProbeRun.h"
#include "ScriptedNutServer.h"
#include "TestPaths.h"
#include "UpsdFixture.h"

#include <csignal>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

namespace {
using Run = ProbeRun;

Run probe(const QStringList& arguments, const QByteArray& input = {})
{
    return runProbeProgram(arguments, input);
}
} // namespace

void ProbeTest::initTestCase()
{
    upsd_ = new UpsdFixture;
    // When initTestCase() fails, Qt Test runs none of the test functions, so they can take a
    // running server for granted.
    QVERIFY2(upsd_->isRunning(), qPrintable(upsd_->error()));
}

void ProbeTest::cleanupTestCase()
{
    delete upsd_;
}

void ProbeTest::printsUpsTable()
{
    const Run run = probe({QString("127.0.0.1:%1").arg(upsd_->port())});
    QCOMPARE(run.exitCode, 0);
    // The protocol sends the description in quotes with its inner quotes escaped; the probe prints
    // it unescaped, after a tab.
    QCOMPARE(run.out, QString("demo\tDemo \"Quoted\" UPS\n"));
    // TLS is asked for by default, as a new server in Orvik does: this upsd has none.
    QVERIFY2(run.err.contains("TLS: not offered by the server; not encrypted"), qPrintable(run.err));
}

void ProbeTest::printsStatusAsOneJsonLine()
{
    const Run run = probe({"--user", upsd_->username(), "--password-file", upsd_->passwordFile(),
                           QString("127.0.0.1:%1").arg(upsd_->port()), "demo"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count('\n'), 1);
    const QJsonObject status = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(status.value("name").toString(), QString("demo"));
    QCOMPARE(status.value("upsStatus").toString(), QString("OL CHRG"));
    QCOMPARE(status.value("batteryCharge").toDouble(), 100.0);
    QVERIFY(!run.err.contains(upsd_->password())); // the password is never echoed
}

void ProbeTest::readsPasswordFromStandardInput()
{
    // A password file named "-" stands for standard input. The password ends with a newline here
    // and without one in the login test, and the probe has to take both.
    const Run run =
        probe({"--user", upsd_->username(), "--password-file", "-", QString("127.0.0.1:%1").arg(upsd_->port()), "demo"},
              upsd_->password().toUtf8() + "\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("\"name\":\"demo\""));
}

void ProbeTest::loginSaysWhetherTheServerCountsThisComputer()
{
    const QString server = QString("127.0.0.1:%1").arg(upsd_->port());
    const Run counted = probe({"--login", "--user", upsd_->username(), "--password-file", "-", server, "demo"},
                              upsd_->password().toUtf8());
    QCOMPARE(counted.exitCode, 0);
    // value(1) is the second line of the output; if there is only one, it gives an empty string
    // and the comparison fails instead of reading out of range.
    QCOMPARE(counted.out.split('\n').value(1),
             QString("Counted by the server as a protected computer (NUMLOGINS demo 1)"));

    // The server denies the login to this user. The run must then fail and leave standard output
    // empty, so that it cannot pass for a success.
    const Run refused =
        probe({"--login", "--user", "watcher", "--password-file", "-", server, "demo"}, "watcher-secret");
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(refused.out.isEmpty());
    // The log says it too (on the same stream); the last line is the error.
    QVERIFY2(refused.err.endsWith("\nNot counted by the server as a protected computer: the user needs \"upsmon "
                                  "secondary\" rights in upsd.users (the server said \"ERR ACCESS-DENIED\")\n"),
             qPrintable(refused.err));
    // Both runs have ended, so the login counted above must be gone again.
    QCOMPARE(upsd_->numLogins(), 0);
}

void ProbeTest::commandsRunAndSetWithTheirResults()
{
    const QString server = QString("127.0.0.1:%1").arg(upsd_->port());
    // The listing begins with a command; writable variables follow on lines of their own with
    // their current value, here the 20 that the next step changes.
    const Run listed = probe({"--commands", "--user", "admin", "--password-file", "-", server, "demo"}, "admin-secret");
    QCOMPARE(listed.exitCode, 0);
    QVERIFY2(listed.out.startsWith("CMD\tload.off\t") && listed.out.contains("\nRW\tbattery.charge.low\t20\tnumber\t"),
             qPrintable(listed.out));

    const Run set = probe({"--set", "battery.charge.low=30", "--user", "admin", "--password-file", "-", server, "demo"},
                          "admin-secret");
    QCOMPARE(set.exitCode, 0);
    QCOMPARE(set.out, "battery.charge.low set to 30; the UPS now reads 30\n");
    // The server outlives this test, so the value the listing expects is put back.
    upsd_->setAsAdmin("battery.charge.low", "20");

    // dummy-ups carries out no command: upsd accepts it, the tracked result says it failed.
    const Run off =
        probe({"--run", "load.off", "--user", "admin", "--password-file", "-", server, "demo"}, "admin-secret");
    QCOMPARE(off.exitCode, 1);
    QVERIFY2(off.err.endsWith("Failed: the driver did not carry it out and gave no reason\n"), qPrintable(off.err));
    // Here the server itself refuses, unlike the accepted command that failed above, and the
    // message names the entry that would grant the right.
    const Run refused =
        probe({"--run", "load.off", "--user", "watcher", "--password-file", "-", server, "demo"}, "watcher-secret");
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("\"instcmds = load.off\" in the [watcher] section of upsd.users"),
             qPrintable(refused.err));
}

void ProbeTest::watchPrintsALinePerPoll()
{
    QProcess process;
    process.start(probeProgram(), {"--watch", QString("127.0.0.1:%1").arg(upsd_->port()), "demo"});
    // The load is changed only after a first line has come out, so the new value has to be picked
    // up by a later poll.
    QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 10000);
    QVERIFY(upsd_->set("ups.load", "42"));
    QByteArray lines = process.readAll();
    // The condition is evaluated again and again; adding to `lines` each time finds the text even
    // when one line arrives in two reads.
    QTRY_VERIFY_WITH_TIMEOUT((lines += process.readAll()).contains("\"upsLoad\":42"), 20000);
    ::kill(pid_t(process.processId()), SIGINT);
    // An interrupt is the ordinary end of a watch, so it has to give exit code 0.
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
}

void ProbeTest::tlsVerifiedPinnedOrRefused()
{
    // The shared server offers no TLS, so this test needs its own.
    UpsdFixture upsd(QStringLiteral("good"));
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    const QString server = QString("127.0.0.1:%1").arg(upsd.port());
    const QStringList credentials{"--user", upsd.username(), "--password-file", upsd.passwordFile()};

    const Run verified = probe(credentials + QStringList{"--tls", "required", "--ca", upsd.caFile(), server, "demo"});
    QCOMPARE(verified.exitCode, 0);
    QVERIFY2(verified.err.contains(QRegularExpression("\nTLS: TLSv1.3, \\S+; certificate verified by a CA\n")),
             qPrintable(verified.err));
    QCOMPARE(verified.out.count('\n'), 1);

    // The same server without --ca: nothing vouches for its certificate, so "required" must end
    // the run without a reading.
    const Run refused = probe(credentials + QStringList{"--tls", "required", server, "demo"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY(refused.out.isEmpty());
    // A SHA-256 digest is 32 bytes, printed as 32 pairs of hex digits with 31 colons between them:
    // 64 + 31 = 95 characters. The captured text goes to --pin unchanged below, so the error has
    // to print the fingerprint in a form the option accepts.
    const QRegularExpressionMatch fingerprint = QRegularExpression("SHA-256: ([0-9A-F:]{95})\n").match(refused.err);
    QVERIFY2(refused.err.contains("is not trusted") && fingerprint.hasMatch(), qPrintable(refused.err));
    QVERIFY(!refused.err.contains(upsd.password()));

    const Run pinned =
        probe(credentials + QStringList{"--tls", "required", "--pin", fingerprint.captured(1), server, "demo"});
    QCOMPARE(pinned.exitCode, 0);
    QVERIFY(pinned.err.contains("certificate trusted by its pinned fingerprint"));
}

void ProbeTest::watchEndsWithTheErrorWhenTheServerDropsMidReply_data()
{
    // Polls count from 1, and each complete one before the cut prints a line, so linesBefore is
    // cutPoll - 1: a cut in poll 2 leaves 1 line.
    QTest::addColumn<int>("cutPoll");
    QTest::addColumn<int>("linesBefore");
    QTest::newRow("first poll") << 1 << 0;
    QTest::newRow("a later poll") << 2 << 1;
}

void ProbeTest::watchEndsWithTheErrorWhenTheServerDropsMidReply()
{
    // One poll is cut off in the middle of a value and the connection closed. The watch must end
    // with the error instead of waiting forever, and the cut-off value is never printed.
    QFETCH(int, cutPoll);
    QFETCH(int, linesBefore);
    ScriptedNutServer server;
    int polls = 0;
    server.respond([&polls, cutPoll](QTcpSocket* peer, const QByteArray& line) {
        if (line == "STARTTLS") {
            peer->write("ERR FEATURE-NOT-CONFIGURED\n"); // the probe asks by default, as upsd without TLS
        }
        if (!line.startsWith("LIST VAR")) {
            return;
        }
        // With cutPoll 2, the first request makes polls 1 and gets a whole reply; the second makes
        // it 2, which is not below 2, and goes on to the cut.
        if (++polls < cutPoll) {
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"battery.charge", "55"}}));
            return;
        }
        // Neither the closing quote nor END LIST VAR is sent: the 5 could be the start of 55, so
        // it must not be taken for a charge.
        peer->write("BEGIN LIST VAR ups1\nVAR ups1 battery.charge \"5");
        peer->flush();
        peer->disconnectFromHost();
    });
    QProcess process;
    process.start(probeProgram(), {"--watch", QString("127.0.0.1:%1").arg(server.port()), "ups1"});
    // This wait keeps the event loop of the test turning, so that a server answering from it can
    // reply while the probe runs.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 15000);
    QCOMPARE(process.exitCode(), 1);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QCOMPARE(out.count('\n'), linesBefore);
    // The comma in the pattern matters: the good reading of the first poll prints 55, which would
    // match a bare 5 but does not match "5,".
    QVERIFY2(!out.contains("\"batteryCharge\":5,"), "a cut-off reply is never a reading");
    QVERIFY(!QString::fromUtf8(process.readAllStandardError()).isEmpty());
}

void ProbeTest::errorsExitOneAndUsageExitsTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing listening") << QStringList{"127.0.0.1:1", "demo"} << 1
                                       << "Connection failed: Could not establish connection";
    QTest::newRow("a UPS the real server does not have")
        << QStringList{"UPSD", "wrongname"} << 1 << "The server has no UPS named 'wrongname'";
    // The rows with exit code 2 must be turned down on their arguments alone, so it does not
    // matter whether a server listens at the address they give.
    QTest::newRow("no arguments") << QStringList{} << 2 << "usage: orvik-probe";
    // 70000 is above 65535, the highest number a 16-bit port can have.
    QTest::newRow("bad port") << QStringList{"127.0.0.1:70000"} << 2 << "the port must be a number from 1 to 65535";
    QTest::newRow("password on the command line is not an option")
        << QStringList{"--password", "x", "127.0.0.1"} << 2 << "unknown option --password";
    QTest::newRow("unknown TLS mode") << QStringList{"--tls", "maybe", "127.0.0.1"} << 2
                                      << "--tls takes required, when-offered or off";
    QTest::newRow("a pin that is no fingerprint")
        << QStringList{"--tls", "required", "--pin", "abc", "127.0.0.1"} << 2 << "--pin takes a SHA-256 fingerprint";
    QTest::newRow("a CA file with TLS off") << QStringList{"--tls", "off", "--ca", "/etc/ssl/ca.pem", "127.0.0.1"} << 2
                                            << "--ca and --pin cannot go with --tls off";
    QTest::newRow("a setting without a value")
        << QStringList{"--set", "battery.charge.low", "127.0.0.1", "demo"} << 2 << "--set takes VARIABLE=VALUE";
    QTest::newRow("two actions") << QStringList{"--commands", "--run", "beeper.mute", "127.0.0.1", "demo"} << 2
                                 << "--commands, --run and --set go alone";
    QTest::newRow("a command without a UPS")
        << QStringList{"--run", "beeper.mute", "127.0.0.1"} << 2 << "need a UPS name";
    QTest::newRow("missing password file")
        << QStringList{"--password-file", "/nonexistent", "127.0.0.1"} << 2 << "cannot read the password file";
}

void ProbeTest::errorsExitOneAndUsageExitsTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The port is known only once the server runs, so the row carries the word UPSD and the
    // address is put in here. Substrings are replaced too, so no other argument may contain that
    // word.
    arguments.replaceInStrings("UPSD", QString("127.0.0.1:%1").arg(upsd_->port()));
    const Run run = probe(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Messages belong on standard error; a script reading standard output must find nothing to
    // mistake for data.
    QVERIFY(run.out.isEmpty());
}

// A server's text reaches the terminal with its control characters made visible: an escape
// sequence could otherwise set the title, recolour or erase lines and fake a command's name.
void ProbeTest::serverTextReachesTheTerminalEscaped()
{
    ScriptedNutServer server;
    server.respond([](QTcpSocket* peer, const QByteArray& line) {
        if (line == "STARTTLS") {
            peer->write("ERR FEATURE-NOT-CONFIGURED\n");
        } else if (line == "LIST UPS") {
            // The description holds ESC, BEL, a carriage return and U+009B in its two UTF-8 bytes,
            // a control character that some terminals treat like ESC [. The literal is split after
            // \x9b because a hex escape swallows the hex digits that follow it, here the 31 of
            // "31m".
            peer->write("BEGIN LIST UPS\nUPS ups1 \"\x1b]0;owned\x07\x1b[2K\rload.off \xc2\x9b"
                        "31m\"\nEND LIST UPS\n");
        }
    });
    QProcess process;
    process.start(probeProgram(), {QString("127.0.0.1:%1").arg(server.port())});
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 15000);
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Each control character from the server becomes \x and two hex digits. U+009B shows as its
    // code point 9b, not as its bytes c2 9b. The tab and the final newline are the probe's own and
    // stay as they are.
    QCOMPARE(out, QString("ups1\t\\x1b]0;owned\\x07\\x1b[2K\\x0dload.off \\x9b31m\n"));
}
