/*
 * Drives the servers window and its NUT set-up dialog from the first offer to the undo, with each
 * step outside the process replaced by a lambda or a canned coroutine. The replacements reach the
 * window through setNutSetup(), and the outcomes are built by NutSetupRequest::outcomeOf() from an
 * exit code and the helper's JSON, so the reading of that output runs for real. The first test is
 * one long story in which each stage needs the state left by the one before: refused, set up,
 * repaired, undone. The second starts from a UPower record of the same UPS. Both find widgets by
 * object name, then check the records and credentials in the fixture's store and keychain.
 */
#include "NutSetupDialogTest.h"

#include "AsyncTest.h"
#include "model/NUTServer.h"
#include "MonitorFixture.h"
#include "Screenshots.h"
#include "services/RestartSupport.h"
#include "ui/NutSetupDialog.h"
#include "ui/ServersWindow.h"
#include "WidgetLookup.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The helper's answer, with a line of progress first, as pkexec would pass it on.
QCoro::Task<NutSetupRequest::Outcome> answer(NutSetupRequest::Outcome outcome,
                                             std::function<void(const QString&)> progress)
{
    // Reported before the outcome, so the line is already in the dialog's progress box when
    // setUp() finishes; the test later compares the whole text of that box with it.
    progress(QStringLiteral("Setting up NUT..."));
    co_return outcome;
}

// What the diagnosis would find on a computer where NUT runs without the UPS.
QCoro::Task<QString> said(QString upsName)
{
    // Finishes without suspending, which is why the dialog's state label can be compared right
    // after the click that opens it.
    co_return QStringLiteral("NUT runs on this computer but does not serve %1. Setting it up fixes this.").arg(upsName);
}

// What NUT would say of a UPS that can switch its output off and on again.
QCoro::Task<QString> restarts(QString)
{
    // The judging is the real code, fed with one UPS's commands and variables. The 30 given here
    // comes back in the dialog as "on at the earliest 30 s".
    co_return RestartSupport::judge({"shutdown.return", "beeper.toggle"}, {{"ups.delay.start", "30"}}).words;
}

// A task that is finished at once, for the undo and repair hooks, which have no progress to
// report.
QCoro::Task<NutSetupRequest::Outcome> undone(NutSetupRequest::Outcome outcome)
{
    co_return outcome;
}

} // namespace

void NutSetupDialogTest::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the test functions, so nothing below runs
    // without the mocks.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void NutSetupDialogTest::setsUpAndWatchesTheUps()
{
    // Declared before the window and therefore destroyed after it: the window works on the
    // fixture's store, coordinator and keychain.
    MonitorFixture fixture;
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(700, 420);
    window.show();
    // isVisibleTo() asks whether the button itself is hidden, whatever the state of the window.
    // Before setNutSetup() there is no UPS to offer.
    QVERIFY(!child<QPushButton>(&window, "setUpNutButton")->isVisibleTo(&window)); // nothing found yet

    // The dialog is expected to suggest the name eaton-5e for this UPS and to carry its serial
    // into the plan.
    const UsbUps eaton{"1-2", "051d", "0002", "AS1234", "EATON", "Eaton 5E", "usbhid-ups"};
    QList<QByteArray> plans;
    // The set-up hook reads this through a reference at each call, so changing it between two
    // calls of setUp() gives the same dialog a refusal first and a success later.
    NutSetupRequest::Outcome next = NutSetupRequest::outcomeOf(126, {}); // the password dialog dismissed
    bool undoable = false;
    int undos = 0;
    QStringList repaired;
    // The hooks are filled by position: the UPSes found, the set-up, the diagnosis, the restart
    // words, whether an undo is possible, the undo, the repair. A hook moved or left out shifts
    // those after it.
    window.setNutSetup({[&] { return QList<UsbUps>{eaton}; },
                        [&](QByteArray plan, std::function<void(const QString&)> progress) {
                            // Kept as the bytes the helper would receive, so the test checks the
                            // JSON itself and not what the dialog shows.
                            plans << plan;
                            return answer(next, std::move(progress));
                        },
                        [](UsbUps, QString name) { return said(name); }, &restarts, [&] { return undoable; },
                        [&] {
                            ++undos;
                            // The third argument tells outcomeOf() which request was answered; the
                            // undo and the repair are expected to word their success differently.
                            return undone(
                                NutSetupRequest::outcomeOf(0, R"({"ok":true,"steps":[{"step":"restore","ok":true}]})",
                                                           NutSetupRequest::Request::undo));
                        },
                        [&](QString upsName) {
                            repaired << upsName;
                            return undone(NutSetupRequest::outcomeOf(
                                0, R"({"ok":true,"upsName":"eaton-5e","steps":[{"step":"status","ok":true}]})",
                                NutSetupRequest::Request::repair));
                        }});
    // The first start offers it beside the other ways to add a UPS.
    QTRY_VERIFY(child<QPushButton>(&window, "emptySetUpNutButton")->isVisible());
    // Hidden before the hooks were set, this second button must now appear along with the one for
    // the empty window.
    QVERIFY(child<QPushButton>(&window, "setUpNutButton")->isVisibleTo(&window));
    QVERIFY(saveScreenshot(&window, "servers-window-usb-ups-for-nut"));

    child<QPushButton>(&window, "emptySetUpNutButton")->click();
    NutSetupDialog* dialog = window.nutSetupDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(child<QLineEdit>(dialog, "nutSetupName")->text(), "eaton-5e");
    QCOMPARE(child<QLabel>(dialog, "nutSetupState")->text(),
             "On this computer: NUT runs on this computer but does not serve eaton-5e. Setting it up fixes this.");
    // Ticked once, before the refused attempt. The second attempt still answers for it, so the
    // choice has to survive the refusal.
    child<QCheckBox>(dialog, "nutSetupRestart")->setChecked(true);
    QVERIFY(saveScreenshot(dialog, "nut-setup-dialog"));

    // Called directly and not through the button, so that the test holds the task and knows when
    // it has finished.
    QVERIFY(awaitTask(dialog->setUp()).finished);
    QVERIFY(child<QLabel>(dialog, "nutSetupResult")->text().contains("the administrator's password was not given"));
    QVERIFY(child<QPushButton>(dialog, "nutSetupButton")->isEnabled()); // may try again
    // A refused set-up must not leave a record of a server that nobody set up.
    QVERIFY(fixture.store->mainContext().fetch<NUTServer>().isEmpty());
    QVERIFY(saveScreenshot(dialog, "nut-setup-dismissed"));
    // value(0) gives an empty array if the hook was never called; the object is then empty and the
    // comparisons fail without an index out of range.
    const QJsonObject plan = QJsonDocument::fromJson(plans.value(0)).object();
    QCOMPARE(plan.value("upsName").toString(), "eaton-5e");
    QCOMPARE(plan.value("serial").toString(), "AS1234");
    QCOMPARE(plan.value("restartAfterOutage").toBool(), true);
    // The test never touches this choice, so it is on by default.
    QCOMPARE(plan.value("orvikControls").toBool(), true);

    // The same dialog is used again, now with a success. The user name and password in this answer
    // must turn up in the keychain further down.
    next = NutSetupRequest::outcomeOf(
        0, R"({"ok":true,"upsName":"eaton-5e","orvikUser":"orvik","orvikPassword":"Kp3vX9mQ2wR7tY4uZ8nB6cD5",)"
           R"("steps":[{"step":"status","ok":true,"detail":"VAR eaton-5e ups.status \"OL\""}]})");
    QVERIFY(awaitTask(dialog->setUp()).finished);
    QVERIFY(child<QLabel>(dialog, "nutSetupResult")->text().startsWith("✓ Served by NUT on this computer."));
    // Two attempts have each reported this line, yet it stands here once: the text of an earlier
    // attempt does not pile up.
    QCOMPARE(child<QPlainTextEdit>(dialog, "nutSetupProgress")->toPlainText(), "Setting up NUT...");
    // Asked to start again after an outage: what the UPS can do, and what the firmware must say.
    const QString restartWords = child<QLabel>(dialog, "nutSetupRestartSupport")->text();
    QVERIFY2(restartWords.contains("on again when the power returns (on at the earliest 30 s") &&
                 restartWords.contains("Restore on AC power loss"),
             qPrintable(restartWords));
    QVERIFY(saveScreenshot(dialog, "nut-setup-done"));
    // Watched on localhost as the orvik user, whose password is in the keyring and nowhere else.
    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    // The record belongs to the store and is gone after the undo at the end, so this pointer is
    // not used past that point.
    const NUTServer* record = fixture.store->mainContext().fetch<NUTServer>().first();
    // The helper's answer names neither host nor port; both are filled in for a NUT server on this
    // computer.
    QCOMPARE(record->host(), "localhost");
    QCOMPARE(record->port(), 3493);
    QCOMPARE(record->upsName(), "eaton-5e");
    QVERIFY(record->powersThisComputer());
    QCOMPARE(record->password(), std::nullopt);
    // The record holds no password, only the account name under which the keychain finds it.
    const auto credentials = fixture.keychain.retrieveCredentials(record->keyringAccount());
    QVERIFY(credentials);
    QCOMPARE(credentials->username, "orvik");
    QCOMPARE(credentials->password, "Kp3vX9mQ2wR7tY4uZ8nB6cD5");

    // Nothing answers on this computer's port: the row offers to start NUT's driver again.
    dialog->close();
    QPushButton* repair = nullptr;
    // The macro evaluates its expression again and again, so the search is repeated until the row
    // has its button, and the assignment keeps the pointer. The longer limit leaves time for the
    // failed connection to show.
    QTRY_VERIFY_WITH_TIMEOUT((repair = window.findChild<QPushButton*>("repairNutButton")), 15000);
    QVERIFY(saveScreenshot(&window, "servers-window-nut-driver-to-restart"));
    repair->click();
    QTRY_VERIFY(window.findChild<QMessageBox*>("repairNutAnswer"));
    // One entry proves a single call, made with the record's UPS name.
    QCOMPARE(repaired, QStringList{"eaton-5e"});
    QVERIFY(window.findChild<QMessageBox*>("repairNutAnswer")->informativeText().contains("was restarted"));
    window.findChild<QMessageBox*>("repairNutAnswer")->close();

    // Undone from the record's row: asked first (Cancel the default), then the files go back and
    // the record goes with them.
    undoable = true;
    // Setting the same hooks again makes the window ask anew whether an undo is possible. The hook
    // refers to the local variable, so it now answers true.
    window.setNutSetup(window.nutSetupHooks());
    QPushButton* undo = nullptr;
    QTRY_VERIFY((undo = window.findChild<QPushButton*>("removeNutSetupButton")));
    QVERIFY(saveScreenshot(&window, "servers-window-nut-setup-to-remove"));
    undo->click();
    auto* question = window.findChild<QMessageBox*>("removeNutSetupQuestion");
    QVERIFY(question && question->isVisible());
    QCOMPARE(question->defaultButton()->text(), "Cancel");
    // Ticked without the test's doing, which is why confirming also removes the record.
    QVERIFY(child<QCheckBox>(question, "removeNutSetupRecord")->isChecked());
    QVERIFY(saveScreenshot(question, "servers-window-remove-nut-setup-question"));
    child<QPushButton>(question, "confirmRemoveNutSetupButton")->click();
    QTRY_VERIFY(window.findChild<QMessageBox*>("removeNutSetupAnswer"));
    QCOMPARE(undos, 1);
    // From here on this name hides the answer() coroutine above.
    auto* answer = window.findChild<QMessageBox*>("removeNutSetupAnswer");
    QVERIFY(answer->informativeText().startsWith("NUT's files are as they were before Orvik's last set-up"));
    QVERIFY(saveScreenshot(answer, "servers-window-nut-setup-removed"));
    // Waited for, since the record may go only after the message has appeared.
    QTRY_VERIFY(fixture.store->mainContext().fetch<NUTServer>().isEmpty());
}

// The UPS was watched through UPower: that record (its rules and history) now reads it from NUT.
void NutSetupDialogTest::upowerRecordOfTheUpsMovesToNut()
{
    MonitorFixture fixture;
    // The serial links this record to the USB UPS below; it equals that of eaton and differs from
    // that of the other one.
    NUTServer* record = NUTServer::forUPowerDevice("Desk UPS", "ups_hiddev0", "AS1234");
    fixture.store->mainContext().insert(record);
    fixture.store->mainContext().save();
    // Taken before the set-up, to tell a record that was moved from a new one with the same
    // contents.
    const QUuid id = record->id();
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(700, 420);
    window.show();
    // Listed first on purpose: a dialog that simply took the first UPS would suggest a name for
    // this one, and the comparison with eaton-5e would fail.
    const UsbUps other{"1-1", "0764", "0501", "CPS9", "CPS", "CP1500", "usbhid-ups"};
    const UsbUps eaton{"1-2", "051d", "0002", "AS1234", "EATON", "Eaton 5E", "usbhid-ups"};
    // Neither a user name nor steps in this answer: "ok" is enough for success, and the password
    // is still stored.
    const NutSetupRequest::Outcome done =
        NutSetupRequest::outcomeOf(0, R"({"ok":true,"upsName":"eaton-5e","orvikPassword":"Kp3vX9mQ2wR7tY4uZ8nB6cD5"})");
    // The five empty hooks must do no harm: the window and the dialog have to work with only a
    // list of UPSes and a set-up.
    window.setNutSetup(
        {[&] {
             return QList<UsbUps>{other, eaton};
         },
         [&](QByteArray, std::function<void(const QString&)> progress) { return answer(done, std::move(progress)); },
         {},
         {},
         {},
         {},
         {}}); // nothing diagnosed, undone or restarted
    // The UPower record's row offers it for its own UPS, which the dialog then shows first.
    QPushButton* offer = nullptr;
    QTRY_VERIFY((offer = window.findChild<QPushButton*>("rowSetUpNutButton")));
    QVERIFY(saveScreenshot(&window, "servers-window-upower-record-offers-nut"));
    offer->click();
    NutSetupDialog* dialog = window.nutSetupDialog();
    QVERIFY(dialog);
    QCOMPARE(child<QLineEdit>(dialog, "nutSetupName")->text(), "eaton-5e");
    QVERIFY(awaitTask(dialog->setUp()).finished);
    const QList<NUTServer*> records = fixture.store->mainContext().fetch<NUTServer>();
    // Still one record with the old id, so the set-up changed the UPower record in place and added
    // none beside it.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first()->id(), id);
    QVERIFY(!records.first()->isUPower());
    QCOMPARE(records.first()->host(), "localhost");
    QCOMPARE(records.first()->upsName(), "eaton-5e");
    QCOMPARE(fixture.keychain.retrieveCredentials(records.first()->keyringAccount())->password,
             "Kp3vX9mQ2wR7tY4uZ8nB6cD5");
}
