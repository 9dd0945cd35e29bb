/*
 * Tests the NUT set-up at three levels: parsing a plan, editing the text of NUT's files, and
 * running the whole helper as a process. For the last, a Computer supplies a temporary root and
 * scripts in place of system programs; the plan goes in on standard input, and the exit code, the
 * JSON steps and a snapshot of the files are judged. Runs that reach the status step need a
 * UpsdFixture, whose port is passed to the helper. Runs on one Computer build on each other, since
 * each starts from the files the last one left.
 */
#include "SetupTest.h"

#include "setup/NutConfigEdits.h"
#include "setup/SetupPlan.h"
#include "setup/SetupRun.h"
#include "TestPaths.h"
#include "UpsdFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The marker keeps a file that cannot be opened apart from an empty one, so comparing snapshots
// also notices files created or removed.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& content, QFile::Permissions permissions = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (permissions) {
        file.setPermissions(permissions);
    }
}

// The compact form matters: plans_data changes the text by exact matches such as "share":false,
// which added spaces would defeat.
QByteArray plan(const QString& upsName, const QString& serial = QStringLiteral("AS1234"))
{
    return QJsonDocument(QJsonObject{{"vendorId", "051d"},
                                     {"productId", "0002"},
                                     {"serial", serial},
                                     {"upsName", upsName},
                                     {"share", false},
                                     {"orvikControls", true},
                                     {"restartAfterOutage", true}})
        .toJson(QJsonDocument::Compact);
}

// NUT's files as a user may have them already: another UPS, another user, their own MONITOR line.
const QByteArray otherUpsConf = "# my UPSes\n[garage]\n\tdriver = dummy-ups\n\tport = garage.dev\n\n";
const QByteArray otherUsers = "[admin]\n\tpassword = \"s3cret\"\n\tactions = SET FSD\n";
const QByteArray otherUpsmon =
    "MONITOR garage@localhost 1 admin \"s3cret\" primary\nSHUTDOWNCMD \"/sbin/shutdown -h +0\"\n";

// A computer for the helper: NUT's files under root/etc/nut, a sysfs with the UPS plugged in,
// stand-ins for the programs it runs (each call logged; `failing` ones exit 1).
struct Computer
{
    // No upsd.conf is written here, so a set-up has to create it and an undo has to remove it.
    explicit Computer(const QStringList& failing = {})
    {
        writeFile(root("etc/nut/ups.conf"), otherUpsConf);
        writeFile(root("etc/nut/nut.conf"), "MODE=none\n");
        writeFile(root("etc/nut/upsd.users"), otherUsers);
        writeFile(root("etc/nut/upsmon.conf"), otherUpsmon);
        writeFile(root("lib/nut/upsd"), "");
        // The ids and the serial are those plan() uses by default, each ending in a line break as
        // sysfs gives them.
        const QString device = dir.filePath("sys/bus/usb/devices/1-2/");
        writeFile(device + "idVendor", "051d\n");
        writeFile(device + "idProduct", "0002\n");
        writeFile(device + "serial", "AS1234\n");
        const QFile::Permissions executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString program : {"systemctl", "udevadm", "nut-scanner", "apt-get"}) {
            // The call is logged before the exit code is decided, so `calls` holds failed calls
            // too, in the order they were made.
            QByteArray script =
                "#!/bin/sh\necho \"" + program.toUtf8() + " $*\" >> '" + dir.filePath("calls").toUtf8() + "'\n";
            if (program == QLatin1String("systemctl")) { // NUT neither runs nor is enabled yet
                // The format is repeated for each argument and %.0s prints none of it, so three
                // lines come out, one for each NUT unit. Both answers exit at once, so a failing
                // systemctl still answers these two questions and fails only for other commands.
                script += "case \"$1\" in is-active) printf 'inactive\\n%.0s' 1 2 3; exit 3;; "
                          "is-enabled) printf 'disabled\\n%.0s' 1 2 3; exit 1;; esac\n";
            }
            if (program == QLatin1String("nut-scanner")) {
                // The vendor id is in capitals here and in small letters in the plan; the two must
                // still match for blazer_usb to reach ups.conf.
                script += "printf '[nutdev1]\\n\\tdriver = \"blazer_usb\"\\n\\tport = \"auto\"\\n\\tvendorid = "
                          "\"051D\"\\n\\tproductid = \"0002\"\\n'\n";
            }
            script += failing.contains(program) ? "exit 1\n" : "exit 0\n";
            writeFile(dir.filePath("bin/" + program), script, executable);
        }
    }
    QString root(const QString& relative) const { return dir.filePath("root/" + relative); }
    // A snapshot of the files the set-up may change, by name; two equal snapshots mean that
    // nothing was edited, added or removed.
    QHash<QString, QByteArray> files() const
    {
        QHash<QString, QByteArray> contents;
        for (const QString& file : SetupRun::configFiles()) {
            contents.insert(file, readAll(root("etc/nut/" + file)));
        }
        return contents;
    }
    // Runs the helper with the plan on its standard input; its result.
    QJsonObject setUp(const QByteArray& planText, quint16 port, const QStringList& options = {})
    {
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", dir.filePath("bin") + ":" + environment.value("PATH"));
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(ORVIK_NUT_SETUP_PATH),
                     QStringList{"--root", dir.filePath("root"), "--sysfs", dir.filePath("sys"), "--port",
                                 QString::number(port), "--status-timeout", "5"} +
                         options);
        helper.write(planText);
        // Ends the helper's input; a helper reading to the end would otherwise wait until the time
        // limit. Repair and undo send no bytes at all.
        helper.closeWriteChannel();
        // On a timeout the empty object reads as not ok, and exitCode keeps its value from the run
        // before.
        if (!helper.waitForFinished(60000)) {
            return {};
        }
        exitCode = helper.exitCode();
        return QJsonDocument::fromJson(helper.readAllStandardOutput()).object();
    }

    QTemporaryDir dir;
    // The exit code of the last finished run, -1 before the first; check it before the next setUp
    // replaces it.
    int exitCode = -1;
};

// Flattens the result for one comparison: {"step":"udev","ok":false} becomes "udev FAILED". A step
// without "ok" counts as failed, as toBool gives false for a missing value.
QStringList stepsOf(const QJsonObject& result)
{
    QStringList steps;
    for (const QJsonValue& step : result.value("steps").toArray()) {
        steps << step["step"].toString() + (step["ok"].toBool() ? "" : " FAILED");
    }
    return steps;
}

} // namespace

// The refused objects differ from an accepted plan in one point each, so a refusal can be traced
// to that point.
void SetupTest::plans_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a plan") << plan("eaton") << true;
    // An empty serial is allowed, as some devices have none; leaving out a key is not.
    QTest::newRow("no serial") << plan("eaton", "") << true;
    QTest::newRow("a path for a name") << plan("../../etc/passwd") << false;
    QTest::newRow("a line break in the name") << plan("ups\n[admin]") << false;
    QTest::newRow("capitals") << plan("Eaton") << false;
    // The serial is written between quotes in ups.conf. A quote would end the value early, and the
    // line break in the next row would add a driver line to the section.
    QTest::newRow("a quote in the serial") << plan("eaton", "AS\"1") << false;
    QTest::newRow("a line break in the serial") << plan("eaton", "AS1\n\tdriver = x") << false;
    QTest::newRow("100 KB name") << plan(QString(100 * 1024, 'a')) << false;
    QByteArray unknown = plan("eaton");
    // Position 1 is just behind the opening brace, so the text stays valid JSON and only the
    // unknown key can be the reason.
    unknown.insert(1, "\"driverPath\":\"/tmp/x\",");
    QTest::newRow("an unknown key") << unknown << false;
    QByteArray missing = plan("eaton");
    // Keys are written in sorted order, so upsName follows share and the comma can go with it,
    // leaving valid JSON.
    missing.replace("\"share\":false,", "");
    QTest::newRow("a key missing") << missing << false;
    QByteArray wrongType = plan("eaton");
    wrongType.replace("\"share\":false", "\"share\":\"no\"");
    QTest::newRow("a switch as text") << wrongType << false;
    QByteArray badId = plan("eaton");
    // "51d;" still has four characters, so a check of the length alone would let it through.
    badId.replace("051d", "51d;");
    QTest::newRow("a malformed id") << badId << false;
    QTest::newRow("not an object") << QByteArray("[1,2]") << false;
}

void SetupTest::plans()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, accepted);
    // The variant holds either the plan or the reason for refusing it, and a refusal without words
    // is a failure too.
    const std::variant<SetupPlan, QString> parsed = SetupPlan::parse(json);
    QCOMPARE(std::holds_alternative<SetupPlan>(parsed), accepted);
    if (!accepted) {
        QVERIFY(!std::get<QString>(parsed).isEmpty());
    }
}

void SetupTest::editsKeepEverythingElse()
{
    using namespace NutConfigEdits;
    SetupPlan eaton = std::get<SetupPlan>(SetupPlan::parse(plan("eaton")));
    // Our section between two of the user's: replaced, and nothing around it moves.
    const QByteArray before = "[garage]\n\tdriver = dummy-ups\n\tport = a.dev\n\n";
    // The comment behind the header, with its apostrophe, must not hide that a new section starts
    // here; otherwise replacing [eaton] would swallow [shed].
    const QByteArray after = "[shed] # the shed's\n\tdriver = dummy-ups\n\tport = b.dev\n";
    const QByteArray upsConf = withUpsSection(before + "[eaton]\n\tdriver = old\n\n" + after, eaton, "usbhid-ups");
    QVERIFY(upsConf.startsWith(before + "[eaton]\n"));
    QVERIFY2(upsConf.endsWith("\tserial = \"AS1234\"\n\n" + after), upsConf.constData());
    QVERIFY(!upsConf.contains("old"));
    // Each edit applied to its own result must change nothing; that is what lets a repeated set-up
    // leave the files as they are.
    QCOMPARE(withUpsSection(upsConf, eaton, "usbhid-ups"), upsConf);

    const QByteArray users = withUsers(otherUsers, "PrimaryPassword123456", "OrvikPassword1234567", false);
    QVERIFY(users.startsWith(otherUsers));
    QCOMPARE(passwordOf(users, orvikUser), QStringLiteral("OrvikPassword1234567"));
    QCOMPARE(passwordOf(users, QStringLiteral("admin")), std::nullopt); // not one the set-up made
    QVERIFY(!users.contains("instcmds"));
    QCOMPARE(withUsers(users, "PrimaryPassword123456", "OrvikPassword1234567", false), users);

    // Only the UPS's own MONITOR line is the set-up's; the flag is added once.
    const QByteArray upsmon =
        withMonitor(otherUpsmon + "MONITOR eaton@127.0.0.1 1 x y primary\n", "eaton", "PrimaryPassword123456", true);
    QCOMPARE(upsmon, otherUpsmon + "MONITOR eaton@localhost 1 orvik-upsmon \"PrimaryPassword123456\" primary\n"
                                   "POWERDOWNFLAG \"/etc/killpower\"\n");
    QCOMPARE(withMonitor(upsmon, "eaton", "PrimaryPassword123456", true), upsmon);

    // The spaces around "=" go because nut.conf is read by shell scripts, where "MODE = none" is
    // no assignment.
    QCOMPARE(withMode("# comment\nMODE = none\nOTHER=1\n", true), QByteArray("# comment\nMODE=netserver\nOTHER=1\n"));
    // Without sharing, the user's LISTEN on all addresses gives way to the two loopback ones, IPv4
    // and IPv6.
    QCOMPARE(withListen("MAXAGE 15\nLISTEN 0.0.0.0 3493\n", false),
             QByteArray("MAXAGE 15\nLISTEN 127.0.0.1 3493\nLISTEN ::1 3493\n"));

    // nut-scanner's driver for this device; a name the set-up would not write is not taken.
    const QByteArray scanned = "[nutdev1]\n\tdriver = \"blazer_usb\"\n\tvendorid = \"051D\"\n\tproductid = \"0002\"\n"
                               "[nutdev2]\n\tdriver = \"../x\"\n\tvendorid = \"0001\"\n\tproductid = \"0001\"\n";
    QCOMPARE(scannedDriver(scanned, eaton), QStringLiteral("blazer_usb"));
    // Now the second section matches by its ids, so the missing result can only come from its
    // driver name, "../x".
    eaton.vendorId = "0001";
    eaton.productId = "0001";
    QCOMPARE(scannedDriver(scanned, eaton), std::nullopt);
}

void SetupTest::setUpRepeatedThenUndone()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    Computer computer;
    const QHash<QString, QByteArray> before = computer.files();
    const QJsonObject result = computer.setUp(plan(upsd.upsName()), upsd.port());
    QVERIFY2(result.value("ok").toBool(), QJsonDocument(result).toJson());
    // The order matters: the backup must exist before anything is written, and the driver must be
    // known because it goes into ups.conf.
    QCOMPARE(stepsOf(result),
             (QStringList{"device", "packages", "backup", "driver", "write", "udev", "restart", "status"}));
    const QHash<QString, QByteArray> files = computer.files();
    QVERIFY(files["ups.conf"].startsWith(otherUpsConf + "[" + upsd.upsName().toUtf8() + "]\n"));
    QVERIFY(files["ups.conf"].contains("driver = \"blazer_usb\""));
    QVERIFY(files["upsd.users"].startsWith(otherUsers));
    QVERIFY(files["upsmon.conf"].startsWith(otherUpsmon));
    // The plan has share false, hence standalone; withMode gives netserver when sharing is on.
    QCOMPARE(files["nut.conf"], QByteArray("MODE=standalone\n"));
    // permissions() also reports what the current user may do, in bits of its own; the mask leaves
    // owner, group and others, and the file must come out as 0640.
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                        QFile::ExeOther;
    QCOMPARE(QFile(computer.root("etc/nut/upsd.users")).permissions() & modeBits,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The password handed back is the orvik user's, and upsd takes it.
    const QString password = result.value("orvikPassword").toString();
    QCOMPARE(NutConfigEdits::passwordOf(files["upsd.users"], "orvik"), password);
    // QFile::copy does not overwrite, so the old file goes first. The restart below makes upsd
    // read the new users.
    QFile::remove(upsd.directory() + "/upsd.users");
    QVERIFY(QFile::copy(computer.root("etc/nut/upsd.users"), upsd.directory() + "/upsd.users"));
    QCOMPARE(QProcess::execute(sourcePath("tools/demo-nut-server"), {"stop-upsd", upsd.directory()}), 0);
    QCOMPARE(QProcess::execute(sourcePath("tools/demo-nut-server"), {"start-upsd", upsd.directory()}), 0);
    QTcpSocket client;
    client.connectToHost(upsd.host(), upsd.port());
    QVERIFY(client.waitForConnected(5000));
    const QByteArray ups = upsd.upsName().toUtf8();
    // The four commands are sent in one go and each is answered by one line. LOGIN needs more than
    // the right password: the user must also have an upsmon role.
    client.write("USERNAME orvik\nPASSWORD " + password.toUtf8() + "\nLOGIN " + ups + "\nGET NUMLOGINS " + ups + "\n");
    QByteArray replies;
    // Replies may arrive in pieces, so each poll adds to what came before until four line ends are
    // there.
    QTRY_VERIFY_WITH_TIMEOUT((replies += client.readAll()).count('\n') >= 4, 5000);
    QCOMPARE(replies, QByteArray("OK\nOK\nOK\nNUMLOGINS " + ups + " 1\n")); // this computer counted
    QVERIFY(readAll(computer.dir.filePath("calls")).contains("systemctl restart nut-driver-enumerator.service"));

    // Again: the same plan finds every file as planned and keeps the passwords.
    const QJsonObject again = computer.setUp(plan(upsd.upsName()), upsd.port());
    QVERIFY(again.value("ok").toBool());
    QCOMPARE(again.value("orvikPassword").toString(), password);
    QCOMPARE(computer.files(), files);

    // Its driver handed the device again, with no file changed; only a UPS of ups.conf.
    const QJsonObject repaired = computer.setUp({}, upsd.port(), {"--repair", upsd.upsName()});
    QVERIFY2(repaired.value("ok").toBool(), QJsonDocument(repaired).toJson());
    // No backup and no write among the steps: a repair only handles the device and the services.
    QCOMPARE(stepsOf(repaired), (QStringList{"ups", "udev", "restart", "status"}));
    QCOMPARE(computer.files(), files);
    QVERIFY(readAll(computer.dir.filePath("calls"))
                .contains("systemctl restart nut-driver-enumerator.service nut-driver@" + upsd.upsName().toUtf8()));
    // "garage2" is a proper name that ups.conf lacks, so a step fails and the exit code is 1;
    // "../ups" is refused as a name, with 2.
    QCOMPARE(stepsOf(computer.setUp({}, upsd.port(), {"--repair", "garage2"})), QStringList{"ups FAILED"});
    QCOMPARE(computer.exitCode, 1);
    computer.setUp({}, upsd.port(), {"--repair", "../ups"});
    QCOMPARE(computer.exitCode, 2);

    // Undone: every file as before the set-up (upsd.conf, which it made, gone again); once only.
    const QJsonObject undone = computer.setUp({}, upsd.port(), {"--undo"});
    QVERIFY2(undone.value("ok").toBool(), QJsonDocument(undone).toJson());
    QCOMPARE(computer.files(), before);
    // NUT's units, which neither ran nor were enabled before, are stopped and disabled again.
    const QByteArray calls = readAll(computer.dir.filePath("calls"));
    const QByteArray units = "nut-driver.target nut-server.service nut-monitor.service\n";
    // Comparing the end of the log fixes the order and shows that nothing ran afterwards.
    // try-restart leaves a unit alone that is not running.
    QVERIFY2(calls.endsWith("systemctl try-restart nut-driver-enumerator.service\nsystemctl stop " + units +
                            "systemctl disable " + units),
             calls.constData());
    QVERIFY(!computer.setUp({}, upsd.port(), {"--undo"}).value("ok").toBool());
    QCOMPARE(computer.exitCode, 1);
}

void SetupTest::failedStepLeavesEveryFileAsItWas_data()
{
    // A step fails in one of two ways: `options` tells the helper to fail there itself, `failing`
    // makes a program it calls exit 1.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("failedStep");
    QTest::newRow("writing") << QStringList{"--fail-at", "write"} << QStringList{} << "write";
    QTest::newRow("udev") << QStringList{} << QStringList{"udevadm"} << "udev";
    QTest::newRow("restart") << QStringList{} << QStringList{"systemctl"} << "restart";
    QTest::newRow("no fresh status") << QStringList{"--fail-at", "status"} << QStringList{} << "status";
}

void SetupTest::failedStepLeavesEveryFileAsItWas()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, failing);
    QFETCH(QString, failedStep);
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    Computer computer(failing);
    const QHash<QString, QByteArray> before = computer.files();
    const QJsonObject result = computer.setUp(plan(upsd.upsName()), upsd.port(), options);
    QCOMPARE(computer.exitCode, 1);
    QVERIFY(!result.value("ok").toBool());
    // The orvik user is gone again with the restored files, so a password for it must not be
    // handed out.
    QVERIFY(!result.contains("orvikPassword"));
    const QStringList steps = stepsOf(result);
    QVERIFY2(steps.contains(failedStep + " FAILED"), qPrintable(steps.join(", ")));
    // Without " FAILED" behind it, this also says that restoring succeeded, even in the rows where
    // udevadm or systemctl fails.
    QCOMPARE(steps.last(), QStringLiteral("restore"));
    QCOMPARE(computer.files(), before);
    // Nothing changed in the end: no backup is left to undo.
    QVERIFY(!result.contains("backup"));
    QVERIFY(!QFileInfo::exists(computer.root("var/backups/orvik-nut-setup")) ||
            QDir(computer.root("var/backups/orvik-nut-setup")).isEmpty());
}

void SetupTest::refusedPlanWritesNothing()
{
    Computer computer;
    const QHash<QString, QByteArray> before = computer.files();
    // Neither run here gets as far as the status step, so no upsd is started and the port is only
    // a filler.
    const QJsonObject result = computer.setUp(plan("eaton\n[admin]"), 9);
    QCOMPARE(computer.exitCode, 2);
    QVERIFY(!result.value("refused").toString().isEmpty());
    QCOMPARE(computer.files(), before);
    QVERIFY(!QFile::exists(computer.dir.filePath("calls")));
    // A device that is not plugged in stops the set-up before anything is written.
    const QJsonObject absent = computer.setUp(plan("eaton", "OTHER"), 9);
    QCOMPARE(computer.exitCode, 1);
    QCOMPARE(stepsOf(absent), QStringList{"device FAILED"});
    QCOMPARE(computer.files(), before);
}
