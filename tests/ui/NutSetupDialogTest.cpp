#include "NutSetupDialogTest.h"

#include "AsyncTest.h"
#include "model/NUTServer.h"
#include "MonitorFixture.h"
#include "Screenshots.h"
#include "ui/NutSetupDialog.h"
#include "ui/ServersWindow.h"
#include "WidgetLookup.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The helper's answer, with a line of progress first, as pkexec would pass it on.
QCoro::Task<NutSetupRequest::Outcome> answer(NutSetupRequest::Outcome outcome,
                                             std::function<void(const QString&)> progress)
{
    progress(QStringLiteral("Setting up NUT..."));
    co_return outcome;
}

// What the diagnosis would find on a computer where NUT runs without the UPS.
QCoro::Task<QString> said(QString upsName)
{
    co_return QStringLiteral("NUT runs on this computer but does not serve %1. Setting it up fixes this.").arg(upsName);
}

} // namespace

void NutSetupDialogTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void NutSetupDialogTest::setsUpAndWatchesTheUps()
{
    MonitorFixture fixture;
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(700, 420);
    window.show();
    QVERIFY(!child<QPushButton>(&window, "setUpNutButton")->isVisibleTo(&window)); // nothing found yet

    const UsbUps eaton{"1-2", "051d", "0002", "AS1234", "EATON", "Eaton 5E", "usbhid-ups"};
    QList<QByteArray> plans;
    NutSetupRequest::Outcome next = NutSetupRequest::outcomeOf(126, {}); // the password dialog dismissed
    window.setNutSetup({[&] { return QList<UsbUps>{eaton}; },
                        [&](QByteArray plan, std::function<void(const QString&)> progress) {
                            plans << plan;
                            return answer(next, std::move(progress));
                        },
                        [](UsbUps, QString name) { return said(name); }});
    // The first start offers it beside the other ways to add a UPS.
    QTRY_VERIFY(child<QPushButton>(&window, "emptySetUpNutButton")->isVisible());
    QVERIFY(child<QPushButton>(&window, "setUpNutButton")->isVisibleTo(&window));
    QVERIFY(saveScreenshot(&window, "servers-window-usb-ups-for-nut"));

    child<QPushButton>(&window, "emptySetUpNutButton")->click();
    NutSetupDialog* dialog = window.nutSetupDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(child<QLineEdit>(dialog, "nutSetupName")->text(), "eaton-5e");
    QCOMPARE(child<QLabel>(dialog, "nutSetupState")->text(),
             "On this computer: NUT runs on this computer but does not serve eaton-5e. Setting it up fixes this.");
    child<QCheckBox>(dialog, "nutSetupRestart")->setChecked(true);
    QVERIFY(saveScreenshot(dialog, "nut-setup-dialog"));

    QVERIFY(awaitTask(dialog->setUp()).finished);
    QVERIFY(child<QLabel>(dialog, "nutSetupResult")->text().contains("the administrator's password was not given"));
    QVERIFY(child<QPushButton>(dialog, "nutSetupButton")->isEnabled()); // may try again
    QVERIFY(fixture.store->mainContext().fetch<NUTServer>().isEmpty());
    QVERIFY(saveScreenshot(dialog, "nut-setup-dismissed"));
    const QJsonObject plan = QJsonDocument::fromJson(plans.value(0)).object();
    QCOMPARE(plan.value("upsName").toString(), "eaton-5e");
    QCOMPARE(plan.value("serial").toString(), "AS1234");
    QCOMPARE(plan.value("restartAfterOutage").toBool(), true);
    QCOMPARE(plan.value("orvikControls").toBool(), true);

    next = NutSetupRequest::outcomeOf(
        0, R"({"ok":true,"upsName":"eaton-5e","orvikUser":"orvik","orvikPassword":"Kp3vX9mQ2wR7tY4uZ8nB6cD5",)"
           R"("steps":[{"step":"status","ok":true,"detail":"VAR eaton-5e ups.status \"OL\""}]})");
    QVERIFY(awaitTask(dialog->setUp()).finished);
    QVERIFY(child<QLabel>(dialog, "nutSetupResult")->text().startsWith("✓ Served by NUT on this computer."));
    QCOMPARE(child<QPlainTextEdit>(dialog, "nutSetupProgress")->toPlainText(), "Setting up NUT...");
    QVERIFY(saveScreenshot(dialog, "nut-setup-done"));
    // Watched on localhost as the orvik user, whose password is in the keyring and nowhere else.
    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    const NUTServer* record = fixture.store->mainContext().fetch<NUTServer>().first();
    QCOMPARE(record->host(), "localhost");
    QCOMPARE(record->port(), 3493);
    QCOMPARE(record->upsName(), "eaton-5e");
    QVERIFY(record->powersThisComputer());
    QCOMPARE(record->password(), std::nullopt);
    const auto credentials = fixture.keychain.retrieveCredentials(record->keyringAccount());
    QVERIFY(credentials);
    QCOMPARE(credentials->username, "orvik");
    QCOMPARE(credentials->password, "Kp3vX9mQ2wR7tY4uZ8nB6cD5");
}

// The UPS was watched through UPower: that record (its rules and history) now reads it from NUT.
void NutSetupDialogTest::upowerRecordOfTheUpsMovesToNut()
{
    MonitorFixture fixture;
    NUTServer* record = NUTServer::forUPowerDevice("Desk UPS", "ups_hiddev0", "AS1234");
    fixture.store->mainContext().insert(record);
    fixture.store->mainContext().save();
    const QUuid id = record->id();
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    const UsbUps eaton{"1-2", "051d", "0002", "AS1234", "EATON", "Eaton 5E", "usbhid-ups"};
    const NutSetupRequest::Outcome done =
        NutSetupRequest::outcomeOf(0, R"({"ok":true,"upsName":"eaton-5e","orvikPassword":"Kp3vX9mQ2wR7tY4uZ8nB6cD5"})");
    window.setNutSetup(
        {[&] { return QList<UsbUps>{eaton}; },
         [&](QByteArray, std::function<void(const QString&)> progress) { return answer(done, std::move(progress)); },
         {}}); // nothing diagnosed
    NutSetupDialog* dialog = window.openNutSetup();
    QVERIFY(dialog);
    QVERIFY(awaitTask(dialog->setUp()).finished);
    const QList<NUTServer*> records = fixture.store->mainContext().fetch<NUTServer>();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first()->id(), id);
    QVERIFY(!records.first()->isUPower());
    QCOMPARE(records.first()->host(), "localhost");
    QCOMPARE(records.first()->upsName(), "eaton-5e");
    QCOMPARE(fixture.keychain.retrieveCredentials(records.first()->keyringAccount())->password,
             "Kp3vX9mQ2wR7tY4uZ8nB6cD5");
}
