/*
 * Drives the settings view through its widgets and checks what each change leaves in the database
 * file, in the services and on the page. Every test that opens the window builds its own
 * SettingsFixture; where it needs values in place beforehand, it writes them through
 * currentSettings() and saves them before show(). Loopback HTTP servers and a mocked logind
 * receive what the program sends out. Asynchronous work is awaited with the QTRY macros or
 * awaitTask(), and delays are stepped with the fixture's clock instead of being sat through.
 */
#include "SettingsWindowTest.h"

#include "AsyncTest.h"
#include "DBusMock.h"
#include "model/AppSettings.h"
#include "MonitorFixture.h"
#include "platform/LaunchAtLogin.h"
#include "Screenshots.h"
#include "services/DebugLogManager.h"
#include "services/HeartbeatManager.h"
#include "SettingsFixture.h"
#include "ui/ChannelEditor.h"
#include "ui/settings/ChannelsSection.h"
#include "ui/SettingsView.h"
#include "ui/ShutdownTestPrompt.h"
#include "ui/Tone.h"
#include "WidgetLookup.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;

namespace {

// A hidden label reads as empty, so a comparison with a message also proves that the user can see
// it, and an empty result can mean either hidden or blank.
QString resultText(const QWidget* view, const char* name)
{
    const auto* label = child<QLabel>(view, name);
    return label->isVisible() ? label->text() : QString();
}

// WindowText is the palette role a QLabel draws its text with, so this can be compared directly
// with toneColour().
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

void SettingsWindowTest::initTestCase()
{
    // When initTestCase() fails, Qt Test runs none of the test functions. That matters here
    // because shutdownTestAsksFirst goes as far as a PowerOff call to logind.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void SettingsWindowTest::showingCreatesTheRecordAndEveryBoxIsThere()
{
    SettingsFixture fixture;
    // The fixture has already built the view, so this shows that construction alone creates no row
    // and that show() does.
    QVERIFY(!fixture.record());
    fixture.view->show();
    QVERIFY(fixture.record());
    QCOMPARE(fixture.stored("refreshInterval").toInt(), 5); // saved, not only made
    QStringList boxes;
    // The names are collected in the order findChildren() walks the widgets, so the comparison
    // below fails for a box that moved as well as for one that was added or lost.
    for (const QGroupBox* box : fixture.view->findChildren<QGroupBox*>()) {
        boxes << box->accessibleName();
    }
    QCOMPARE(boxes,
             (QStringList{"General", "Tray", "Notifications", "Monitoring", "Push Notifications", "Alert Channels",
                          "Shutdown Rules", "Heartbeat Monitoring", "System Power Control", "About", "Advanced"}));
    QCOMPARE(child<QLineEdit>(fixture.view.get(), "refreshIntervalField")->text(), "5");
    QVERIFY(child<QCheckBox>(fixture.view.get(), "statusNotificationsToggle")->isChecked());
    QVERIFY(!child<QWidget>(fixture.view.get(), "pushDetails")->isVisible());
    QVERIFY(!child<QWidget>(fixture.view.get(), "heartbeatDetails")->isVisible());
    // Texts that would name another platform say what is true here.
    const QString page = [&] {
        // Joins the text of all labels, hidden ones included, so that one search covers the whole
        // page and the check for absent words has no gaps.
        QStringList texts;
        for (const QLabel* label : fixture.view->findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts.join('\n');
    }();
    QVERIFY(page.contains("Configure automatic computer shutdown based on battery level, runtime, or UPS status"));
    QVERIFY(page.contains("as the desktop's own menu does. Details: through systemd-logind."));
    QVERIFY(!page.contains("Mac") && !page.contains("Apple"));
    QVERIFY(fixture.screenshot("settings-window-defaults"));
    QVERIFY(saveScreenshot(child<QWidget>(fixture.view.get(), "channelsBox"), "settings-alert-channels-empty"));

    child<QPushButton>(fixture.view.get(), "configureRulesButton")->click();
    // The button opens nothing by itself: it hands the identifier to the callback, and the fixture
    // notes it.
    QCOMPARE(fixture.openedWindows, QStringList{"rules"});
}

// Each row gives the text typed, the text the field shows after Return and the number then on
// disk. A row where shown differs from typed is a refusal, and it expects the starting value the
// test stores first: 20 for the refresh interval, 15 for the heartbeat.
void SettingsWindowTest::numbersAreCheckedBeforeTheyAreStored_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("refresh 3 is refused") << "refreshIntervalField"
                                          << "3"
                                          << "20" << 20;
    QTest::newRow("refresh 10") << "refreshIntervalField"
                                << "10"
                                << "10" << 10;
    // A sign is accepted: 7 is stored, but the field keeps "+7" as it was typed, so shown equals
    // typed and no refusal is expected.
    QTest::newRow("refresh with a sign") << "refreshIntervalField"
                                         << "+7"
                                         << "+7" << 7;
    QTest::newRow("refresh not a number") << "refreshIntervalField"
                                          << "12s"
                                          << "20" << 20;
    QTest::newRow("refresh empty") << "refreshIntervalField"
                                   << ""
                                   << "20" << 20;
    // A day is 24 * 60 * 60 = 86400 seconds, so this is the first value past the upper limit.
    QTest::newRow("refresh beyond a day") << "refreshIntervalField"
                                          << "86401"
                                          << "20" << 20;
    QTest::newRow("heartbeat 0 is refused") << "heartbeatIntervalField"
                                            << "0"
                                            << "15" << 15;
    QTest::newRow("heartbeat not a number") << "heartbeatIntervalField"
                                            << "x"
                                            << "15" << 15;
    // A week is 7 * 24 * 60 = 10080 minutes, so this too is one past the limit.
    QTest::newRow("heartbeat beyond a week") << "heartbeatIntervalField"
                                             << "10081"
                                             << "15" << 15;
    QTest::newRow("heartbeat 2") << "heartbeatIntervalField"
                                 << "2"
                                 << "2" << 2;
}

void SettingsWindowTest::numbersAreCheckedBeforeTheyAreStored()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    SettingsFixture fixture;
    AppSettings* settings = fixture.monitor.store->mainContext().currentSettings();
    // 20 is not the default of 5, so a refusal that fell back to the default, and not to the last
    // stored value, would be caught.
    settings->setRefreshInterval(20);
    settings->setHeartbeatIntervalMinutes(15);
    settings->setEnableHeartbeat(true); // the interval field shows while the heartbeat is on
    fixture.monitor.store->mainContext().save();
    fixture.view->show();
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call. Keeping the pointer in a variable for later lines would leave it
    // dangling.
    fixture.type(field.toLatin1().constData(), typed);
    QCOMPARE(child<QLineEdit>(fixture.view.get(), field.toLatin1().constData())->text(), shown);
    const bool refresh = field == "refreshIntervalField";
    const QString column = refresh ? "refreshInterval" : "heartbeatIntervalMinutes";
    QCOMPARE(fixture.stored(column).toInt(), stored);
    // A refusal says the range under the field.
    const QLabel* problem =
        child<QLabel>(fixture.view.get(), refresh ? "refreshIntervalProblem" : "heartbeatIntervalProblem");
    // Derived from the row itself: "3" shown as "20" is a refusal, "10" shown as "10" is not. The
    // problem label must be visible in exactly the refused cases.
    const bool refused = shown != typed;
    QCOMPARE(problem->isVisible(), refused);
    if (refused) {
        QVERIFY2(problem->text().contains(refresh ? "from 5 to 86400" : "from 1 to 10080"),
                 qPrintable(problem->text()));
        // Only the rows one past the upper limit take a picture, which gives one for each of the
        // two fields.
        if (typed == "86401" || typed == "10081") {
            QVERIFY(saveScreenshot(fixture.view.get(), refresh ? "settings-refresh-interval-out-of-range"
                                                               : "settings-heartbeat-interval-out-of-range"));
        }
    }
}

// An accepted interval reaches the running coordinator as soon as the field is left, through the
// callback in the fixture. 4 is below the minimum of 5, so the coordinator stays at 30 seconds and
// the field goes back to "30".
void SettingsWindowTest::refreshIntervalReachesTheMonitor()
{
    SettingsFixture fixture;
    fixture.view->show();
    QCOMPARE(fixture.monitor.coordinator->tickInterval(), 5s);
    fixture.type("refreshIntervalField", "30");
    QCOMPARE(fixture.monitor.coordinator->tickInterval(), 30s);
    fixture.type("refreshIntervalField", "4");
    QCOMPARE(fixture.monitor.coordinator->tickInterval(), 30s);
    QCOMPARE(child<QLineEdit>(fixture.view.get(), "refreshIntervalField")->text(), "30");
}

void SettingsWindowTest::pushSettingsAndTheTestNotification()
{
    SettingsFixture fixture;
    AppSettings* settings = fixture.monitor.store->mainContext().currentSettings();
    settings->setTolvexGroupId(QStringLiteral("group-7")); // read as the target while no device ID is set
    fixture.monitor.store->mainContext().save();
    fixture.view->show();
    QCOMPARE(child<QLineEdit>(fixture.view.get(), "targetField")->text(), "group-7");
    child<QCheckBox>(fixture.view.get(), "enablePushToggle")->click();
    QVERIFY(child<QWidget>(fixture.view.get(), "pushDetails")->isVisible());
    // The click alone writes the record; the page has no separate save step for its toggles.
    QCOMPARE(fixture.stored("enableTolvexPush").toInt(), 1);
    // Any save moves the target to the device ID and clears the group ID.
    QVERIFY(fixture.stored("tolvexGroupId").isNull());
    QCOMPARE(fixture.stored("tolvexDeviceId").toString(), "group-7");

    // Without a token the push client refuses before sending anything.
    child<QPushButton>(fixture.view.get(), "sendTestButton")->click();
    QTRY_VERIFY(!fixture.view->isTestingNotification());
    QCOMPARE(resultText(fixture.view.get(), "testResultLabel"), "✗ Failed: Tolvex API token is required");
    QCOMPARE(textColour(child<QLabel>(fixture.view.get(), "testResultLabel")), toneColour(Tone::Red));
    QCOMPARE(fixture.monitor.pushService.requests().size(), 0);
    QVERIFY(fixture.screenshot("settings-window-test-notification-failed"));

    fixture.type("tokenField", "tok-123");
    // The token is masked until the button is pressed. The button changes only how the field
    // displays it, and the stored text is the token as typed.
    QCOMPARE(child<QLineEdit>(fixture.view.get(), "tokenField")->echoMode(), QLineEdit::Password);
    child<QToolButton>(fixture.view.get(), "showTokenButton")->click();
    QCOMPARE(child<QLineEdit>(fixture.view.get(), "tokenField")->echoMode(), QLineEdit::Normal);
    QCOMPARE(fixture.stored("tolvexToken").toString(), "tok-123");
    // This toggle starts switched on, so a single click has to store 0.
    child<QCheckBox>(fixture.view.get(), "notifyLowBatteryToggle")->click();
    QCOMPARE(fixture.stored("notifyOnLowBattery").toInt(), 0);
    QVERIFY(fixture.screenshot("settings-window-push-open"));

    child<QPushButton>(fixture.view.get(), "sendTestButton")->click();
    // No event loop runs between the click and these two checks, so the busy state can still be
    // seen. The QTRY below then lets the reply come in.
    QVERIFY(fixture.view->isTestingNotification());
    QVERIFY(child<QProgressBar>(fixture.view.get(), "testProgress")->isVisible());
    QTRY_VERIFY(!fixture.view->isTestingNotification());
    QCOMPARE(resultText(fixture.view.get(), "testResultLabel"), "✓ Test notification sent successfully!");
    QCOMPARE(textColour(child<QLabel>(fixture.view.get(), "testResultLabel")), toneColour(Tone::Green));
    // One request in total: the attempt without a token added none.
    QCOMPARE(fixture.monitor.pushService.requests().size(), 1);
    const QByteArray body = fixture.monitor.pushService.requests().first().body;
    // The raw bytes are searched, so the match relies on compact JSON with no space after the
    // colon.
    QVERIFY2(body.contains("\"groupType\":\"orvik-test\""), body.constData());
    QVERIFY(body.contains("\"title\":\"🧪 Orvik Test Notification\""));
    // The value first stored as a group ID is now the target in the request path, and the token
    // travels in the query.
    QVERIFY(fixture.monitor.pushService.requests().first().target.startsWith("/tolvex-json/group-7?token="));
    QVERIFY(fixture.screenshot("settings-window-test-notification-sent"));

    // Clearing the target stores nothing for it.
    fixture.type("targetField", "");
    // isNull() tells a NULL column from one that holds an empty text, which toString() would not.
    QVERIFY(fixture.stored("tolvexDeviceId").isNull());
    child<QCheckBox>(fixture.view.get(), "enablePushToggle")->click();
    QVERIFY(!child<QWidget>(fixture.view.get(), "pushDetails")->isVisible());
    QCOMPARE(fixture.stored("tolvexToken").toString(), "tok-123"); // kept while push is off
}

void SettingsWindowTest::resetLeavesPushAndHeartbeatAlone()
{
    // Declared before the fixture so that it outlives the heartbeat. It answers any ping sent
    // while the window is open, so none leaves this computer.
    LoopbackHttpServer uptime;
    uptime.answer(200);
    SettingsFixture fixture;
    AppSettings* settings = fixture.monitor.store->mainContext().currentSettings();
    // The values the reset must change all start away from their defaults, for example 60 against
    // 5 seconds and 2 supplies against 1. Otherwise a reset that skipped one of them would go
    // unnoticed. The push and heartbeat values must survive as they are set here.
    settings->setShowDockIcon(false);
    settings->setRefreshInterval(60);
    settings->setPlaySoundOnTrigger(false);
    settings->setForceShutdownWhenNeeded(false);
    settings->setMinimumSupplies(2);
    settings->setUseColoredMenuBarIcon(false);
    settings->setEnableTolvexPush(true);
    settings->setTolvexToken(QStringLiteral("tok"));
    settings->setNotifyOnPowerFailure(false);
    settings->setEnableHeartbeat(true);
    settings->setHeartbeatURL(uptime.origin() + "/ping");
    settings->setHeartbeatIntervalMinutes(9);
    fixture.monitor.store->mainContext().save();
    fixture.view->show();
    auto* criticalShutdown = child<QCheckBox>(fixture.view.get(), "forceShutdownToggle");
    QVERIFY(!criticalShutdown->isChecked());
    QVERIFY(fixture.screenshot("settings-window-critical-shutdown-off"));
    // The reset acts at once and asks nothing, so the checks can follow the click directly. Both
    // the file and the widgets are looked at, because the page has to show the new values as well
    // as store them.
    child<QPushButton>(fixture.view.get(), "resetButton")->click();
    QVERIFY(criticalShutdown->isChecked());
    QCOMPARE(fixture.stored("minimumSupplies").toInt(), 1);
    QCOMPARE(child<QSpinBox>(fixture.view.get(), "minimumSuppliesSpin")->value(), 1);
    QCOMPARE(fixture.stored("showDockIcon").toInt(), 1);
    QCOMPARE(fixture.stored("refreshInterval").toInt(), 5);
    QCOMPARE(fixture.stored("playSoundOnTrigger").toInt(), 1);
    QCOMPARE(fixture.stored("forceShutdownWhenNeeded").toInt(), 1);
    QCOMPARE(fixture.stored("useColoredMenuBarIcon").toInt(), 1);
    QCOMPARE(child<QLineEdit>(fixture.view.get(), "refreshIntervalField")->text(), "5");
    QVERIFY(child<QCheckBox>(fixture.view.get(), "showDockIconToggle")->isChecked());
    // Push and heartbeat stay; the reset itself does not touch the task-bar policy.
    QCOMPARE(fixture.stored("enableTolvexPush").toInt(), 1);
    QCOMPARE(fixture.stored("tolvexToken").toString(), "tok");
    QCOMPARE(fixture.stored("notifyOnPowerFailure").toInt(), 0);
    QCOMPARE(fixture.stored("enableHeartbeat").toInt(), 1);
    QCOMPARE(fixture.stored("heartbeatURL").toString(), uptime.origin() + "/ping");
    QCOMPARE(fixture.stored("heartbeatIntervalMinutes").toInt(), 9);
    // The dock icon setting did change on disk, from 0 to 1, yet the callback that applies it was
    // not called.
    QVERIFY(fixture.dockIconCalls.isEmpty());
    // The control saves as it is toggled.
    criticalShutdown->click();
    QCOMPARE(fixture.stored("forceShutdownWhenNeeded").toInt(), 0);
}

void SettingsWindowTest::suppliesThatMustStaySafeAreStored()
{
    SettingsFixture fixture;
    fixture.view->show();
    auto* supplies = child<QSpinBox>(fixture.view.get(), "minimumSuppliesSpin");
    QCOMPARE(supplies->value(), 1);
    QCOMPARE(supplies->minimum(), 1); // a computer on UPSes is never left to run out
    // Changing the value is enough to store it; no Return key is needed.
    supplies->setValue(2);
    QCOMPARE(fixture.stored("minimumSupplies").toInt(), 2);
    QVERIFY(fixture.screenshot("settings-window-two-supplies-must-stay-safe"));
}

// The heartbeat runs only while it is enabled and has an http or https address. The test meets
// these conditions one after the other, and counts the requests on the server to see when a ping
// goes out.
void SettingsWindowTest::heartbeatFollowsTheWindow()
{
    LoopbackHttpServer uptime;
    uptime.answer(200);
    SettingsFixture fixture;
    fixture.view->show();
    QVERIFY(!fixture.heartbeat.isRunning());
    child<QCheckBox>(fixture.view.get(), "enableHeartbeatToggle")->click();
    QVERIFY(child<QWidget>(fixture.view.get(), "heartbeatDetails")->isVisible());
    QVERIFY(!fixture.heartbeat.isRunning()); // no URL yet

    fixture.type("heartbeatUrlField", "not a url");
    QCOMPARE(resultText(fixture.view.get(), "heartbeatUrlProblem"),
             "✗ Not an http or https address: no heartbeat is sent");
    QVERIFY(!fixture.heartbeat.isRunning());
    // Said in the log too, without the text itself (it may be a token pasted in the wrong place).
    QVERIFY(fixture.monitor.log.contains("Heartbeat not started: \"***REDACTED***\" is not an http or https URL"));
    QCOMPARE(fixture.stored("heartbeatURL").toString(), "not a url"); // kept, so the user can mend it
    QVERIFY(fixture.screenshot("settings-window-heartbeat-invalid-url"));

    fixture.type("heartbeatUrlField", uptime.origin() + "/ping/abc");
    QVERIFY(resultText(fixture.view.get(), "heartbeatUrlProblem").isEmpty());
    QVERIFY(fixture.heartbeat.isRunning());
    // The first ping goes out when the heartbeat starts, without waiting for an interval to pass.
    QTRY_COMPARE(uptime.requests().size(), 1);
    fixture.type("heartbeatIntervalField", "2");
    QTRY_COMPARE(uptime.requests().size(), 2); // a restart sends at once
    QCOMPARE(fixture.heartbeat.intervalMinutes(), 2);
    // The interval is now 2 minutes, so this advance makes exactly one more ping due and the count
    // goes from 2 to 3.
    fixture.clock.advance(2min);
    QTRY_COMPARE(uptime.requests().size(), 3);
    QVERIFY(fixture.screenshot("settings-window-heartbeat-on"));

    child<QCheckBox>(fixture.view.get(), "enableHeartbeatToggle")->click();
    QVERIFY(!fixture.heartbeat.isRunning());
    // Ten minutes would be five intervals of a heartbeat still running. The short real wait gives
    // a stray request time to arrive before the count is checked again.
    fixture.clock.advance(10min);
    QTest::qWait(100);
    QCOMPARE(uptime.requests().size(), 3);
}

void SettingsWindowTest::debugSubmission()
{
    LoopbackHttpServer endpoint;
    endpoint.answer(201);
    SettingsFixture fixture(endpoint.origin() + "/report");
    fixture.view->show();
    auto* email = child<QLineEdit>(fixture.view.get(), "debugEmailField");
    auto* concern = child<QPlainTextEdit>(fixture.view.get(), "debugConcernEditor");
    auto* submit = child<QPushButton>(fixture.view.get(), "submitDebugButton");
    // Both fields decide whether the button is enabled. Blank or whitespace-only concerns are
    // refused, and so are addresses with a space anywhere, without a dot in the domain or with a
    // one-letter ending. The accepted row has to stay last, because its address is still in the
    // field when the report is submitted below.
    const QList<std::tuple<QString, QString, bool>> cases{
        {"user@example.com", "", false},
        {"user@example.com", " \n\t ", false},
        {"user@localhost", "It beeps", false},
        {"us er@example.com", "It beeps", false},
        {"user@example.c", "It beeps", false},
        {"user@example.com ", "It beeps", false},
        {"first.last+ups@mail.example.org", "It beeps", true},
    };
    for (const auto& [address, text, enabled] : cases) {
        email->setText(address);
        concern->setPlainText(text);
        QVERIFY2(submit->isEnabled() == enabled, qPrintable(address + " / " + text));
    }

    // A megabyte of concern goes out whole.
    const QString longConcern = QString(1024 * 1024, QLatin1Char('x')) + QStringLiteral("\nend ⚡");
    concern->setPlainText(longConcern);
    submit->click();
    QVERIFY(fixture.view->isSubmittingDebug());
    // The button stays disabled while a report is on its way, so a second click cannot send it
    // twice.
    QVERIFY(!submit->isEnabled());
    QVERIFY(child<QProgressBar>(fixture.view.get(), "submitProgress")->isVisible());
    // A report of this size is given more time than the five seconds QTRY_VERIFY allows by
    // default.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.view->isSubmittingDebug(), 30000);
    const QString confirmation = "✓ Debug log submitted successfully! We'll be in touch at "
                                 "first.last+ups@mail.example.org if needed.";
    QCOMPARE(resultText(fixture.view.get(), "debugResultLabel"), confirmation);
    QCOMPARE(textColour(child<QLabel>(fixture.view.get(), "debugResultLabel")), toneColour(Tone::Green));
    QCOMPARE(endpoint.requests().size(), 1);
    // The concern alone is 1,048,576 letters plus a short tail, so a body cut off at one megabyte
    // would fail here.
    QVERIFY(endpoint.requests().first().body.size() > 1024 * 1024);
    QVERIFY(fixture.screenshot("settings-window-debug-log-submitted"));
    // Three seconds later the form is empty again; the result stays.
    fixture.clock.advance(2900ms);
    QTest::qWait(50);
    QCOMPARE(email->text(), "first.last+ups@mail.example.org");
    fixture.clock.advance(100ms);
    QTRY_VERIFY(email->text().isEmpty());
    QVERIFY(concern->toPlainText().isEmpty());
    QCOMPARE(resultText(fixture.view.get(), "debugResultLabel"), confirmation);

    // The same server now fails, which takes the submission down its error path with a new address
    // and concern.
    endpoint.answer(500);
    email->setText("a@b.co");
    concern->setPlainText("Again");
    submit->click();
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.view->isSubmittingDebug(), 30000);
    QCOMPARE(resultText(fixture.view.get(), "debugResultLabel"),
             "✗ Submission failed: The report server answered with HTTP status 500.");
    QCOMPARE(textColour(child<QLabel>(fixture.view.get(), "debugResultLabel")), toneColour(Tone::Red));
    QVERIFY(fixture.screenshot("settings-window-debug-log-failed"));
    // Goes well past the 3 seconds after which a successful submission would have emptied the
    // form.
    fixture.clock.advance(5s);
    QTest::qWait(50);
    QCOMPARE(email->text(), "a@b.co"); // a failure keeps what the user wrote
}

void SettingsWindowTest::saveReportWritesTheReport()
{
    SettingsFixture fixture; // no report endpoint in this build
    QTemporaryDir folder;
    const QString path = folder.filePath("report.txt");
    // Takes the place of the file dialog, which would wait for a user who is not there in an
    // offscreen run.
    fixture.view->setReportFileChooser([&] { return path; });
    fixture.view->show();
    auto* email = child<QLineEdit>(fixture.view.get(), "debugEmailField");
    email->setText("a@b.co");
    child<QPlainTextEdit>(fixture.view.get(), "debugConcernEditor")->setPlainText("Beeps");
    child<QPushButton>(fixture.view.get(), "submitDebugButton")->click();
    // Without a report address the submission ends in an error, but the same report can still be
    // saved to a file below.
    QTRY_VERIFY(!fixture.view->isSubmittingDebug());
    QVERIFY(resultText(fixture.view.get(), "debugResultLabel")
                .startsWith("✗ Submission failed: No report address is set in this build of Orvik"));

    child<QPushButton>(fixture.view.get(), "saveReportButton")->click();
    // Saving is awaited through the same busy state as submitting.
    QTRY_VERIFY(!fixture.view->isSubmittingDebug());
    QCOMPARE(resultText(fixture.view.get(), "debugResultLabel"), "✓ Report saved to " + path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray report = file.readAll();
    QVERIFY(report.contains("Orvik Debug Log\n"));
    // The closing line is 47 times U+2550, which takes three bytes each in UTF-8, so 141 bytes and
    // a newline. Checking the end of the file shows that the tail of the report was written too.
    QVERIFY(report.endsWith("End of Debug Log\n" + QString(47, QChar(0x2550)).toUtf8() + "\n"));
    QVERIFY(fixture.screenshot("settings-window-report-saved"));

    // A folder that does not exist: said, nothing else changes.
    fixture.view->setReportFileChooser([&] { return folder.filePath("missing/report.txt"); });
    child<QPushButton>(fixture.view.get(), "saveReportButton")->click();
    QTRY_VERIFY(resultText(fixture.view.get(), "debugResultLabel").startsWith("✗ Could not save the report: "));
    QCOMPARE(email->text(), "a@b.co");
}

void SettingsWindowTest::launchAtLoginAndDockIcon()
{
    SettingsFixture fixture;
    fixture.view->show();
    auto* launch = child<QCheckBox>(fixture.view.get(), "launchAtLoginToggle");
    // One click must do two things: write the autostart entry and store the setting.
    launch->click();
    QVERIFY(fixture.launchAtLogin.isRegistered());
    QCOMPARE(fixture.stored("launchAtLogin").toInt(), 1);
    QVERIFY(fixture.monitor.log.contains("Registered for launch at login"));
    QProcess validate;
    validate.start("desktop-file-validate", {fixture.launchAtLogin.entryPath()});
    // Also fails when the desktop-file-validate tool is not installed, since a process that never
    // started cannot finish.
    QVERIFY(validate.waitForFinished(10000));
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    launch->click();
    QVERIFY(!fixture.launchAtLogin.isRegistered());
    QVERIFY(fixture.monitor.log.contains("Unregistered from launch at login"));

    // A file where the autostart folder belongs: the failure is logged, the toggle keeps its value.
    QVERIFY(QDir(fixture.config.filePath("autostart")).removeRecursively());
    // A plain file under the folder's name makes creating the entry fail for every user. Removing
    // write permission would not stop a run as root.
    QFile blocker(fixture.config.filePath("autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    launch->click();
    QVERIFY(launch->isChecked());
    QVERIFY(!fixture.launchAtLogin.isRegistered());
    // Only the start of the line is compared, since the reason that follows comes from the failure
    // itself.
    QVERIFY(std::any_of(fixture.monitor.log.cbegin(), fixture.monitor.log.cend(),
                        [](const QString& line) { return line.startsWith("Failed to update launch at login: "); }));
    QCOMPARE(fixture.stored("launchAtLogin").toInt(), 1);

    child<QCheckBox>(fixture.view.get(), "showDockIconToggle")->click();
    // Comparing the whole list proves that there was one call, with the new state, and no repeat.
    QCOMPARE(fixture.dockIconCalls, QList<bool>{false});
    QCOMPARE(fixture.stored("showDockIcon").toInt(), 0);
}

void SettingsWindowTest::shutdownTestAsksFirst()
{
    SettingsFixture fixture;
    // The mock is reached through a static function and not through the fixture, so its calls are
    // cleared here for the counts below to start at zero.
    DBusMock::logind().clearCalls();
    fixture.view->show();
    auto* test = child<QPushButton>(fixture.view.get(), "testShutdownButton");
    test->click();
    // The question may appear after the click has returned, so it is polled for. It is fetched
    // anew for the second round, because the first box has been answered by then.
    QTRY_VERIFY(fixture.prompt.openBox());
    QMessageBox* box = fixture.prompt.openBox();
    QCOMPARE(box->text(), "🧪 Shutdown Test");
    QVERIFY(box->informativeText().startsWith("This will test the shutdown functionality using systemd-logind."));
    QVERIFY(fixture.monitor.log.contains("🧪 Testing shutdown sequence..."));
    QVERIFY(saveScreenshot(box, "settings-shutdown-test-question"));
    child<QPushButton>(box, "cancelButton")->click();
    QTRY_VERIFY(fixture.monitor.log.contains("🧪 Test completed - shutdown cancelled"));
    // Checked only after the log reports the cancellation; before that, zero calls would prove
    // nothing.
    QCOMPARE(DBusMock::logind().calls("PowerOff").size(), 0);

    test->click();
    QTRY_VERIFY(fixture.prompt.openBox());
    child<QPushButton>(fixture.prompt.openBox(), "shutdownNowButton")->click();
    QTRY_VERIFY(fixture.monitor.log.contains("🧪 User requested actual shutdown"));
    // Only the explicit choice leads to a PowerOff call, and to just one.
    QTRY_COMPARE(DBusMock::logind().calls("PowerOff").size(), 1);
}

void SettingsWindowTest::everyControlHasANameAndRole()
{
    SettingsFixture fixture;
    AppSettings* settings = fixture.monitor.store->mainContext().currentSettings();
    // Push and heartbeat are switched on so that their details are shown. Their controls would
    // otherwise be skipped by the visibility test below.
    settings->setEnableTolvexPush(true);
    settings->setEnableHeartbeat(true);
    fixture.monitor.store->mainContext().save();
    fixture.view->show();
    QStringList unnamed;
    int controls = 0;
    for (QWidget* widget : fixture.view->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QCheckBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<QProgressBar*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
        // A spin box speaks for the line edit inside it.
        const bool insideSpinBox = qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr;
        // isVisibleTo() asks whether the widget would show along with the view, so controls
        // scrolled out of sight still count.
        if (!control || insideSpinBox || !widget->isVisibleTo(fixture.view.get())) {
            continue;
        }
        ++controls;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // The null check must come first, since the rest uses the interface. Client is the role Qt
        // gives a plain widget by default, which tells a screen reader nothing about the control.
        if (!accessible || accessible->text(QAccessible::Name).isEmpty() || accessible->role() == QAccessible::NoRole ||
            accessible->role() == QAccessible::Client) {
            unnamed << widget->objectName() + " (" + widget->metaObject()->className() + ")";
        }
    }
    // Guards against an empty pass: if the search found few or no controls, the list of unnamed
    // ones would be empty as well.
    QVERIFY2(controls > 25, qPrintable(QString::number(controls)));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

namespace {

// Returns the first channel editor on screen, or null. The visibility test matters because an
// editor that was closed earlier may still exist as a hidden window.
ChannelEditor* openEditor()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<ChannelEditor*>(window); editor && editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
}

// Works like SettingsFixture::type() but sends no Return, which in a dialog can press the default
// button and close it before the other fields are filled.
void fill(QWidget* editor, const char* field, const QString& text)
{
    auto* edit = child<QLineEdit>(editor, field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// Follows one channel through its whole life: created from the menu, tested before and after
// saving, opened again for editing and finally removed. At each stage the record, the keyring and
// the list have to agree.
void SettingsWindowTest::alertChannelsAreSavedTestedAndRemoved()
{
    SettingsFixture fixture;
    LoopbackHttpServer receiver;
    receiver.answer(200, R"({"id":"msg-1","topic":"ups"})");
    fixture.view->show();
    auto* section = child<ChannelsSection>(fixture.view.get(), "channelsBox");
    QVERIFY(!child<QListWidget>(section, "channelList")->isVisible());

    // Add: the kind from the button's menu, then the fields, a test, and Save.
    child<QMenu>(section, "addChannelMenu")->findChild<QAction*>("add_ntfy")->trigger();
    ChannelEditor* editor = openEditor();
    QVERIFY(editor);
    QVERIFY(!child<QPushButton>(editor, "channelSaveButton")->isEnabled()); // no topic yet
    fill(editor, "channelNameField", "My phone");
    fill(editor, "channelUrlField", receiver.origin());
    fill(editor, "channelTopicField", "ups");
    fill(editor, "channelTokenField", "tk_live_9");
    QVERIFY(!child<QCheckBox>(editor, "channelEvent_forcedShutdown")->isEnabled()); // always sent
    child<QCheckBox>(editor, "channelEvent_orvikStarted")->setChecked(true);
    child<QCheckBox>(editor, "quietHoursToggle")->setChecked(true);
    QVERIFY(child<QPushButton>(editor, "channelSaveButton")->isEnabled());
    // This test runs on the values in the editor; nothing has been stored at this point.
    QVERIFY(awaitTask(editor->sendTest(), 10000).finished);
    QCOMPARE(resultText(editor, "channelTestResult"),
             QString(R"(✓ Delivered: HTTP 200: {"id":"msg-1","topic":"ups"})"));
    // The token goes out in the Authorization header, which shows that the editor's secret is used
    // before the keyring has it.
    QCOMPARE(receiver.requests().last().headers.value("authorization"), QByteArray("Bearer tk_live_9"));
    QVERIFY(saveScreenshot(editor, "settings-alert-channel-ntfy-test-delivered"));
    QTest::mouseClick(child<QPushButton>(editor, "channelSaveButton"), Qt::LeftButton);

    // The channels are kept as JSON in one column of the settings row, so they are parsed back to
    // be compared.
    const QList<AlertChannel> stored = channelsFromJson(fixture.stored("alertChannels").toString());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().name, QString("My phone"));
    QVERIFY(stored.first().events.contains(AlertEvent::orvikStarted) && stored.first().quietHours);
    QVERIFY(!fixture.stored("alertChannels").toString().contains("tk_live_9")); // the keyring has it
    // The password of the keyring item is itself a JSON text, and the channel's secretAccount()
    // names the item to look up.
    QCOMPARE(AlertChannelSecret::fromJson(
                 fixture.monitor.keychain.retrieveCredentials(stored.first().secretAccount())->password->toUtf8())
                 .token,
             QString("tk_live_9"));
    auto* list = child<QListWidget>(section, "channelList");
    QCOMPARE(list->count(), 1);
    // The count includes orvikStarted, which was ticked above. The test set no hours, so 22:00 to
    // 07:00 are the ones the editor came with.
    QVERIFY(list->item(0)->text().contains("ntfy · 127.0.0.1 · topic ups · 10 events · quiet 22:00–07:00"));

    // A test from the list with what is stored; a failure says what the server answered.
    receiver.answer(500, "<html>upstream timed out</html>", "text/html");
    // The test picks no row itself, so the channel just saved has to count as the selected one.
    QVERIFY(awaitTask(section->testSelected(), 10000).finished);
    QCOMPARE(resultText(section, "channelsResult"), QString("My phone: ✗ HTTP 500: <html>upstream timed out</html>"));
    QCOMPARE(textColour(child<QLabel>(section, "channelsResult")), toneColour(Tone::Red));
    QVERIFY(saveScreenshot(section, "settings-alert-channels-test-failed"));

    // Edit shows the stored secret; the other kinds' editors, as the team reviews them.
    editor = section->editSelected();
    QCOMPARE(child<QLineEdit>(editor, "channelTokenField")->text(), QString("tk_live_9"));
    // Leaves the editor without saving, so the stored channel and its secret stay as they were.
    editor->reject();
    for (const char* kind : {"add_email", "add_webhook", "add_gotify"}) {
        child<QMenu>(section, "addChannelMenu")->findChild<QAction*>(kind)->trigger();
        editor = openEditor();
        QVERIFY(editor);
        // mid(4) drops the "add_" prefix, so "add_email" gives a picture named
        // "settings-alert-channel-editor-email".
        QVERIFY(saveScreenshot(editor, QString("settings-alert-channel-editor-%1").arg(QString(kind).mid(4))));
        editor->reject();
    }

    // Remove asks first, then the channel and its keyring item go.
    QWidget* question = section->removeSelected();
    QTest::mouseClick(child<QPushButton>(question, "confirmRemoveChannelButton"), Qt::LeftButton);
    QCOMPARE(child<QListWidget>(section, "channelList")->count(), 0);
    // Removing the last channel leaves NULL in the column, not an empty JSON list.
    QVERIFY(fixture.stored("alertChannels").isNull());
    // The copy read before the removal still knows the account name, which the record can no
    // longer give.
    QVERIFY(!fixture.monitor.keychain.retrieveCredentials(stored.first().secretAccount()));
}
