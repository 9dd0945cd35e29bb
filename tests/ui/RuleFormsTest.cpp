/*
 * Checks the logic behind the rules window as plain functions: the sentence that previews a rule,
 * the fields that keep a form from being valid, the way between a form and a ShutdownRule, ages in
 * words, and the answer of a rule's test. A Form holds its numbers as typed text, so the preview
 * and the validation get odd strings here, and apply() has to turn them into numbers. Except for
 * formOfARuleAndSaving(), the tests come in pairs: the _data function fills a table and its
 * partner runs once for each row. Rows often share one Form that is changed step by step; each row
 * keeps its own copy, but a change carries over to the rows after it.
 */
#include "RuleFormsTest.h"

#include "model/NUTServer.h"
#include "model/ShutdownRule.h"
#include "ui/RuleForms.h"

#include <QSignalSpy>
#include <QTest>

using namespace RuleForms;

// Qt Test passes the values of a column through QVariant, which needs these types declared.
Q_DECLARE_METATYPE(RuleForms::Form)
Q_DECLARE_METATYPE(std::optional<UPSStatus>)

namespace {

// The smallest valid form: a name and a server. The id is random and belongs to no record, since
// the functions tested with it read only the form. The other fields keep the defaults of Form.
Form withServer()
{
    Form form;
    form.name = "Emergency";
    form.serverId = QUuid::createUuid();
    form.serverName = "Office";
    return form;
}

} // namespace

void RuleFormsTest::preview_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("text");
    Form form = withServer();
    // Shows the defaults of a new form: charge below 20%, held for 30 seconds, notify only.
    QTest::newRow("new rule") << form << "When battery charge < 20% for 30 seconds on Office, then only notify";
    // The 20% and 30 seconds stay from the row above. The one comparison chosen below is used for
    // both the charge and the runtime.
    form.conditionType = ShutdownConditionType::batteryChargeAndRuntime;
    form.comparison = ComparisonOperator::lessThanOrEqual;
    form.action = ShutdownAction::shutdownDelayed;
    form.delay = "120";
    // The sleep row further down leaves this on and ends in "with a notification"; here that
    // ending must be missing. The notify-only rows have it on too, but do not repeat it.
    form.showNotification = false;
    QTest::newRow("charge and runtime, delayed")
        << form
        << "When battery charge ≤ 20% AND runtime ≤ 10 minutes for 30 seconds on Office, then shut down this "
           "computer after 120 seconds";
    // Without a server the sentence has no "on ..." part, and a condition without a threshold
    // shows neither comparison nor number.
    Form battery;
    battery.conditionType = ShutdownConditionType::onBattery;
    battery.action = ShutdownAction::sleep;
    QTest::newRow("no server") << battery
                               << "When UPS is on battery power for 30 seconds, then put this computer to sleep, "
                                  "with a notification";
    Form runtime = withServer();
    runtime.conditionType = ShutdownConditionType::batteryRuntime;
    runtime.comparison = ComparisonOperator::greaterThan;
    // The preview does not validate: text that validity() would refuse is shown unchanged.
    runtime.threshold = "abc"; // the texts as typed
    QTest::newRow("runtime, texts as typed")
        << runtime << "When battery runtime > abc minutes for 30 seconds on Office, then only notify";
}

void RuleFormsTest::preview()
{
    QFETCH(Form, form);
    QFETCH(QString, text);
    QCOMPARE(rulePreview(form), text);
}

void RuleFormsTest::validity_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QStringList>("fields"); // the fields with a problem
    QTest::newRow("new rule with a server and a name") << withServer() << QStringList{};
    // Only the name and the server have no usable default; the numbers of an empty form are
    // already valid.
    QTest::newRow("empty form") << Form{} << QStringList{"ruleNameField", "serverPicker"};
    Form spaces = withServer();
    // The name is not trimmed, so a single space counts as one.
    spaces.name = " ";
    QTest::newRow("spaces are a name") << spaces << QStringList{};
    Form abc = withServer();
    abc.threshold = "abc";
    QTest::newRow("threshold abc") << abc << QStringList{"thresholdField"};
    // Texts that a lenient parser may let through: C's strtod, for one, reads nan, inf,
    // hexadecimal and leading spaces. 1e309 is beyond the largest double, about 1.8e308, and "1,5"
    // has a decimal comma.
    for (const char* notFinite : {"nan", "inf", "-Infinity", "1e309", "0x10", " 5", "5 ", "1,5"}) {
        Form odd = withServer();
        odd.threshold = notFinite;
        QTest::addRow("threshold '%s'", notFinite) << odd << QStringList{"thresholdField"};
    }
    // A sign, an exponent, or no digits on one side of the point are fine. The range is not
    // checked: -3.5 passes even for a battery charge.
    for (const char* decimal : {"12", "-3.5", "+.5", "1e3", "7."}) {
        Form fine = withServer();
        fine.threshold = decimal;
        QTest::addRow("threshold '%s'", decimal) << fine << QStringList{};
    }
    // The text is still "abc", but this condition uses no threshold, so the field is no longer a
    // problem.
    abc.conditionType = ShutdownConditionType::onBattery;
    QTest::newRow("threshold abc, on battery") << abc << QStringList{};
    Form runtime = withServer();
    runtime.conditionType = ShutdownConditionType::batteryChargeAndRuntime;
    // The charge threshold keeps its valid default, so only the runtime is reported.
    runtime.secondaryThreshold = "";
    QTest::newRow("runtime missing") << runtime << QStringList{"runtimeField"};
    Form delay = withServer();
    delay.action = ShutdownAction::shutdownDelayed;
    delay.delay = "1.5";
    QTest::newRow("delay not whole") << delay << QStringList{"delayField"};
    // Whole this time, but below zero, which is refused as well.
    delay.delay = "-5";
    QTest::newRow("negative delay") << delay << QStringList{"delayField"};
    // The delay is still "-5"; an action that does not wait ignores it.
    delay.action = ShutdownAction::notifyOnly;
    QTest::newRow("delay unused") << delay << QStringList{};
    Form script = withServer();
    // A new form has no script path, so choosing this action is enough to make it invalid.
    script.action = ShutdownAction::executeScript;
    QTest::newRow("script without path") << script << QStringList{"scriptPathField"};
    Form hold = withServer();
    hold.holdTime = "-1";
    QTest::newRow("negative hold") << hold << QStringList{"holdTimeField"};
    // More than the 2147483647 that a 32-bit int can hold: it must be refused and not wrap round
    // to some other hold time.
    hold.holdTime = "99999999999";
    QTest::newRow("hold past int") << hold << QStringList{"holdTimeField"};
}

void RuleFormsTest::validity()
{
    QFETCH(Form, form);
    QFETCH(QStringList, fields);
    QStringList found;
    for (const auto& [field, reason] : problems(form)) {
        found << field;
        QVERIFY(!reason.isEmpty());
    }
    // Compared as lists, so the order in which the problems are reported counts too.
    QCOMPARE(found, fields);
    // The two functions must agree: a form is valid exactly when it has no problems.
    QCOMPARE(isValid(form), fields.isEmpty());
}

void RuleFormsTest::formOfARuleAndSaving()
{
    NUTServer server("Office", "127.0.0.1", 3493, "ups");
    ShutdownRule rule("Low", ShutdownConditionType::batteryCharge, ShutdownAction::notifyOnly,
                      ComparisonOperator::lessThan);
    rule.setThresholdValue(15);
    rule.setSecondaryThresholdValue(7.5);
    rule.setServer(&server);
    Form form = formFor(&rule, nullptr);
    // A whole number gets one decimal, so 15 becomes "15.0".
    QCOMPARE(form.threshold, "15.0");
    QCOMPARE(form.secondaryThreshold, "7.5");
    QCOMPARE(form.serverName, "Office");
    // Without a rule the form is for a new one, and the server handed in is chosen in advance.
    QCOMPARE(formFor(nullptr, &server).serverId, server.id());
    QCOMPARE(formFor(nullptr, nullptr).serverId, std::nullopt);

    // Hidden thresholds are stored from their texts; numbers that are not whole fall back.
    form.conditionType = ShutdownConditionType::onBattery;
    form.threshold = "20";
    form.secondaryThreshold = "x";
    form.delay = "soon";
    form.holdTime = "";
    form.message = "";
    form.scriptPath = "/opt/ups/down.sh";
    // Handed to apply() and not read there from the clock, so the time of the change can be
    // compared exactly.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    apply(form, rule, &server, now);
    QCOMPARE(rule.thresholdValue(), 20.0);
    // "x" is no number, so the second threshold is stored as none.
    QCOMPARE(rule.secondaryThresholdValue(), std::nullopt);
    // "soon" falls back to a delay of 60 seconds, and the empty hold time below to 30.
    QCOMPARE(rule.delaySeconds(), 60);
    QCOMPARE(rule.minimumDuration(), 30);
    // An empty message is stored as no message at all, not as an empty string.
    QCOMPARE(rule.notificationMessage(), std::nullopt);
    // Stored although the action is still notify only, so the path is there if the action is
    // changed later.
    QCOMPARE(rule.scriptPath(), "/opt/ups/down.sh");
    QCOMPARE(rule.modifiedAt(), now);
    // Takes the link away while both local records still exist.
    rule.setServer(nullptr);
}

void RuleFormsTest::relativeTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // The largest unit that fits, rounded down: 90 s is 1m, 3599 s is 59m, 7300 s is 2h and 172805
    // s is 2d.
    QTest::newRow("0 s") << 0 << "0s ago";
    QTest::newRow("59 s") << 59 << "59s ago";
    QTest::newRow("90 s") << 90 << "1m ago";
    QTest::newRow("3599 s") << 3599 << "59m ago";
    QTest::newRow("2 h") << 7300 << "2h ago";
    QTest::newRow("2 days") << 2 * 86400 + 5 << "2d ago";
}

void RuleFormsTest::relativeTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Both times come from the same "now", so a slow run cannot push a row into the next second.
    QCOMPARE(relativeTimeText(now.addSecs(-seconds), now), text);
}

void RuleFormsTest::testTexts_data()
{
    // Travels as an int and is cast back in testTexts(), which spares the enum a metatype
    // declaration.
    QTest::addColumn<int>("condition");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<std::optional<UPSStatus>>("status");
    QTest::addColumn<bool>("triggers");
    QTest::addColumn<QString>("text");

    // Has a name and a time but no readings, for the rows where the UPS answers without reporting
    // what the rule needs.
    UPSStatus base;
    base.setName("ups");
    base.setLastUpdated(QDateTime::currentDateTimeUtc());
    UPSStatus low = base;
    // Cut down, not rounded: 12.9 must show as 12%.
    low.setBatteryCharge(12.9);
    // 754 / 60 is 12.57, shown as 12.6 min.
    low.setBatteryRuntime(754);
    low.setUpsStatus("OB DISCHRG");
    const int charge = int(ShutdownConditionType::batteryCharge);
    // No status at all is told apart from a status without readings: it points to the connection,
    // not to the UPS.
    QTest::newRow("no data") << charge << true << std::optional<UPSStatus>() << false
                             << "No data from Office — server may be disconnected";
    QTest::newRow("charge met") << charge << true << std::optional(low) << true
                                << "WOULD TRIGGER — Current charge: 12%";
    // A disabled rule is still worked out and answers true; only the text mentions that it is off.
    QTest::newRow("disabled but met") << charge << false << std::optional(low) << true
                                      << "WOULD TRIGGER (rule is disabled) — Current charge: 12%";
    // The threshold counts in minutes here: 12.57 is below the 20 set in testTexts().
    QTest::newRow("runtime 754 s") << int(ShutdownConditionType::batteryRuntime) << true << std::optional(low) << true
                                   << "WOULD TRIGGER — Current runtime: 12.6 min";
    QTest::newRow("on battery") << int(ShutdownConditionType::onBattery) << true << std::optional(low) << true
                                << "WOULD TRIGGER — UPS status: On battery, discharging";
    QTest::newRow("low battery, no status text")
        << int(ShutdownConditionType::lowBattery) << true << std::optional(base) << false
        << "Would not trigger — UPS status: unknown";
    QTest::newRow("no load") << int(ShutdownConditionType::upsLoad) << true << std::optional(base) << false
                             << "UPS is not reporting load";
    QTest::newRow("no charge") << charge << true << std::optional(base) << false
                               << "UPS is not reporting battery charge";
    QTest::newRow("no runtime") << int(ShutdownConditionType::batteryRuntime) << true << std::optional(base) << false
                                << "UPS is not reporting battery runtime";
    QTest::newRow("neither") << int(ShutdownConditionType::batteryChargeAndRuntime) << true << std::optional(base)
                             << false << "UPS is not reporting: charge, runtime";
    // Both parts must hold. The charge does, 12.9 being below 20, but the runtime of 12.57 minutes
    // is not below 10.
    QTest::newRow("both") << int(ShutdownConditionType::batteryChargeAndRuntime) << true << std::optional(low) << false
                          << "Would not trigger — Charge: 12%, Runtime: 12.6 min";
}

void RuleFormsTest::testTexts()
{
    QFETCH(int, condition);
    QFETCH(bool, enabled);
    QFETCH(std::optional<UPSStatus>, status);
    QFETCH(bool, triggers);
    QFETCH(QString, text);
    ShutdownRule rule("Test", ShutdownConditionType(condition), ShutdownAction::notifyOnly,
                      ComparisonOperator::lessThan);
    rule.setThresholdValue(20);
    rule.setSecondaryThresholdValue(10);
    rule.setIsEnabled(enabled);
    // Testing reads the record only: no change, so nothing to save and nothing for the windows.
    QSignalSpy changes(&rule, &Record::changed);
    // The server's name is an argument because this rule has no server of its own.
    const auto [met, answer] = testRule(rule, "Office", status);
    QCOMPARE(answer, text);
    QCOMPARE(met, triggers);
    QCOMPARE(rule.isEnabled(), enabled);
    // The spy was attached after the setters above, so it counts only what testRule() does.
    QCOMPARE(changes.size(), 0);
}
