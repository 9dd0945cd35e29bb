#include "NutSetupRequestTest.h"

#include "AsyncTest.h"
#include "ClosedPort.h"
#include "services/LocalNutDiagnosis.h"
#include "services/NutSetupRequest.h"
#include "services/RestartSupport.h"
#include "services/UsbUpsDetection.h"
#include "TestPaths.h"
#include "UpsdFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString& path, const QByteArray& content, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    if (executable) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void plugIn(const QTemporaryDir& sysfs, const QString& device, const QByteArray& vendor, const QByteArray& product,
            const QByteArray& serial, const QByteArray& productName)
{
    const QString dir = sysfs.filePath("bus/usb/devices/" + device + "/");
    writeFile(dir + "idVendor", vendor + "\n");
    writeFile(dir + "idProduct", product + "\n");
    writeFile(dir + "serial", serial + "\n");
    writeFile(dir + "manufacturer", "EATON\n");
    writeFile(dir + "product", productName + "\n");
    writeFile(dir + "busnum", "1\n");
    writeFile(dir + "devnum", "7\n");
}

} // namespace

void NutSetupRequestTest::findsUsbUpsesNutServes()
{
    QTemporaryDir sysfs;
    plugIn(sysfs, "1-2", "051d", "0002", "AS1234", "Eaton 5E");
    plugIn(sysfs, "1-3", "046d", "c52b", "", "Unifying Receiver"); // a keyboard's receiver
    const QString rules = sysfs.filePath("62-nut-usbups.rules");
    writeFile(rules, "# APC\n#  Back-UPS  - usbhid-ups\nATTR{idVendor}==\"051D\", ATTR{idProduct}==\"0002\", "
                     "MODE=\"664\", GROUP=\"nut\"\n");
    const QList<UsbUps> found = UsbUpsDetection::detect(sysfs.path(), rules);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].device, QStringLiteral("1-2"));
    QCOMPARE(found[0].serial, QStringLiteral("AS1234"));
    QCOMPARE(found[0].driverHint, QStringLiteral("usbhid-ups"));
    QCOMPARE(found[0].bus, 1);
    QCOMPARE(found[0].address, 7);
    QCOMPARE(found[0].description(), QStringLiteral("EATON Eaton 5E (051d:0002, serial AS1234)"));
    // Without NUT's rules nothing is claimed; with the installed ones, a common UPS is known.
    QVERIFY(UsbUpsDetection::detect(sysfs.path(), sysfs.filePath("none")).isEmpty());
    QFile installed(UsbUpsDetection::nutRulesFile);
    QVERIFY2(installed.open(QIODevice::ReadOnly), "NUT's udev rules (nut-server) are not installed");
    QCOMPARE(UsbUpsDetection::nutUsbIds(installed.readAll()).value("051d:0002"), QStringLiteral("usbhid-ups"));
}

void NutSetupRequestTest::planAndNames_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plannedSerial");
    QTest::newRow("plain") << "Eaton 5E"
                           << "AS1234"
                           << "eaton-5e"
                           << "AS1234";
    QTest::newRow("odd characters") << "  Back-UPS ES 700 (FW:871.O2)"
                                    << "3B1#\"x"
                                    << "back-ups-es-700-fw-871-o2"
                                    << "";
    QTest::newRow("no product") << ""
                                << ""
                                << "eaton"
                                << "";
}

void NutSetupRequestTest::planAndNames()
{
    QFETCH(QString, product);
    QFETCH(QString, serial);
    QFETCH(QString, name);
    QFETCH(QString, plannedSerial);
    UsbUps ups{"1-2", "051d", "0002", serial, "Eaton", product, "usbhid-ups"};
    QCOMPARE(NutSetupRequest::suggestedName(ups), name);
    const QJsonObject plan = QJsonDocument::fromJson(NutSetupRequest::plan(ups, {name, false, true, false})).object();
    QCOMPARE(plan.value("serial").toString(), plannedSerial);
    QCOMPARE(plan.value("upsName").toString(), name);
    QCOMPARE(plan.value("orvikControls").toBool(), true);
    QCOMPARE(plan.size(), 7);
}

void NutSetupRequestTest::answersInWords_data()
{
    using NutSetupRequest::Request;
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("request");
    QTest::newRow("set up") << QByteArray(R"({"ok":true,"upsName":"eaton","orvikPassword":"pw123","steps":[]})") << 0
                            << true << "NUT now serves eaton on this computer." << int(Request::setUp);
    QTest::newRow("dismissed") << QByteArray() << 126 << false << "the administrator's password was not given"
                               << int(Request::setUp);
    QTest::newRow("not authorised") << QByteArray() << 127 << false << "not authorised" << int(Request::setUp);
    QTest::newRow("a step failed")
        << QByteArray(R"({"ok":false,"upsName":"eaton","steps":[{"step":"device","ok":true,"detail":""},)"
                      R"({"step":"restart","ok":false,"detail":"unit not found"},{"step":"restore","ok":true}]})")
        << 1 << false << "failed at \"restart\": unit not found NUT's files are as they were before."
        << int(Request::setUp);
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"refused":"The UPS name must be 1 to 32"})") << 2 << false
                             << "refused the request: The UPS name must be 1 to 32" << int(Request::setUp);
    QTest::newRow("no answer") << QByteArray("Segmentation fault") << 139 << false << "without saying what it did"
                               << int(Request::setUp);
    // Undoing it: the helper's --undo.
    QTest::newRow("undone") << QByteArray(
                                   R"({"ok":true,"steps":[{"step":"backup","ok":true},{"step":"restore","ok":true}]})")
                            << 0 << true << "NUT's files are as they were before Orvik's last set-up"
                            << int(Request::undo);
    QTest::newRow("nothing to undo")
        << QByteArray(R"({"ok":false,"steps":[{"step":"backup","ok":false,"detail":"there is no set-up to undo"}]})")
        << 1 << false << "Removing the NUT set-up failed at \"backup\": there is no set-up to undo"
        << int(Request::undo);
    QTest::newRow("driver restarted")
        << QByteArray(R"({"ok":true,"upsName":"eaton","steps":[{"step":"ups","ok":true},{"step":"status","ok":true}]})")
        << 0 << true << "NUT's driver of eaton was restarted" << int(Request::repair);
    QTest::newRow("driver still stale")
        << QByteArray(
               R"({"ok":false,"upsName":"eaton","steps":[{"step":"status","ok":false,"detail":"ERR DATA-STALE"}]})")
        << 1 << false << "Restarting NUT's driver failed at \"status\": ERR DATA-STALE" << int(Request::repair);
    QTest::newRow("undo dismissed") << QByteArray() << 126 << false << "Removing the NUT set-up was cancelled"
                                    << int(Request::undo);
}

void NutSetupRequestTest::answersInWords()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(int, request);
    using NutSetupRequest::Request;
    // A stand-in for pkexec: it takes the plan, answers as pkexec or the helper would, and says
    // one line of progress.
    QTemporaryDir dir;
    QFile answer(dir.filePath("answer"));
    QVERIFY(answer.open(QIODevice::WriteOnly));
    answer.write(output);
    answer.close();
    const QString pkexec = dir.filePath("pkexec");
    writeFile(pkexec,
              "#!/bin/sh\ncat > '" + dir.filePath("plan").toUtf8() + "'\necho \"$1\" >&2\ncat '" +
                  answer.fileName().toUtf8() + "'\nexit " + QByteArray::number(exitCode) + "\n",
              true);
    QStringList progress;
    const bool setUp = request == int(Request::setUp);
    const QByteArray plan = setUp ? QByteArray(R"({"upsName":"eaton"})") : QByteArray();
    const QString helper = QStringLiteral("/usr/libexec/orvik/orvik-nut-setup");
    const auto said = [&progress](const QString& line) { progress << line; };
    const auto outcome =
        awaitTask(request == int(Request::undo)     ? NutSetupRequest::undo(pkexec, helper, said)
                  : request == int(Request::repair) ? NutSetupRequest::repair(pkexec, helper, "eaton", said)
                                                    : NutSetupRequest::run(pkexec, helper, plan, said),
                  20000);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.value->ok, ok);
    QVERIFY2(outcome.value->message.contains(message), qPrintable(outcome.value->message));
    QCOMPARE(outcome.value->orvikPassword, ok && setUp ? QStringLiteral("pw123") : QString());
    QCOMPARE(progress, QStringList{"/usr/libexec/orvik/orvik-nut-setup"});
    QFile sent(dir.filePath("plan"));
    QVERIFY(sent.open(QIODevice::ReadOnly));
    QCOMPARE(sent.readAll(), plan);
}

void NutSetupRequestTest::diagnosesNutOnThisComputer()
{
    using LocalNutDiagnosis::State;
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    const auto stateOf = [&](quint16 port, const QString& ups) {
        const auto finding = awaitTask(LocalNutDiagnosis::ask(upsd.host(), port, ups), 15000);
        return finding.value ? finding.value->state : State::otherAnswer;
    };
    QCOMPARE(stateOf(upsd.port(), upsd.upsName()), State::serving);
    QCOMPARE(stateOf(upsd.port(), "other"), State::unknownUps);
    const ClosedPort closed;
    QCOMPARE(stateOf(closed.port(), upsd.upsName()), State::noServer);
    QCOMPARE(QProcess::execute(sourcePath("tools/demo-nut-server"), {"stop-driver", upsd.directory()}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(upsd.port(), upsd.upsName()), State::driverNotConnected, 10000);
    QVERIFY(LocalNutDiagnosis::findingFor(QByteArray("ERR DATA-STALE"), "eaton").words.contains("stale"));

    // The device node's group: NUT's rule gives it to nut; one still in another group is said.
    QTemporaryDir tree;
    UsbUps ups{"1-2", "051d", "0002", "", "", "", ""};
    QVERIFY(!LocalNutDiagnosis::devicePermissionProblem(ups, tree.path())); // where it is, unknown
    ups.bus = 1;
    ups.address = 7;
    writeFile(tree.filePath("bus/usb/001/007"), "");
    const std::optional<QString> problem = LocalNutDiagnosis::devicePermissionProblem(ups, tree.path());
    QVERIFY(problem);
    QVERIFY2(problem->contains("/bus/usb/001/007 belongs to the group") && problem->contains("not nut"),
             qPrintable(*problem));
}

void NutSetupRequestTest::restartSupport_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("ability");
    QTest::addColumn<QString>("words");
    using RestartSupport::Ability;
    QTest::newRow("off and on again") << QStringList{"beeper.toggle", "shutdown.return", "load.off.delay"}
                                      << int(Ability::offAndOn)
                                      << "off 20 s after the shutdown, on at the earliest 30 s";
    QTest::newRow("off only") << QStringList{"load.off.delay", "load.on.delay"} << int(Ability::offOnly)
                              << "reports no command to switch it on again";
    QTest::newRow("neither") << QStringList{"shutdown.stayoff", "test.battery.start.quick"} << int(Ability::none)
                             << "no command to switch its output off";
}

void NutSetupRequestTest::restartSupport()
{
    QFETCH(QStringList, commands);
    QFETCH(int, ability);
    QFETCH(QString, words);
    const RestartSupport::Verdict verdict =
        RestartSupport::judge(commands, {{"ups.delay.shutdown", "20"}, {"ups.delay.start", "30"}});
    QCOMPARE(int(verdict.ability), ability);
    QVERIFY2(verdict.words.contains(words), qPrintable(verdict.words));
    QVERIFY(verdict.words.contains("\"Restore on AC power loss\""));
}

void NutSetupRequestTest::asksNutWhatTheUpsSupports()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    // dummy-ups lists no command to switch its output off.
    const auto verdict = awaitTask(RestartSupport::ask(upsd.host(), upsd.port(), upsd.upsName()), 10000);
    QCOMPARE(int(verdict.value->ability), int(RestartSupport::Ability::none));
    const auto unknown = awaitTask(RestartSupport::ask(upsd.host(), upsd.port(), "other"), 10000);
    QCOMPARE(int(unknown.value->ability), int(RestartSupport::Ability::notAsked));
    QVERIFY2(unknown.value->words.contains("ERR UNKNOWN-UPS"), qPrintable(unknown.value->words));
    const ClosedPort closed;
    const auto none = awaitTask(RestartSupport::ask(upsd.host(), closed.port(), upsd.upsName()), 10000);
    QCOMPARE(int(none.value->ability), int(RestartSupport::Ability::notAsked));
}
