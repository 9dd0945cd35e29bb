/*
 * Drives the servers window, the server editor and the dialog for the UPS of this computer as a
 * user would: it finds widgets by object name, clicks and types, then compares texts, stored
 * records and keyring items. Each test after initTestCase() builds its own MonitorFixture, whose
 * store, coordinator and keychain the windows share. The NUT side is either a scripted server with
 * fixed answers or an upsd started for the test. Results that arrive through the event loop are
 * waited for with the QTRY macros, and plain comparisons mark what must hold at once. The keyring
 * test ends the Secret Service process and does not start it again, so tests that store
 * credentials have to run before it.
 */
#include "ServersWindowTest.h"

#include "AsyncTest.h"
#include "model/ShutdownRule.h"
#include "monitor/HistoryRecorder.h"
#include "MonitorFixture.h"
#include "Screenshots.h"
#include "ScriptedNutServer.h"
#include "ui/HistoryWindow.h"
#include "ui/ServerEditor.h"
#include "ui/ServersWindow.h"
#include "ui/StatusWindow.h"
#include "UPowerMock.h"
#include "UpsdFixture.h"
#include "WidgetLookup.h"

#include <csignal>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A server offering two UPSes, one with a description that needs escaping.
struct TwoUpsServer
{
    // The handler gets one protocol line at a time and keeps no state, so repeated connection
    // tests on the same server get the same answers.
    TwoUpsServer()
    {
        server.respond([](QTcpSocket* peer, const QByteArray& line) {
            if (line == "LIST UPS") {
                // rack comes before office here, while the picker is expected to show office
                // first, so the editor's own order is tested too. In the C++ literal, \\\" puts a
                // backslash and a quote on the wire, and the three hex bytes are ⚡ in UTF-8: the
                // description must come out as: Rack "B" ⚡.
                peer->write("BEGIN LIST UPS\nUPS rack \"Rack \\\"B\\\" \xe2\x9a\xa1\"\nUPS office \"Office UPS\"\n"
                            "END LIST UPS\n");
            } else if (line == "STARTTLS") {
                peer->write("ERR FEATURE-NOT-CONFIGURED\n"); // as upsd without a certificate
            } else {
                // Lines such as USERNAME, PASSWORD and LOGIN end up here, so a login with whatever
                // name and password succeeds. Tests that need a refused login use UpsdFixture
                // instead.
                peer->write("OK\n");
            }
        });
    }
    ScriptedNutServer server;
};

// The fields of a server that is only watched: a UPS that powers this computer needs a login.
void fill(ServerEditor* editor, const QString& name, const QString& host, const QString& port)
{
    // A new editor starts with this box checked. Tests that want the login check it again after
    // fill(), so a call to fill() later in a test would undo that choice.
    child<QCheckBox>(editor, "powersThisComputer")->setChecked(false);
    child<QLineEdit>(editor, "nameField")->setText(name);
    child<QLineEdit>(editor, "hostField")->setText(host);
    child<QLineEdit>(editor, "portField")->setText(port);
}

// Clicks Test Connection and returns what the test says (or "still testing" after 10 s).
QString runTest(ServerEditor* editor)
{
    // The loop below counts on isLoading() being true as soon as click() returns; otherwise the
    // label would be read before the test had begun. Input that is refused at once, such as a
    // malformed port, skips the loop and its message is returned directly.
    child<QPushButton>(editor, "testConnectionButton")->click();
    QDeadlineTimer deadline(10000);
    while (editor->isLoading() && !deadline.hasExpired()) {
        // qWait() runs the event loop, without which the sockets and timers of the connection test
        // would make no progress.
        QTest::qWait(20);
    }
    // A timeout is returned as text because the QVERIFY and QCOMPARE macros return without a value
    // and so cannot be used in a function that returns a string. The caller's comparison then
    // fails and shows "still testing".
    return editor->isLoading() ? QStringLiteral("still testing") : child<QLabel>(editor, "testResult")->text();
}

// The page on top of the stack tells how far the choice of a UPS has got: "discoveryRequired"
// before a first test, "pickerState" once a test has found devices, "currentDevice" for an
// existing record whose UPS is kept.
QString deviceState(const ServerEditor* editor)
{
    return child<QStackedWidget>(editor, "deviceStates")->currentWidget()->objectName();
}

// Collects the text of each label with this object name, one per row that has it, in the order of
// the widget tree. Comparisons with several entries therefore check the order of the rows as well.
// Hidden labels count too, and no match gives an empty list, which is how tests show that a badge
// or problem is absent.
QStringList rowTexts(const QWidget* window, const char* name)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>(QString::fromLatin1(name))) {
        texts << label->text();
    }
    return texts;
}

// Expected when the editor has no user name. The results are compared as whole strings, so a
// change of wording in the editor has to be made here too.
const QString notLoggedIn = QStringLiteral(
    "Not logged in: Orvik can watch the UPS, but its server will not wait for this computer before cutting the power.");
// The last line of a result when TLS was asked for and the server had none. A record with TLS off
// gets no such line.
const QString notEncrypted = QStringLiteral("Not encrypted: the server offers no TLS");

// Expected after a LOGIN the server accepted. The text promises only what the login proves, since
// the rights to change settings or run commands are not tried by the test.
QString loggedInAs(const QString& user)
{
    return QStringLiteral("Logged in as \"%1\": the server counts this computer among those the UPS powers. Whether "
                          "the user may change settings or run commands shows when one is tried.")
        .arg(user);
}

} // namespace

// Qt Test runs this before the other tests and skips them all when it fails. Without the wrapper
// script there would be no KEYRING_PID for the keyring test, and the tests would meet whatever
// services the session has.
void ServersWindowTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

// Monitoring is not started here: the empty state and the defaults of a new editor must be there
// without it.
void ServersWindowTest::emptyWindowAndANewEditor()
{
    MonitorFixture fixture;
    // The one coordinator fills two parameters of the window. The window is declared after the
    // fixture, so it is destroyed first, while the store, coordinator and keychain it was given
    // still exist. The other tests keep the same order.
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 400);
    window.show();
    QCOMPARE(rowTexts(&window, "emptyTitle"), QStringList{"No Servers"});
    QCOMPARE(rowTexts(&window, "emptyText"),
             QStringList{"Add a NUT server, or the UPS plugged into this computer, to start monitoring your UPS"});
    QVERIFY(saveScreenshot(&window, "servers-window-empty"));

    child<QPushButton>(&window, "emptyAddServerButton")->click();
    ServerEditor* editor = window.editor();
    // The pointer is tested first, so a click that opens nothing fails the test here instead of
    // crashing it on the next line.
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->windowTitle(), "Add Server");
    QCOMPARE(child<QLineEdit>(editor, "portField")->text(), "3493");
    QVERIFY(child<QCheckBox>(editor, "enableMonitoring")->isChecked());
    QVERIFY(child<QCheckBox>(editor, "powersThisComputer")->isChecked()); // a new server: most often yes
    // No connection test has run, so there is no list of UPSes to choose from. Together with the
    // empty name this is why Add is still disabled below.
    QCOMPARE(deviceState(editor), "discoveryRequired");
    QCOMPARE(child<QPushButton>(editor, "saveButton")->text(), "Add");
    QVERIFY(!child<QPushButton>(editor, "saveButton")->isEnabled());
    QVERIFY(!child<QPushButton>(editor, "testConnectionButton")->isEnabled()); // no host yet
    // The UPS powers this computer until the user says otherwise: the login is open and needed.
    QVERIFY(child<QLineEdit>(editor, "usernameField")->isVisible());
    QCOMPARE(child<QToolButton>(editor, "authenticationToggle")->text(), "Login (Required)");
    QVERIFY(saveScreenshot(editor, "server-editor-new"));
}

// "Add This Computer's UPS...": why there is nothing while UPower is away, then its UPS, added
// and watched as a row of its own that says where it is.
void ServersWindowTest::addThisComputersUps()
{
    MonitorFixture fixture;
    HistoryStore history(fixture.dataHome.filePath("History.sqlite"));
    HistoryRecorder recorder(history, Clock::system(), fixture.store->mainContext());
    // Attached before monitoring starts, so that the recorder is listening when the first states
    // come in. The outage further down is checked in what it recorded.
    recorder.attach(*fixture.coordinator, fixture.shutdownManager);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(640, 420);
    window.show();
    // Waits in a nested event loop until the coroutine has finished. There are no servers yet, so
    // the buttons of the empty window can still be used on the next line.
    QCoro::waitFor(fixture.coordinator->startMonitoring());
    child<QPushButton>(&window, "emptyAddLocalUpsButton")->click();
    LocalUpsDialog* dialog = window.localUpsDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), "Add This Computer's UPS");
    QTRY_VERIFY(child<QLabel>(dialog, "upowerEmptyText")->text().startsWith("UPower is not running, so no UPS"));
    QVERIFY(!child<QPushButton>(dialog, "upowerAddButton")->isEnabled());
    QVERIFY(saveScreenshot(dialog, "add-this-computers-ups-upower-not-running"));

    // UPower appears while the dialog is open. The same dialog has to notice the service and then
    // the device, as the test does not open it again in between.
    UPowerMock upower;
    QVERIFY(upower.start());
    QTRY_VERIFY(child<QLabel>(dialog, "upowerEmptyText")->text().startsWith("UPower lists no UPS."));
    QVERIFY(upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", 1, 87)));
    auto* list = child<QListWidget>(dialog, "upowerDeviceList");
    // The device is announced over D-Bus, so the list fills only after the event loop has run.
    // Once the row is there, the name suggested from maker and model is compared without waiting.
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), "Maker Model 1500 • serial AB12 • 87 %");
    QCOMPARE(child<QLineEdit>(dialog, "upowerNameField")->text(), "Maker Model 1500");
    QVERIFY(child<QCheckBox>(dialog, "upowerPowersCheck")->isChecked());
    child<QLineEdit>(dialog, "upowerNameField")->setText("Desk UPS");
    QVERIFY(saveScreenshot(dialog, "add-this-computers-ups-one-device"));
    child<QPushButton>(dialog, "upowerAddButton")->click();

    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    // The context owns the record. The pointer is used again further down for its id, which works
    // because this test does not delete the record.
    const NUTServer* record = fixture.store->mainContext().fetch<NUTServer>().first();
    QVERIFY(record->isUPower());
    // The record keeps the serial number of the device, not its UPower object name "ups_hiddev0".
    QCOMPARE(record->upowerDevice(), "AB12");
    QCOMPARE(record->name(), "Desk UPS");
    QTRY_COMPARE(rowTexts(&window, "statusBadge"), QStringList{"Online"});
    QCOMPARE(rowTexts(&window, "serverAddress"), QStringList{"This computer (UPower) • Model 1500"});
    QCOMPARE(rowTexts(&window, "serverCharge"), QStringList{"87%"});
    QCOMPARE(rowTexts(&window, "powersBadge"), QStringList{"Powers this computer"});
    QVERIFY(!child<QToolButton>(&window, "controlsButton")->isVisible()); // UPower has no commands to offer
    QVERIFY(saveScreenshot(&window, "servers-window-this-computers-ups"));

    // A short outage, seen on its status card and in its history like any UPS's.
    QVERIFY(upower.setProperties("ups_hiddev0", "{'State': <uint32 2>, 'Percentage': <74.0>}"));
    // State 2 is UPower's value for discharging, which the row must show as "On Battery". The drop
    // from 87 to 74 percent goes with it.
    QTRY_COMPARE(rowTexts(&window, "statusBadge"), QStringList{"On Battery"});
    StatusWindow status(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, &recorder);
    status.resize(560, 620);
    status.show();
    QTRY_COMPARE(rowTexts(&status, "cardThisComputer"), QStringList{"This computer (UPower)"});
    QVERIFY(rowTexts(&status, "cardControlsButton").isEmpty());
    QVERIFY(saveScreenshot(&status, "status-window-this-computers-ups-on-battery"));
    // State 1 is charging, so the row goes back to "Online" and the outage has both a beginning
    // and an end for the history. The values carry their D-Bus types, uint32 for the state and a
    // double for the percentage.
    QVERIFY(upower.setProperties("ups_hiddev0", "{'State': <uint32 1>, 'Percentage': <75.0>}"));
    QTRY_COMPARE(rowTexts(&window, "statusBadge"), QStringList{"Online"});
    // Flushed before the history window is built, so that what the recorder still holds is not
    // missing from the timeline.
    QVERIFY(recorder.flush(true));
    HistoryWindow historyWindow(fixture.store->mainContext(), recorder, Clock::system(), HistoryRange::day,
                                record->id());
    historyWindow.resize(900, 700);
    historyWindow.show();
    auto* timeline = historyWindow.findChild<QTreeWidget*>("eventTimeline");
    // At least two events, the change to battery and the return. More are allowed, since other
    // events may be recorded as well.
    QTRY_VERIFY(timeline->topLevelItemCount() >= 2);
    QCOMPARE(timeline->topLevelItem(0)->text(1), "Desk UPS");
    QVERIFY(saveScreenshot(&historyWindow, "history-this-computers-ups-outage"));

    // Its UPS already watched: the dialog has nothing more to offer, and says so.
    child<QPushButton>(&window, "addLocalUpsButton")->click();
    // The dialog is asked for again on each try; the pointer from the first opening is not used,
    // because that dialog was finished when its UPS was added.
    QTRY_COMPARE(child<QLabel>(window.localUpsDialog(), "upowerEmptyText")->text(),
                 "Every UPS UPower reads is already watched.");
    window.localUpsDialog()->close();

    QVERIFY(upower.removeDevice("ups_hiddev0"));
    QTRY_COMPARE(rowTexts(&window, "statusBadge"), QStringList{"Offline"});
    // value(0) gives an empty string while there is no such label, so the macro can simply try
    // again. first() on an empty list would stop the program in a debug build of Qt.
    QTRY_VERIFY(rowTexts(&window, "connectionProblem").value(0).contains("not plugged in"));
    QVERIFY(saveScreenshot(&window, "servers-window-this-computers-ups-unplugged"));
}

// Monitoring is not started, so only the name and address of the new row are checked, not a
// status.
void ServersWindowTest::addThroughDiscoveryOfTwoDevices()
{
    MonitorFixture fixture;
    TwoUpsServer nut;
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.show();
    // A null record opens the editor for a new server; the tests that edit pass the record
    // instead.
    ServerEditor* editor = window.openEditor(nullptr);
    fill(editor, "Server room", "127.0.0.1", QString::number(nut.server.port()));
    // A port with a leading space is not a number.
    child<QLineEdit>(editor, "portField")->setText(" " + QString::number(nut.server.port()));
    // The text is not trimmed before it is read as a number. The message differs from the one for
    // a number out of range, which the edit test checks with 70000.
    QCOMPARE(runTest(editor), "Invalid port number");
    child<QLineEdit>(editor, "portField")->setText(QString::number(nut.server.port()));
    // One line each for the devices, the login and the encryption: two UPSes listed, no user name
    // entered, and STARTTLS answered with an error.
    QCOMPARE(runTest(editor), "Found 2 UPSes\n" + notLoggedIn + "\n" + notEncrypted);
    QCOMPARE(deviceState(editor), "pickerState");
    QComboBox* picker = child<QComboBox>(editor, "devicePicker");
    QCOMPARE(picker->count(), 2);
    // Sorted by UPS name, so office comes before rack although the server lists them the other way
    // round. The label is the name in brackets and then the description, with its escapes undone.
    QCOMPARE(picker->itemText(0), "[office] Office UPS");
    QCOMPARE(picker->itemText(1), "[rack] Rack \"B\" ⚡");
    QCOMPARE(picker->currentData().toString(), "office"); // preselected
    QVERIFY(child<QPushButton>(editor, "saveButton")->isEnabled());
    picker->setCurrentIndex(1);
    // QComboBox emits activated() only when a user picks an entry, not on setCurrentIndex(). It is
    // emitted by hand so that code listening for the user's choice runs as well.
    Q_EMIT picker->activated(1);
    editor->resize(520, 760);
    QVERIFY(saveScreenshot(editor, "server-editor-found-two-devices"));

    child<QPushButton>(editor, "saveButton")->click();
    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    const NUTServer* added = fixture.store->mainContext().fetch<NUTServer>().first();
    QCOMPARE(added->name(), "Server room");
    // Index 1 was chosen above, so rack is stored and not the preselected office.
    QCOMPARE(added->upsName(), "rack");
    QCOMPARE(added->port(), int(nut.server.port()));
    QTRY_COMPARE(rowTexts(&window, "serverName"), QStringList{"Server room"});
    QCOMPARE(rowTexts(&window, "serverAddress"),
             QStringList{"127.0.0.1:" + QString::number(nut.server.port()) + " • rack"});
}

void ServersWindowTest::addALiveServerWithCredentials()
{
    MonitorFixture fixture;
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    // Monitoring runs before there is a server. The record added below must be picked up by the
    // running coordinator, with no second start.
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 400);
    window.show();
    ServerEditor* editor = window.openEditor(nullptr);
    fill(editor, "Office", upsd.host(), QString::number(upsd.port()));
    // Opens the login section, which fill() left unneeded by clearing the box. Checking the box on
    // the next line makes the login required.
    child<QToolButton>(editor, "authenticationToggle")->click();
    child<QCheckBox>(editor, "powersThisComputer")->setChecked(true);
    // This computer has two power supplies, both on this UPS.
    QVERIFY(child<QSpinBox>(editor, "powerValueSpin")->isEnabled());
    child<QSpinBox>(editor, "powerValueSpin")->setValue(2);
    QPushButton* save = child<QPushButton>(editor, "saveButton");
    // A wrong password: upsd accepts USERNAME and PASSWORD and refuses LOGIN, which the test
    // tries.
    child<QLineEdit>(editor, "usernameField")->setText(upsd.username());
    child<QLineEdit>(editor, "passwordField")->setText("wrong");
    // The UPS is found although the login fails: listing the devices needs no login, so the two
    // results are reported apart. The server's own words are quoted to help whoever administers
    // it.
    QCOMPARE(runTest(editor), "Found 1 UPS\nThe server refused the login of \"" + upsd.username() +
                                  "\" (it said \"ERR ACCESS-DENIED\"): the user name or password is wrong, or the "
                                  "user may not log in as a monitor (\"upsmon\" in the server's upsd.users). Until "
                                  "it may, the server will not wait for this computer before cutting the power.\n" +
                                  notEncrypted);
    QVERIFY(saveScreenshot(editor, "server-editor-wrong-password-feeds-two-supplies"));
    // Without a password, a UPS that powers this computer cannot be saved.
    child<QLineEdit>(editor, "passwordField")->clear();
    // The required login is checked as the fields change, without another connection test:
    // clearing the password is enough to disable the button.
    QVERIFY(!save->isEnabled());
    child<QLineEdit>(editor, "passwordField")->setText(upsd.password());
    // A new server asks for TLS when offered: this upsd has none.
    QCOMPARE(runTest(editor), "Found 1 UPS\n" + loggedInAs(upsd.username()) + "\n" + notEncrypted);
    // Battery care: a battery put in on a day of the user's, three years of life, a quarterly test.
    child<QCheckBox>(editor, "batteryDateKnown")->setChecked(true);
    child<QDateEdit>(editor, "batteryInstalledOnField")->setDate(QDate(2025, 3, 1));
    child<QSpinBox>(editor, "batteryLifeField")->setValue(3);
    auto* schedule = child<QComboBox>(editor, "selfTestScheduleField");
    // The day has no meaning until a schedule is chosen, so the field is enabled only by the
    // selection on the next line. Setting the day has to come after it.
    QVERIFY(!child<QSpinBox>(editor, "selfTestDayField")->isEnabled());
    // Looked up by the stored key and not by position or visible text, so entries may be moved or
    // reworded without breaking the test.
    schedule->setCurrentIndex(schedule->findData("quarterly"));
    child<QSpinBox>(editor, "selfTestDayField")->setValue(3);
    child<QSpinBox>(editor, "selfTestHourField")->setValue(9);
    QVERIFY(saveScreenshot(child<QWidget>(editor, "batteryCareSection"), "server-editor-battery-care"));
    QVERIFY(save->isDefault());
    save->click();
    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    NUTServer* server = fixture.store->mainContext().fetch<NUTServer>().first();
    // A server added on its own has its keyring item under the record's id. Servers added with
    // "Add All" use a shared account instead, as the next test shows.
    const auto credentials = fixture.keychain.retrieveCredentials(server->idText());
    QVERIFY(credentials);
    QCOMPARE(credentials->username, upsd.username());
    QCOMPARE(credentials->password, upsd.password());
    QVERIFY(!server->password()); // never in the record
    QCOMPARE(server->batteryInstalledOn(), "2025-03-01");
    // The editor asks for years and the record keeps months: 3 × 12 = 36.
    QCOMPARE(server->batteryLifeMonths(), 36);
    QCOMPARE(server->selfTestSchedule(), "quarterly");
    // Checks day and hour in one comparison: day 3 and hour 9 give 3 × 100 + 9 = 309. An hour is
    // below 100, so the two cannot run into each other.
    QCOMPARE(server->selfTestDay() * 100 + server->selfTestHour(), 309);
    // Monitoring picks it up: the row shows the live UPS.
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "statusBadge"), QStringList{"Online"}, 15000);
    QCOMPARE(rowTexts(&window, "serverCharge"), QStringList{"100%"});
    QCOMPARE(rowTexts(&window, "serverRuntime"), QStringList{"30m"});
    // Added as the UPS of this computer, and counted by the server: no problem to say.
    QVERIFY(server->powersThisComputer());
    QCOMPARE(server->powerValue(), 2);
    QCOMPARE(rowTexts(&window, "powersBadge"), QStringList{"Powers this computer"});
    // Only the monitoring session may be counted. The login made by the connection test has to be
    // closed by now, or the server would count this computer twice.
    QCOMPARE(upsd.numLogins(), 1);
    QVERIFY(rowTexts(&window, "loginProblem").isEmpty());
    QVERIFY(saveScreenshot(&window, "servers-window-live-ups"));

    // Disabling it from its row.
    child<QToolButton>(&window, "toggleButton")->click();
    // The click is handled through the event loop, so both the record and its row are waited for.
    // The badge then shows that the row was brought up to date as well.
    QTRY_VERIFY(!server->isEnabled());
    QTRY_COMPARE(rowTexts(&window, "disabledBadge"), QStringList{"Disabled"});
    QCOMPARE(child<QToolButton>(&window, "toggleButton")->toolTip(), "Enable monitoring for this server");
}

// Adds two records in one step and checks what they share and what they do not: one keyring item
// and server address, but separate names, UPSes and power values.
void ServersWindowTest::addEveryUpsOfAServerAtOnce()
{
    MonitorFixture fixture;
    UpsdFixture upsd(true); // "demo", on line power, and "backup", on battery
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 420);
    window.show();
    ServerEditor* editor = window.openEditor(nullptr);
    fill(editor, QString(), upsd.host(), QString::number(upsd.port())); // the records are named for the server
    child<QCheckBox>(editor, "powersThisComputer")->setChecked(true);   // opens the login section
    child<QLineEdit>(editor, "usernameField")->setText(upsd.username());
    child<QLineEdit>(editor, "passwordField")->setText(upsd.password());
    auto* addAll = child<QPushButton>(editor, "addAllButton");
    QVERIFY(!addAll->isVisible()); // nothing discovered yet
    // Only the start is compared, as the login and encryption lines are covered by other tests.
    // The button for all UPSes appears once this test has found more than one.
    QVERIFY(runTest(editor).startsWith("Found 2 UPSes"));
    QVERIFY(addAll->isVisible());
    QCOMPARE(addAll->text(), "Add All 2 UPSes");
    QVERIFY(addAll->isEnabled());
    QVERIFY(!child<QPushButton>(editor, "saveButton")->isEnabled()); // one record needs a name
    auto* checks = child<QListWidget>(editor, "upsCheckList");
    // Both entries are checked to begin with, as the enabled button above shows. Unchecking one
    // leaves a single UPS, which disables the button, and checking it again brings it back.
    QCOMPARE(checks->count(), 2);
    checks->item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(!addAll->isEnabled()); // one UPS is the editor's own Add
    checks->item(0)->setCheckState(Qt::Checked);
    QVERIFY(saveScreenshot(editor, "server-editor-add-all-upses"));
    addAll->click();

    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 2);
    // Fetched by name, so that index 0 is the backup UPS and index 1 the demo UPS whatever order
    // they were inserted in. The names come from the descriptions the server gives.
    const QList<NUTServer*> records =
        fixture.store->mainContext().fetch<NUTServer>({}, ModelContext::byName<NUTServer>());
    QCOMPARE(records[0]->name(), "Backup UPS");
    QCOMPARE(records[0]->upsName(), "backup");
    QCOMPARE(records[1]->name(), "Demo \"Quoted\" UPS");
    QCOMPARE(records[1]->upsName(), "demo");
    // One keyring item for the server and its user, shared by both records.
    const QString account = records[0]->keyringAccount();
    QCOMPARE(records[1]->keyringAccount(), account);
    // The account must not be the id of one of the records: the item has to outlive whichever
    // record is deleted first.
    QVERIFY(account != records[0]->idText());
    const auto credentials = fixture.keychain.retrieveCredentials(account);
    QVERIFY(credentials);
    QCOMPARE(credentials->username, upsd.username());
    QVERIFY(!fixture.keychain.retrieveCredentials(records[0]->idText()));
    // The UPS chosen in the picker (the first) powers this computer; the other is watched.
    QCOMPARE(records[0]->powerValue(), 1);
    // Only one of the new records may take the setting "powers this computer" from the editor.
    // backup sorts first, so the picker had it selected and it gets 1, while demo gets 0.
    QCOMPARE(records[1]->powerValue(), 0);
    // The inner parentheses are needed because the preprocessor would take the comma between
    // braces for another macro argument.
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "statusBadge"), (QStringList{"On Battery", "Online"}), 15000);
    QCOMPARE(rowTexts(&window, "serverCharge"), (QStringList{"64%", "100%"}));
    // The record that powers this computer logs in, with the shared item's user.
    QTRY_COMPARE(upsd.converse({"GET NUMLOGINS backup"}), QStringList{"NUMLOGINS backup 1"});
    QVERIFY(saveScreenshot(&window, "servers-window-whole-server-added"));

    // The item stays while a record uses it, and goes with the last one.
    child<QToolButton>(&window, "deleteButton")->click();
    // Compared without waiting: the record is gone from the store when click() returns. The rows
    // of the window may follow later, which is why the name below is waited for.
    QCOMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    QVERIFY(fixture.keychain.retrieveCredentials(account));
    QTRY_COMPARE(rowTexts(&window, "serverName"), QStringList{"Demo \"Quoted\" UPS"});
    // The button is looked up again, and only after the remaining row has been seen, so that the
    // click does not land on a button of the deleted row.
    child<QToolButton>(&window, "deleteButton")->click();
    QCOMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 0);
    QVERIFY(!fixture.keychain.retrieveCredentials(account));
}

// A server with a UPS no record watches offers it; the records of one server are a group under
// its header, enabled, disabled and removed at once.
void ServersWindowTest::recordsOfOneServerAreAGroupThatOffersItsNewUps()
{
    MonitorFixture fixture;
    UpsdFixture upsd(true); // "demo", on line power, and "backup", on battery
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    NUTServer* demo = fixture.addServer("Demo", upsd.port(), "demo");
    // Stored before monitoring starts, so the session has a login from its first connection. The
    // record added from the offer later takes over the same keyring account.
    demo->storeCredentials(upsd.username(), upsd.password(), fixture.keychain);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(640, 420);
    window.show();
    const QString title = QString("127.0.0.1:%1").arg(upsd.port());

    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "newUpsOffer"),
                              QStringList{"✨ New UPS on " + title + ": backup (Backup UPS)"}, 15000);
    QCOMPARE(rowTexts(&window, "groupTitle"), QStringList{title});
    // findChild() is used because it returns null when there is no such widget, and absence is
    // what is expected here.
    QVERIFY(!window.findChild<QPushButton*>("groupToggleButton")); // one record: nothing to do at once
    QTRY_COMPARE(rowTexts(&window, "statusBadge"), QStringList{"Online"});
    QVERIFY(saveScreenshot(&window, "servers-window-new-ups-offered"));

    child<QPushButton>(&window, "addNewUpsButton")->click();
    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 2);
    const QList<NUTServer*> records =
        fixture.store->mainContext().fetch<NUTServer>({}, ModelContext::byName<NUTServer>());
    QCOMPARE(records[0]->name(), "Backup UPS");
    QCOMPARE(records[0]->upsName(), "backup");
    QCOMPARE(records[0]->keyringAccount(), demo->keyringAccount()); // the server's login, shared
    // A UPS added from the offer is only watched. Whether it powers this computer is not something
    // the server can tell, so the value stays 0 even though it shares the login of the other
    // record.
    QCOMPARE(records[0]->powerValue(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "statusBadge"), (QStringList{"On Battery", "Online"}), 15000);
    QVERIFY(rowTexts(&window, "newUpsOffer").isEmpty());
    QCOMPARE(rowTexts(&window, "groupSummary"), QStringList{"2 UPSes"});
    // Two records, one connection: UPSes on the same server share a session, so adding the second
    // must not open another.
    QCOMPARE(fixture.coordinator->sessionCount(), 1);
    QVERIFY(saveScreenshot(&window, "servers-window-grouped-by-server"));

    auto* toggle = child<QPushButton>(&window, "groupToggleButton");
    QCOMPARE(toggle->text(), "Disable All");
    toggle->click();
    // Both records are tested in one condition, as one click has to reach the whole group.
    QTRY_VERIFY(!records[0]->isEnabled() && !demo->isEnabled());
    QTRY_COMPARE(fixture.coordinator->activeClientCount(), 0);
    QTRY_COMPARE(rowTexts(&window, "groupSummary"), QStringList{"2 UPSes, all disabled"});
    // Looked up again instead of using the pointer from above, since the group's header may have
    // been built anew when its records changed.
    QCOMPARE(child<QPushButton>(&window, "groupToggleButton")->text(), "Enable All");
    QVERIFY(saveScreenshot(&window, "servers-window-group-disabled"));

    // Read now because the records are gone by the time the keyring is checked at the end.
    const QString account = demo->keyringAccount();
    // Asked first: Cancel (the default) keeps everything.
    child<QPushButton>(&window, "groupRemoveButton")->click();
    QTRY_VERIFY(window.findChild<QMessageBox*>("removeGroupQuestion"));
    auto* question = window.findChild<QMessageBox*>("removeGroupQuestion");
    QCOMPARE(question->text(), "Remove All UPSes of " + title + "?");
    QVERIFY(saveScreenshot(question, "servers-window-remove-all-question"));
    QCOMPARE(question->defaultButton()->text(), "Cancel");
    question->defaultButton()->click();
    // Waits until the box is really gone. Otherwise the search after the second click could find
    // the first question and its buttons.
    QTRY_VERIFY(!window.findChild<QMessageBox*>("removeGroupQuestion"));
    QCOMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 2);
    child<QPushButton>(&window, "groupRemoveButton")->click();
    QTRY_VERIFY(window.findChild<QPushButton*>("confirmRemoveAllButton"));
    child<QPushButton>(&window, "confirmRemoveAllButton")->click();
    // Both records are removed by the time click() returns, and with the last of them the shared
    // keyring item. The empty state of the window is waited for after that.
    QCOMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 0);
    QVERIFY(!fixture.keychain.retrieveCredentials(account));
    QTRY_VERIFY(window.findChild<QWidget*>("emptyAddServerButton"));
}

void ServersWindowTest::editKeepsCredentialsAndFailedTestBlocksSave()
{
    MonitorFixture fixture;
    TwoUpsServer nut;
    NUTServer* server = fixture.addServer("Office", nut.server.port(), "office");
    server->storeCredentials(QString("monitor"), QString("s3cret \"#1"), fixture.keychain);
    // A second record without credentials, opened at the end to show that nothing of the first
    // one's login is carried over.
    NUTServer* plain = fixture.addServer("Plain", nut.server.port(), "rack");
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.show();

    ServerEditor* editor = window.openEditor(server);
    QCOMPARE(editor->windowTitle(), "Edit Server");
    QVERIFY(child<QLineEdit>(editor, "usernameField")->isVisible());
    QCOMPARE(child<QLineEdit>(editor, "usernameField")->text(), "monitor");
    QCOMPARE(child<QLineEdit>(editor, "passwordField")->text(), "s3cret \"#1");
    // An existing record shows its UPS by name without asking the server. Save is therefore
    // enabled before a connection test has run.
    QCOMPARE(deviceState(editor), "currentDevice");
    QCOMPARE(child<QLabel>(editor, "currentDeviceName")->text(), "office");
    QVERIFY(!child<QCheckBox>(editor, "powersThisComputer")->isChecked()); // as the record says
    QVERIFY(!child<QSpinBox>(editor, "powerValueSpin")->isEnabled());
    QVERIFY(child<QPushButton>(editor, "saveButton")->isEnabled());
    QVERIFY(saveScreenshot(editor, "server-editor-edit-with-credentials"));

    // A failed test blocks Save until a later test finds devices.
    child<QLineEdit>(editor, "portField")->setText("1");
    const QString failed = runTest(editor);
    // The error already carries its own prefix in some cases, so the second condition makes sure
    // that the editor does not put it there twice.
    QVERIFY2(failed.startsWith("Connection failed: ") && !failed.contains("Connection failed: Connection failed"),
             qPrintable(failed));
    QVERIFY(!child<QPushButton>(editor, "saveButton")->isEnabled());
    // The failure keeps the known UPS on show: only saving is blocked, and the choice is not lost.
    QCOMPARE(deviceState(editor), "currentDevice");
    QVERIFY(saveScreenshot(editor, "server-editor-failed-test"));
    child<QLineEdit>(editor, "portField")->setText("70000");
    // 70000 is a valid number but above 65535, the highest TCP port. It is reported with its value
    // as a failed connection, unlike text that is no number at all.
    QCOMPARE(runTest(editor), "Connection failed: Invalid port number: 70000");
    child<QLineEdit>(editor, "portField")->setText(QString::number(nut.server.port()));
    // There is no line about encryption because this record does not ask for TLS, whereas a new
    // server in the editor starts with "When offered".
    QCOMPARE(runTest(editor), "Found 2 UPSes\n" + loggedInAs("monitor"));
    // office is also first in the list, but here it is the record's UPS that has to be selected
    // again after a new discovery.
    QCOMPARE(child<QComboBox>(editor, "devicePicker")->currentData().toString(), "office"); // kept
    child<QLineEdit>(editor, "nameField")->setText("Office (edited)");
    child<QPushButton>(editor, "saveButton")->click();
    // The editor changes the record it was given, so the pointer from the start of the test sees
    // the new name. The credentials must still be under the same id afterwards.
    QTRY_COMPARE(server->name(), "Office (edited)");
    QCOMPARE(fixture.keychain.retrieveCredentials(server->idText())->username, "monitor");

    // Without stored credentials the section stays closed and empty.
    editor = window.openEditor(plain);
    QVERIFY(!child<QLineEdit>(editor, "usernameField")->isVisible());
    QCOMPARE(child<QLineEdit>(editor, "usernameField")->text(), "");
}

// The user's login is refused with ERR ACCESS-DENIED while the UPS can still be read. The row
// therefore has to show "Online" and the login problem together.
void ServersWindowTest::serverThatDoesNotCountThisComputerSaysWhy()
{
    MonitorFixture fixture;
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    NUTServer* server = fixture.addServer("Basement", upsd.port(), upsd.upsName());
    // Without this the record would only be watched and no login would be needed, so there would
    // be no problem to report.
    server->setPowersThisComputer(true);
    server->storeCredentials(QString("watcher"), QString("watcher-secret"), fixture.keychain);
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 400);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "statusBadge"), QStringList{"Online"}, 15000);
    // Compared without waiting once the badge says "Online": the login problem must be on show
    // together with the first good status, not some time after it.
    QCOMPARE(rowTexts(&window, "loginProblem"),
             QStringList{"⚠️ The server will not wait for this computer before cutting the power."});
    QCOMPARE(rowTexts(&window, "loginProblemDetails"),
             QStringList{"Details: Not counted by the server as a protected computer: the user needs \"upsmon "
                         "secondary\" rights in upsd.users (the server said \"ERR ACCESS-DENIED\")"});
    QVERIFY(saveScreenshot(&window, "servers-window-not-counted-by-the-server"));
}

// Follows one pinned certificate through the editor, the record and the monitoring session:
// refused at first, trusted by its fingerprint, then refused again when the pin and the
// certificate differ.
void ServersWindowTest::certificateTrustedOnFirstUseThenChanged()
{
    MonitorFixture fixture;
    UpsdFixture upsd(QStringLiteral("good"));
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 400);
    window.show();

    // A self-signed server: refused, with the certificate to check and trust.
    ServerEditor* editor = window.openEditor(nullptr);
    QCOMPARE(child<QComboBox>(editor, "tlsModeField")->currentText(), "When offered");
    fill(editor, "Rack", upsd.host(), QString::number(upsd.port()));
    const QString refused = runTest(editor);
    QVERIFY2(refused.contains("The certificate of Rack is not trusted"), qPrintable(refused));
    const QString details = child<QLabel>(editor, "certificateDetails")->text();
    QVERIFY2(details.contains("Issuer: CN=Orvik Demo CA") && details.contains("SHA-256: "), qPrintable(details));
    auto* trust = child<QPushButton>(editor, "trustCertificateButton");
    QVERIFY(trust->isVisible());
    QCOMPARE(trust->text(), "Trust This Certificate");
    // The server was reached, but no devices were listed, so there is nothing to save until the
    // certificate is trusted.
    QVERIFY(!child<QPushButton>(editor, "saveButton")->isEnabled());
    QVERIFY(saveScreenshot(editor, "server-editor-trust-prompt"));
    // On a small screen the sections scroll and the buttons stay in sight; the test's result with
    // its certificate is scrolled into view.
    const QSize before = editor->size();
    editor->resize(520, 480);
    // The window system may apply a new size later, so the height is waited for before positions
    // are measured.
    QTRY_COMPARE(editor->height(), 480);
    const QPushButton* cancel = child<QPushButton>(editor, "cancelButton");
    // mapTo() turns the lower edge of the button into the editor's coordinates. At a height of 480
    // that edge must lie at 480 or less, or the button would be cut off.
    QVERIFY(cancel->mapTo(editor, QPoint(0, cancel->height())).y() <= editor->height());
    child<QScrollArea>(editor, "editorScroll")->ensureWidgetVisible(trust);
    QVERIFY(saveScreenshot(editor, "server-editor-small-screen"));
    editor->resize(before);

    trust->click();
    // Trusting the certificate starts a new test, which need not be loading yet when click()
    // returns. The first loop waits for it to begin and the second for it to end; with the second
    // alone the old result could be read. Both share the one limit of 10 seconds.
    QDeadlineTimer deadline(10000);
    while (!editor->isLoading() && !deadline.hasExpired()) {
        QTest::qWait(5);
    }
    while (editor->isLoading() && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    QCOMPARE(child<QLabel>(editor, "testResult")->text(),
             "Found 1 UPS\n" + notLoggedIn + "\n🔒 Encrypted: TLSv1.3, certificate trusted by its fingerprint");
    QVERIFY(child<QLabel>(editor, "tlsPinLabel")->text().startsWith("Only the certificate with SHA-256 "));
    QVERIFY(saveScreenshot(editor, "server-editor-certificate-trusted"));
    child<QPushButton>(editor, "saveButton")->click();
    QTRY_COMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 1);
    NUTServer* server = fixture.store->mainContext().fetch<NUTServer>().first();
    QCOMPARE(server->tlsMode(), "When offered");
    // A SHA-256 fingerprint has 32 bytes, written as 64 hex digits without colons.
    QCOMPARE(server->tlsPinnedSHA256()->size(), 64);
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "securityNote"), QStringList{"🔒 TLSv1.3"}, 15000);
    // Noted by the monitoring session, so it can come after the save. It is what later lets the
    // application notice that a server has stopped offering TLS.
    QTRY_VERIFY(server->tlsWasOffered());
    QVERIFY(saveScreenshot(&window, "servers-window-encrypted"));
    {
        // The lock on the status card.
        StatusWindow status(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator);
        // The window lives in its own block, so it is destroyed before the record and its
        // connection are changed below.
        status.resize(460, 560);
        status.show();
        QTRY_COMPARE(rowTexts(&status, "cardSecurity"), QStringList{"🔒 Encrypted (TLSv1.3)"});
        QVERIFY(saveScreenshot(&status, "status-window-encrypted"));
    }

    // The server's certificate is replaced (here: the pin no longer matches): not connected,
    // both fingerprints said, and the editor offers to trust the new one.
    server->setTlsPinnedSHA256(QString(64, 'b'));
    // Saved before reconnecting, so that the new connection is made with the changed pin. The 64
    // letters b are shown as pairs in capitals, hence "BB:BB:" in the message below.
    fixture.store->mainContext().save();
    // Only the end of the task is checked, not its value, because this connection is meant to be
    // refused.
    QVERIFY(awaitTask(fixture.coordinator->reconnectServer(server)).finished);
    QTRY_VERIFY_WITH_TIMEOUT(!rowTexts(&window, "connectionProblem").isEmpty(), 15000);
    const QString problem = rowTexts(&window, "connectionProblem").first();
    QVERIFY2(problem.contains("The certificate of Rack has changed since it was trusted: it was BB:BB:"),
             qPrintable(problem));
    QVERIFY(saveScreenshot(&window, "servers-window-certificate-changed"));
    editor = window.openEditor(server);
    QVERIFY(runTest(editor).contains("has changed"));
    QCOMPARE(child<QPushButton>(editor, "trustCertificateButton")->text(), "Trust the New Certificate");
    QVERIFY(saveScreenshot(editor, "server-editor-certificate-changed"));
    editor->close();
}

// Three records cover the cases: TLS available but turned off, TLS wanted but never offered, and
// TLS wanted and offered before but now missing. Only the last one is refused a connection.
void ServersWindowTest::encryptionStatesInTheList()
{
    MonitorFixture fixture;
    UpsdFixture plain;
    UpsdFixture withTls(QStringLiteral("good"));
    QVERIFY2(plain.isRunning() && withTls.isRunning(), qPrintable(plain.error() + withTls.error()));
    NUTServer* old = fixture.addServer("Before TLS", withTls.port(), withTls.upsName()); // stays "Off"
    NUTServer* offered = fixture.addServer("No TLS here", plain.port(), plain.upsName());
    offered->setTlsMode("When offered");
    NUTServer* downgraded = fixture.addServer("Downgraded", plain.port(), plain.upsName());
    downgraded->setTlsMode("When offered");
    // Stands for an earlier encrypted connection. This flag alone sets the record apart from "No
    // TLS here", which uses the same server and the same mode.
    downgraded->setTlsWasOffered(true);
    fixture.store->mainContext().save();
    // Shortens the wait before a server with TLS turned off is asked whether it offers any, so
    // that the note about available encryption comes within the limit below.
    fixture.coordinator->setTlsAskDelayForTesting(std::chrono::milliseconds(100));
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 520);
    window.show();
    // Two notes for three rows: "Downgraded" is not connected and has a connection problem in
    // place of a note. The rows are in order of name, so "Before TLS" comes before "No TLS here".
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "securityNote"),
                              (QStringList{"Encryption available: edit to turn it on", "Not encrypted"}), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "connectionProblem").size(), 1, 15000);
    QVERIFY(rowTexts(&window, "connectionProblem").first().contains("offered TLS before and does not any more"));
    QVERIFY(saveScreenshot(&window, "servers-window-not-encrypted"));

    // The user confirms the plain connection in the editor.
    ServerEditor* editor = window.openEditor(downgraded);
    QVERIFY(runTest(editor).contains("does not any more"));
    // Starts another test, this time accepting a plain connection. The result is waited for as
    // text, because the old message stays in the label until the new test is done.
    child<QPushButton>(editor, "connectPlainButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(editor, "testResult")->text(),
                              "Found 1 UPS\n" + notLoggedIn + "\n" + notEncrypted, 10000);
    child<QPushButton>(editor, "saveButton")->click();
    // Saving clears the flag, so from now on the missing TLS is no longer taken for a change and
    // monitoring connects again.
    QTRY_VERIFY(!downgraded->tlsWasOffered());
    QTRY_COMPARE_WITH_TIMEOUT(rowTexts(&window, "connectionProblem").size(), 0, 15000);
    Q_UNUSED(old)
}

void ServersWindowTest::hostileNamesAndUnreachableServers()
{
    MonitorFixture fixture;
    const QString longName(10000, QChar('N'));
    fixture.addServer(longName, 1, "u\"ps\\ ⚡");
    fixture.addServer("Emoji ⚡🔋", 1, "ups");
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.resize(600, 400);
    window.show();
    // The rows are there without monitoring and are sorted by name, so E comes before N. The long
    // name is compared in full: it may be shortened on screen, but not in the label's text.
    QCOMPARE(rowTexts(&window, "serverName"), (QStringList{"Emoji ⚡🔋", longName}));
    QVERIFY(window.width() <= 600); // a long name does not widen the window
    QVERIFY(saveScreenshot(&window, "servers-window-long-and-emoji-names"));

    // An unreachable host and a server that answers garbage give clear texts.
    ScriptedNutServer garbage;
    // Ignores the request and answers with control characters, so no reply is valid in the
    // protocol.
    garbage.respond([](QTcpSocket* peer, const QByteArray&) { peer->write("HELLO? \x01\x02\n"); });
    ServerEditor* editor = window.openEditor(nullptr);
    // Names under .invalid are reserved and never resolve, so the failure does not depend on the
    // network the test runs in.
    fill(editor, "x", "host.invalid", "3493");
    QVERIFY(runTest(editor).startsWith("Connection failed: "));
    fill(editor, "x", "127.0.0.1", QString::number(garbage.port()));
    const QString answer = runTest(editor);
    // Both outcomes are accepted, as garbage may be read as an empty list or as an error. What
    // matters is that the test ends with a clear text and Add stays disabled.
    QVERIFY2(answer == "Connected, but no UPS devices found" || answer.startsWith("Connection failed: "),
             qPrintable(answer));
    QVERIFY(!child<QPushButton>(editor, "saveButton")->isEnabled());
}

void ServersWindowTest::deleteTakesRecordRulesAndKeyringItem()
{
    MonitorFixture fixture;
    NUTServer* server = fixture.addServer("Office", 1);
    fixture.addOnBatteryScriptRule(server, "Shut down on battery");
    server->storeCredentials(QString("monitor"), QString("pw"), fixture.keychain);
    // Copied before the deletion, after which the record must no longer be read.
    const QString account = server->idText();
    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.show();
    child<QToolButton>(&window, "deleteButton")->click();
    // Record, rule and keyring item are all checked without waiting, so the deletion has to be
    // complete when click() returns.
    QCOMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 0);
    QCOMPARE(fixture.store->mainContext().fetch<ShutdownRule>().size(), 0);
    QVERIFY(!fixture.keychain.retrieveCredentials(account));
    QTRY_COMPARE(rowTexts(&window, "emptyTitle"), QStringList{"No Servers"});
    // And it stays deleted in the file.
    ModelContainerManager reopened(fixture.dataHome.path());
    // A second manager on the same directory reads what is in the file, so a deletion made only in
    // the memory of the first one would show up here.
    QCOMPARE(reopened.mainContext().fetch<NUTServer>().size(), 0);
}

void ServersWindowTest::keyringErrorKeepsTheEditorOpen()
{
    MonitorFixture fixture;
    TwoUpsServer nut;
    // No Secret Service any more.
    const int keyring = qEnvironmentVariableIntValue("KEYRING_PID");
    // An unset variable reads as 0, and kill() with 0 would signal the whole process group of the
    // test, itself included. This line has to stay ahead of the kill.
    QVERIFY(keyring > 0);
    ::kill(keyring, SIGTERM);
    // The process needs time to end. Without this wait the save below could still reach the
    // keyring and succeed.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDBusConnection::sessionBus().interface()->isServiceRegistered("org.freedesktop.secrets").value(), 10000);

    ServersWindow window(fixture.store->mainContext(), *fixture.coordinator, *fixture.coordinator, fixture.keychain,
                         Clock::system());
    window.show();
    ServerEditor* editor = window.openEditor(nullptr);
    fill(editor, "Office", "127.0.0.1", QString::number(nut.server.port()));
    child<QToolButton>(editor, "authenticationToggle")->click();
    child<QLineEdit>(editor, "usernameField")->setText("monitor");
    child<QLineEdit>(editor, "passwordField")->setText("pw");
    // Testing uses the name and password from the fields, so it works without a keyring. The error
    // must come only when saving.
    QCOMPARE(runTest(editor), "Found 2 UPSes\n" + loggedInAs("monitor") + "\n" + notEncrypted);
    child<QPushButton>(editor, "saveButton")->click();
    // Searched for right after the click, so the alert must exist by then, although it may become
    // visible a little later. It is a child of the editor and not of the servers window.
    QMessageBox* alert = editor->findChild<QMessageBox*>("keychainErrorAlert");
    QVERIFY(alert);
    QTRY_VERIFY(alert->isVisible());
    QCOMPARE(alert->windowTitle(), "Keyring Error");
    QVERIFY2(alert->text().startsWith("Failed to save credentials to the system keyring (Secret Service). Please "
                                      "check that a Secret Service keyring is running and unlocked.\n\nError: "),
             qPrintable(alert->text()));
    QVERIFY(saveScreenshot(alert, "server-editor-keychain-error"));
    // Nothing was added and the editor is still there to try again.
    QCOMPARE(fixture.store->mainContext().fetch<NUTServer>().size(), 0);
    QVERIFY(editor->isVisible());
    // Closes the alert so that it is not left open over the editor when the windows are destroyed.
    alert->accept();
}
