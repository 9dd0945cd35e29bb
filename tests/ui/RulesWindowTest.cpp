/*
 * Drives the rules window and its editor through their widgets, found by object name, and checks
 * both the screen and the stored rules. RulesWindowTest uses a fake monitor and a hand-moved
 * clock, so ages and timeouts are exact. RulesWindowEndToEndTest runs the coordinator against a
 * upsd process on the system clock and follows one rule from the editor until it fires. The window
 * may catch up with the model only after events have been processed, which is why many checks wait
 * with QTRY_COMPARE.
 */
#include "RulesWindowTest.h"

#include "AsyncTest.h"
#include "core/Clock.h"
#include "FakeMonitor.h"
#include "model/ShutdownRule.h"
#include "MonitorFixture.h"
#include "Screenshots.h"
#include "ui/RuleEditor.h"
#include "ui/RulesWindow.h"
#include "UpsdFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Collects the texts of all labels with this name at any depth, in the order findChildren returns
// them and whether visible or not. Comparing the whole list therefore checks number, text and
// order at once.
QStringList labels(const QWidget* parent, const char* name)
{
    QStringList texts;
    for (const QLabel* label : parent->findChildren<QLabel*>(QString::fromLatin1(name))) {
        texts << label->text();
    }
    return texts;
}

bool shown(const QWidget* editor, const char* name)
{
    const QWidget* row = editor->findChild<QWidget*>(QString::fromLatin1(name));
    // Asks whether the row would be visible if the editor were, so it also works before the editor
    // is on screen. A name that matches no widget counts as not shown.
    return row && row->isVisibleTo(editor);
}

// Stores a rule that shuts down when the charge falls below 20. A null server gives an unassigned
// rule, and the delay keeps its default, which appears as 60s in the summary.
ShutdownRule* addRule(ModelContext& context, NUTServer* server, const QString& name, bool enabled = true)
{
    auto* rule = new ShutdownRule(name, ShutdownConditionType::batteryCharge, ShutdownAction::shutdownDelayed,
                                  ComparisonOperator::lessThan);
    rule->setThresholdValue(20);
    rule->setServer(server);
    rule->setIsEnabled(enabled);
    context.insert(rule);
    context.save();
    return rule;
}

} // namespace

void RulesWindowTest::placeholdersWithoutServersOrRules()
{
    WindowFixture fixture;
    ManualClock clock;
    RulesWindow window(fixture.context(), fixture.monitor, clock);
    window.resize(700, 500);
    window.show();
    QCOMPARE(labels(&window, "emptyTitle"), QStringList{"No Servers"});
    QCOMPARE(labels(&window, "emptyText"), QStringList{"Add a server first before creating rules"});
    QVERIFY(!window.findChild<QPushButton*>("addRuleButton")->isEnabled());
    QVERIFY(saveScreenshot(&window, "rules-window-no-servers"));

    fixture.addServer("Office");
    // The open window has to notice the new server by itself; nothing here asks it to refresh.
    QTRY_COMPARE(labels(&window, "emptyTitle"), QStringList{"No Rules"});
    QCOMPARE(labels(&window, "emptyText"), QStringList{"Add a shutdown rule to automate actions based on UPS status"});
    QVERIFY(window.findChild<QPushButton*>("addRuleButton")->isEnabled());
    QVERIFY(saveScreenshot(&window, "rules-window-no-rules"));
}

void RulesWindowTest::sectionsTestAndItsClearing()
{
    WindowFixture fixture;
    ManualClock clock;
    ModelContext& context = fixture.context();
    NUTServer* office = fixture.addServer("Office");
    fixture.addServer("Rack"); // no rules: no section
    NUTServer* lab = fixture.addServer("Lab");
    addRule(context, office, "Shut down at 20%");
    ShutdownRule* disabled = addRule(context, office, "Backup shutdown", false);
    // Sets this rule apart from the others: it alone is disabled, sends no notification and has
    // fired before. The single badge, the single last time and the three notification labels below
    // follow from that.
    disabled->setShowNotification(false);
    disabled->setLastTriggeredAt(clock.now().addSecs(-90));
    addRule(context, lab, "Lab at 20%");
    addRule(context, nullptr, "Old rule");
    context.save();

    RulesWindow window(context, fixture.monitor, clock);
    window.resize(700, 640);
    window.show();
    // The servers appear in the order they were added, not by alphabet, and the unassigned rules
    // come last.
    QTRY_COMPARE(labels(&window, "sectionHeader"), (QStringList{"Office", "Lab", "Unassigned Rules"}));
    QCOMPARE(labels(&window, "ruleName"),
             (QStringList{"Shut down at 20%", "Backup shutdown", "Lab at 20%", "Old rule"}));
    QCOMPARE(labels(&window, "disabledBadge"), QStringList{"Disabled"});
    // 90 seconds on the manual clock are cut down to one minute.
    QCOMPARE(labels(&window, "ruleLast"), QStringList{"Last: 1m ago"});
    QCOMPARE(labels(&window, "ruleNotify").size(), 3);
    QCOMPARE(labels(&window, "ruleSummary").first(), "Battery charge < 20% → Shut Down After Delay (60s)");
    // Unassigned rules cannot be tested: three test buttons for four rules.
    QCOMPARE(window.findChildren<QToolButton*>("testButton").size(), 3);

    // Office has no data: the test says so, and the answer goes 8 seconds later.
    window.testRule(disabled);
    QTRY_COMPARE(labels(&window, "testResult"), QStringList{"No data from Office — server may be disconnected"});
    QVERIFY(saveScreenshot(&window, "rules-window-sections-and-a-test"));
    clock.advance(std::chrono::seconds(7));
    // The clock is moved by hand, but a removal would need the event loop. This short real wait
    // gives a removal that comes too early the chance to show.
    QTest::qWait(50);
    QCOMPARE(labels(&window, "testResult").size(), 1);
    clock.advance(std::chrono::seconds(1));
    QTRY_COMPARE(labels(&window, "testResult").size(), 0);

    // Toggle and delete from the rows.
    QToolButton* toggle = window.findChildren<QToolButton*>("toggleButton").value(1);
    QCOMPARE(toggle->toolTip(), "Enable this rule");
    toggle->click();
    QVERIFY(disabled->isEnabled());
    // The model changes at once with the click, but the badge goes only when the rows are updated.
    QTRY_COMPARE(labels(&window, "disabledBadge").size(), 0);
    window.findChildren<QToolButton*>("deleteButton").value(3)->click();
    // Deleting its only rule removes the unassigned section too.
    QTRY_COMPARE(labels(&window, "sectionHeader"), (QStringList{"Office", "Lab"}));
    // A second manager opens the same folder, so the count of three comes from what was saved and
    // not from objects in memory.
    ModelContainerManager reopened(fixture.dataHome.path());
    QCOMPARE(reopened.mainContext().fetch<ShutdownRule>().size(), 3);
}

void RulesWindowTest::sheetShowsRowsByConditionAndAction()
{
    WindowFixture fixture;
    ManualClock clock;
    fixture.addServer("Office");
    RulesWindow window(fixture.context(), fixture.monitor, clock);
    window.show();
    // A null rule opens the editor for a new one.
    RuleEditor* editor = window.openEditor(nullptr);
    QCOMPARE(editor->windowTitle(), "Add Rule");
    auto* conditionType = editor->findChild<QComboBox*>("conditionTypePicker");
    auto* action = editor->findChild<QComboBox*>("actionPicker");
    auto* save = editor->findChild<QPushButton*>("saveButton");
    QCOMPARE(editor->findChild<QComboBox*>("serverPicker")->currentText(), "Office");
    QVERIFY(shown(editor, "comparisonRow") && shown(editor, "thresholdRow") && !shown(editor, "runtimeRow"));
    QVERIFY(!save->isEnabled());                     // no name yet
    QVERIFY(!shown(editor, "ruleNameFieldProblem")); // not scolded before typing
    editor->findChild<QLineEdit*>("ruleNameField")->setText("Emergency Shutdown");
    QVERIFY(save->isEnabled());
    QVERIFY(saveScreenshot(editor, "rule-editor-new"));

    editor->findChild<QLineEdit*>("thresholdField")->setText("abc");
    QVERIFY(!save->isEnabled());
    QVERIFY(shown(editor, "thresholdFieldProblem"));
    // The list index is taken from the enum value, so the entries must stay in the order of the
    // enum. The same holds for the action list.
    conditionType->setCurrentIndex(int(ShutdownConditionType::onBattery));
    QVERIFY(!shown(editor, "comparisonRow") && !shown(editor, "thresholdRow"));
    // The text abc is still in the hidden field, but this condition does not use it, so saving is
    // possible again.
    QVERIFY(save->isEnabled());
    conditionType->setCurrentIndex(int(ShutdownConditionType::batteryChargeAndRuntime));
    // Replaces abc before the threshold is needed again; this condition shows the threshold
    // together with the runtime.
    editor->findChild<QLineEdit*>("thresholdField")->setText("25");
    QVERIFY(shown(editor, "runtimeRow"));

    action->setCurrentIndex(int(ShutdownAction::shutdownDelayed));
    QVERIFY(shown(editor, "delayRow") && shown(editor, "shutdownWarning") && !shown(editor, "scriptHelp"));
    QCOMPARE(editor->findChild<QLabel*>("shutdownWarning")->text(),
             "⚠️ This will shut down your computer when triggered");
    editor->findChild<QLineEdit*>("delayField")->setText("-10");
    QVERIFY(!save->isEnabled());
    QCOMPARE(editor->findChild<QLabel*>("delayFieldProblem")->text(), "The delay cannot be negative");
    QVERIFY(saveScreenshot(editor, "rule-editor-negative-delay"));
    // With a valid delay the preview can be checked in full. The runtime of 10 minutes and the
    // hold time of 30 seconds are defaults that were never typed.
    editor->findChild<QLineEdit*>("delayField")->setText("120");
    QCOMPARE(editor->findChild<QLabel*>("rulePreview")->text(),
             "When battery charge < 25% AND runtime < 10 minutes for 30 seconds on Office, then shut down this "
             "computer after 120 seconds, with a notification");

    action->setCurrentIndex(int(ShutdownAction::executeScript));
    QVERIFY(shown(editor, "scriptPathRow") && shown(editor, "scriptHelp") && !shown(editor, "shutdownWarning"));
    // The script action needs a path, so saving stays blocked until one is chosen.
    QVERIFY(!save->isEnabled());
    // Stands in for the file dialog, which would otherwise wait for a user. It must be set before
    // the button is clicked.
    editor->setScriptChooser([] { return QStringLiteral("/opt/ups/emergency.sh"); });
    editor->findChild<QToolButton*>("chooseScriptButton")->click();
    QCOMPARE(editor->findChild<QLineEdit*>("scriptPathField")->text(), "/opt/ups/emergency.sh");
    QVERIFY(save->isEnabled());
    editor->resize(600, 1100);
    QVERIFY(saveScreenshot(editor, "rule-editor-script"));

    editor->findChild<QCheckBox*>("showNotificationToggle")->setChecked(false);
    QVERIFY(!shown(editor, "messageRow"));
    save->click();
    QTRY_COMPARE(fixture.context().fetch<ShutdownRule>().size(), 1);
    const ShutdownRule* rule = fixture.context().fetch<ShutdownRule>().first();
    QCOMPARE(rule->name(), "Emergency Shutdown");
    QCOMPARE(rule->action(), ShutdownAction::executeScript);
    QCOMPARE(rule->scriptPath(), "/opt/ups/emergency.sh");
    // The delay typed for the earlier action is stored although running a script does not use it,
    // so switching actions loses no input.
    QCOMPARE(rule->delaySeconds(), 120);
    QCOMPARE(rule->thresholdValue(), 25.0);
    QVERIFY(!rule->showNotification());
    // The manual clock is not advanced in this test, so both times equal its current value
    // exactly.
    QCOMPARE(rule->createdAt(), clock.now()); // the window's clock, not the system's
    QCOMPARE(rule->modifiedAt(), clock.now());
}

void RulesWindowEndToEndTest::initTestCase()
{
    // Runs before the test methods; when it fails, Qt Test does not run them. The variable shows
    // that the wrapper script has set up the environment.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void RulesWindowEndToEndTest::ruleAddedThroughTheSheetFiresOnAPowerChange()
{
    MonitorFixture fixture;
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    NUTServer* server = fixture.addServer("Office", upsd.port(), upsd.upsName());
    // Monitoring must be running and the first status must have arrived before the window opens,
    // or the rule test below would answer that there is no data.
    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.coordinator->currentStatuses().contains(server->id()), 10000);

    // The system clock is used here because the coordinator and the upsd process run in real time.
    RulesWindow window(fixture.store->mainContext(), *fixture.coordinator, Clock::system());
    window.resize(700, 500);
    window.show();
    RuleEditor* editor = window.openEditor(nullptr);
    editor->findChild<QLineEdit*>("ruleNameField")->setText("On battery");
    editor->findChild<QComboBox*>("conditionTypePicker")->setCurrentIndex(int(ShutdownConditionType::onBattery));
    // With no hold time the rule can fire on the first status that meets it. The default of 30
    // seconds would outlast the 20-second wait below.
    editor->findChild<QLineEdit*>("holdTimeField")->setText("0");
    editor->findChild<QPushButton*>("saveButton")->click();
    QTRY_COMPARE(fixture.store->mainContext().fetch<ShutdownRule>().size(), 1);
    ShutdownRule* rule = fixture.store->mainContext().fetch<ShutdownRule>().first();

    // Tested against the live UPS first: on mains, it would not trigger.
    window.testRule(rule);
    QTRY_COMPARE(labels(&window, "testResult"), QStringList{"Would not trigger — UPS status: Online, charging"});
    // Changes the value on the server side, so the rule fires only if the coordinator picks up the
    // new status and evaluates the rule.
    QVERIFY(upsd.set("ups.status", "OB DISCHRG"));
    QTRY_VERIFY_WITH_TIMEOUT(rule->lastTriggeredAt().has_value(), 20000);
    QTRY_COMPARE(labels(&window, "ruleLast").size(), 1);
    // Only the start of the text is compared, because the age depends on how long the real run
    // took.
    QVERIFY(labels(&window, "ruleLast").first().startsWith("Last: "));
    QVERIFY(saveScreenshot(&window, "rules-window-rule-fired"));
}
