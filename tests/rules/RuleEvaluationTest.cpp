/*
 * Checks how shutdown rules are judged against a UPS status, how long a condition must hold before
 * a rule triggers, and the texts made from a rule. The table tests describe rules and statuses in
 * short form, and makeRule and makeStatus turn these into real objects. The hold-time tests
 * instead lead one rule through a series of statuses under a ManualClock, where each step builds
 * on what the previous one stored in the rule. Log lines are caught or silenced through the shared
 * log sink, which these tests replace again at their end.
 */
#include "RuleEvaluationTest.h"

#include "core/Log.h"
#include "model/NUTServer.h"
#include "rules/RuleEvaluation.h"

#include <cmath>
#include <limits>
#include <QTest>

namespace {

// Marks a value as not set while leaving every ordinary number, 0 included, free for use. NaN is
// unequal even to itself, so opt() has to test for it with isnan.
constexpr double absent = std::numeric_limits<double>::quiet_NaN();

std::optional<double> opt(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

// The fields of a rule that a row of the table sets.
struct RuleShape
{
    ShutdownConditionType condition;
    ComparisonOperator op;
    // Percent for charge and load, but minutes for runtime.
    double threshold = absent;
    // Used by batteryChargeAndRuntime, where threshold is the charge in percent and this is the
    // runtime in minutes.
    double secondary = absent;
    ShutdownAction action = ShutdownAction::notifyOnly;
    int delay = 60;
};

std::unique_ptr<ShutdownRule> makeRule(const RuleShape& shape)
{
    // The name R is what the expected log lines quote.
    auto rule = std::make_unique<ShutdownRule>("R", shape.condition, shape.action, shape.op);
    rule->setThresholdValue(opt(shape.threshold));
    rule->setSecondaryThresholdValue(opt(shape.secondary));
    rule->setDelaySeconds(shape.delay);
    return rule;
}

// Each reading can be left out to imitate a UPS that does not report it: absent for charge and
// load, a negative number for runtime, a null pointer for the flags. Runtime is in seconds, unlike
// the thresholds.
UPSStatus makeStatus(double charge, qint64 runtime, const char* flags, double load = absent)
{
    UPSStatus status;
    status.setName("ups");
    status.setBatteryCharge(opt(charge));
    if (runtime >= 0) {
        status.setBatteryRuntime(runtime);
    }
    if (flags) {
        status.setUpsStatus(QString::fromLatin1(flags));
    }
    status.setUpsLoad(opt(load));
    return status;
}

} // namespace

// QTest's table columns store their values as QVariant, which needs these declarations. They have
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RuleShape)
Q_DECLARE_METATYPE(UPSStatus)

void RuleEvaluationTest::evaluates_data()
{
    using C = ShutdownConditionType;
    using O = ComparisonOperator;
    QTest::addColumn<RuleShape>("rule");
    QTest::addColumn<UPSStatus>("status");
    QTest::addColumn<bool>("met");
    QTest::addColumn<QString>("logged"); // the one log line, or empty

    const QString noCharge = "Rule 'R': UPS not reporting battery charge — condition cannot be evaluated";
    // The threshold of 5 minutes is 300 s, so 300 meets "at most" and the 301 of the next row does
    // not.
    QTest::newRow("runtime 300 s <= 5 min")
        << RuleShape{C::batteryRuntime, O::lessThanOrEqual, 5} << makeStatus(50, 300, "OB") << true << "";
    QTest::newRow("runtime 301 s <= 5 min")
        << RuleShape{C::batteryRuntime, O::lessThanOrEqual, 5} << makeStatus(50, 301, "OB") << false << "";
    // Charges are not compared bit for bit: 50.005 is 0.005 away from 50 and still counts as
    // equal.
    QTest::newRow("equal within 0.01") << RuleShape{C::batteryCharge, O::equal, 50} << makeStatus(50.005, 10, "OL")
                                       << true << "";
    QTest::newRow("equal at 0.01") << RuleShape{C::batteryCharge, O::equal, 50} << makeStatus(50.01, 10, "OL") << false
                                   << "";
    // Conditions on status flags need no threshold: none is set here, and no line about a missing
    // one is logged. The flag is found among the other words of the status.
    QTest::newRow("on battery") << RuleShape{C::onBattery, O::equal} << makeStatus(90, 10, "OB DISCHRG") << true << "";
    QTest::newRow("on line") << RuleShape{C::onBattery, O::equal} << makeStatus(90, 10, "OL") << false << "";
    QTest::newRow("low battery in OB LB")
        << RuleShape{C::lowBattery, O::equal} << makeStatus(9, 10, "OB LB") << true << "";
    // FSD counts whatever the power state, so the rule is met although the UPS is on line power.
    QTest::newRow("forced shutdown on line power")
        << RuleShape{C::forcedShutdown, O::equal} << makeStatus(90, 10, "FSD OL CHRG") << true << "";
    QTest::newRow("no forced shutdown") << RuleShape{C::forcedShutdown, O::equal} << makeStatus(9, 10, "OB LB") << false
                                        << "";
    QTest::newRow("flags are case-sensitive")
        << RuleShape{C::onBattery, O::equal} << makeStatus(9, 10, "ob") << false << "";
    QTest::newRow("no status text") << RuleShape{C::onBattery, O::equal} << makeStatus(9, 10, nullptr) << false
                                    << "Rule 'R': UPS not reporting status — condition cannot be evaluated";
    // 1860 s are 31 minutes, above 30, and 95% is above 90%. In the next row 1800 s are exactly 30
    // minutes, which is not greater, so the charge alone does not suffice.
    QTest::newRow("charge and runtime both above")
        << RuleShape{C::batteryChargeAndRuntime, O::greaterThan, 90, 30} << makeStatus(95, 1860, "OL") << true << "";
    QTest::newRow("charge above, runtime not")
        << RuleShape{C::batteryChargeAndRuntime, O::greaterThan, 90, 30} << makeStatus(95, 1800, "OL") << false << "";
    // A missing charge must not be read as 0, which would be below 20 and could shut a machine
    // down. The condition is not met, and the log says why.
    QTest::newRow("charge missing") << RuleShape{C::batteryCharge, O::lessThan, 20} << makeStatus(absent, 10, "OB")
                                    << false << noCharge;
    QTest::newRow("threshold missing") << RuleShape{C::upsLoad, O::greaterThan} << makeStatus(50, 10, "OL", 80) << false
                                       << "Rule 'R': No threshold configured";
    QTest::newRow("runtime missing") << RuleShape{C::batteryRuntime, O::lessThan, 5} << makeStatus(50, -1, "OB")
                                     << false
                                     << "Rule 'R': UPS not reporting battery runtime — condition cannot be evaluated";
    // A charge of 10 is below 20, but without the runtime threshold the rule is not judged on half
    // its condition.
    QTest::newRow("both thresholds needed")
        << RuleShape{C::batteryChargeAndRuntime, O::lessThan, 20} << makeStatus(10, 60, "OB") << false
        << "Rule 'R': Missing threshold values";
    QTest::newRow("load missing") << RuleShape{C::upsLoad, O::greaterThan, 80} << makeStatus(50, 10, "OL") << false
                                  << "Rule 'R': UPS not reporting load — condition cannot be evaluated";
    QTest::newRow("load over") << RuleShape{C::upsLoad, O::greaterThanOrEqual, 80} << makeStatus(50, 10, "OL", 80)
                               << true << "";
}

void RuleEvaluationTest::evaluates()
{
    QFETCH(RuleShape, rule);
    QFETCH(UPSStatus, status);
    QFETCH(bool, met);
    QFETCH(QString, logged);
    QStringList lines;
    setLogSink([&lines](const QString& line) { lines << line; });
    const auto made = makeRule(rule);
    QCOMPARE(evaluate(*made, status), met);
    // The whole list is compared, so a second or unexpected line fails the test too.
    QCOMPARE(lines, logged.isEmpty() ? QStringList() : QStringList{logged});

    lines.clear();
    // The same rule and status are judged again, so any difference comes from the switch alone.
    made->setIsEnabled(false);
    QVERIFY(!evaluate(*made, status)); // a disabled rule is never met and says nothing
    QVERIFY(lines.isEmpty());
    setLogSink({});
}

// Follows one rule through an interrupted outage, using the hold time the rule has by default. The
// wait that began at 0 s is wiped out by the online status at 30 s. A new one begins at 35 s, so
// 60 s makes 25 s of waiting and 65 s makes the 30 s that trigger.
void RuleEvaluationTest::holdTimeStartsOverAfterAFalseRefresh()
{
    QStringList lines;
    setLogSink([&lines](const QString& line) { lines << line; });
    // The rule gets a server because the trigger line in the log names it.
    NUTServer server("Rack", "h", 3493, "ups");
    auto rule = makeRule({ShutdownConditionType::onBattery, ComparisonOperator::equal});
    rule->setServer(&server);
    ManualClock clock;
    const QDateTime t0 = clock.now();
    const UPSStatus onBattery = makeStatus(80, 600, "OB");
    const UPSStatus online = makeStatus(80, 600, "OL");
    // The clock moved on to `seconds` after t0.
    auto at = [&clock, t0](int seconds) -> const Clock& {
        // Advances by the difference between the clock and the wanted time, so successive calls
        // must give increasing seconds.
        clock.advance(std::chrono::milliseconds(clock.now().msecsTo(t0.addSecs(seconds))));
        return clock;
    };

    // The first status that meets the condition starts the wait and records its time, but does not
    // trigger yet.
    QVERIFY(!holdTimeStep(*rule, onBattery, clock));
    QCOMPARE(rule->conditionMetSince(), std::optional<QDateTime>(t0));
    QVERIFY(!holdTimeStep(*rule, onBattery, at(25)));
    QVERIFY(!holdTimeStep(*rule, online, at(30))); // one false refresh
    QVERIFY(!rule->conditionMetSince());
    QVERIFY(!holdTimeStep(*rule, onBattery, at(35)));
    QVERIFY(!holdTimeStep(*rule, onBattery, at(60)));
    QVERIFY(holdTimeStep(*rule, onBattery, at(65))); // 30 s after the wait started again
    // One line for the whole sequence: starting, continuing and resetting the wait log nothing.
    QCOMPARE(lines, QStringList{"Rule 'R' triggered for server 'Rack'"});

    // The time passed in is recorded, not that of the clock, which still stands at 65 s. Clearing
    // conditionMetSince makes the next trigger wait for a full hold time again.
    markTriggered(*rule, t0.addSecs(66));
    QVERIFY(!rule->conditionMetSince());
    QCOMPARE(rule->lastTriggeredAt(), std::optional<QDateTime>(t0.addSecs(66)));

    rule->setIsEnabled(false); // a disabled rule freezes its bookkeeping
    // Set by hand so there is something to lose: for an enabled rule, the online status in the
    // next step would clear it.
    rule->setConditionMetSince(t0);
    QVERIFY(!holdTimeStep(*rule, online, at(100)));
    QCOMPARE(rule->conditionMetSince(), std::optional<QDateTime>(t0));
    // Detaches the rule from the local server before both go out of scope.
    rule->setServer(nullptr);
    setLogSink({});
}

// With no hold time, the call that first sees the condition met both starts the wait and triggers.
// The clock does not move in between, so no time has to pass.
void RuleEvaluationTest::zeroHoldTimeTriggersOnTheFirstStatus()
{
    setLogSink([](const QString&) {});
    auto rule = makeRule({ShutdownConditionType::onBattery, ComparisonOperator::equal});
    rule->setMinimumDuration(0);
    ManualClock clock;
    QVERIFY(!holdTimeStep(*rule, makeStatus(80, 600, "OL"), clock));
    QVERIFY(holdTimeStep(*rule, makeStatus(80, 600, "OB"), clock));
    // Triggering leaves the start time in place; markTriggered is what clears it.
    QCOMPARE(rule->conditionMetSince(), std::optional<QDateTime>(clock.now()));
    setLogSink({});
}

// The hold has to be measured in monotonic time. By the wall clock, the two-hour jump would
// complete a 600 s hold after 8 s, and a jump backwards would put the start in the future.
void RuleEvaluationTest::wallClockJumpsNeverShortenAHold()
{
    setLogSink([](const QString&) {});
    auto rule = makeRule({ShutdownConditionType::onBattery, ComparisonOperator::equal});
    rule->setMinimumDuration(600);
    ManualClock clock;
    const UPSStatus onBattery = makeStatus(80, 600, "OB");
    QVERIFY(!holdTimeStep(*rule, onBattery, clock));
    // Two hours of wall time pass at once (an NTP step, or a suspend), 8 s of real time.
    clock.jumpWallClock(std::chrono::hours(2));
    clock.advance(std::chrono::seconds(8));
    QVERIFY(!holdTimeStep(*rule, onBattery, clock));
    // The wall clock now stands about three hours before the start of the wait, yet the 8 s
    // already counted must remain.
    clock.jumpWallClock(-std::chrono::hours(5)); // and backwards: no harm either
    clock.advance(std::chrono::seconds(591));
    QVERIFY(!holdTimeStep(*rule, onBattery, clock));
    // 8 and 591 make 599 s, one short of the hold time; this last second completes it.
    clock.advance(std::chrono::seconds(1));
    QVERIFY(holdTimeStep(*rule, onBattery, clock)); // 600 s of monotonic time
    setLogSink({});
}

void RuleEvaluationTest::summarizes_data()
{
    using C = ShutdownConditionType;
    using O = ComparisonOperator;
    using A = ShutdownAction;
    QTest::addColumn<RuleShape>("rule");
    QTest::addColumn<QString>("summary");
    // Numbers are cut off, not rounded: 20.7 is shown as 20, where rounding would give 21.
    QTest::newRow("charge, truncated, delayed")
        << RuleShape{C::batteryCharge, O::lessThan, 20.7, absent, A::shutdownDelayed, 60}
        << "Battery charge < 20% → Shut Down After Delay (60s)";
    // Without a threshold the condition text is empty, but the arrow and the action remain, hence
    // the leading space.
    QTest::newRow("no threshold") << RuleShape{C::batteryCharge, O::lessThan, absent, absent, A::shutdownDelayed, 60}
                                  << " → Shut Down After Delay (60s)";
    // The hold-off of 60 s is set here as well, by default, but is shown only with the delayed
    // shutdown. 5.9 minutes are cut to 5.
    QTest::newRow("runtime") << RuleShape{C::batteryRuntime, O::lessThanOrEqual, 5.9, absent, A::sleep}
                             << "Battery runtime ≤ 5 minutes → Sleep";
    QTest::newRow("on battery") << RuleShape{C::onBattery, O::equal, absent, absent, A::executeScript}
                                << "UPS is on battery power → Run a Script";
    QTest::newRow("low battery") << RuleShape{C::lowBattery, O::equal, absent, absent, A::shutdownImmediate}
                                 << "UPS reports low battery → Shut Down Now";
    QTest::newRow("forced shutdown") << RuleShape{C::forcedShutdown, O::equal, absent, absent, A::executeScript}
                                     << "UPS server orders a forced shutdown (FSD) → Run a Script";
    QTest::newRow("load") << RuleShape{C::upsLoad, O::greaterThanOrEqual, 80, absent, A::notifyOnly}
                          << "UPS load ≥ 80% → Notify Only";
    QTest::newRow("charge and runtime") << RuleShape{C::batteryChargeAndRuntime, O::greaterThan, 90, 30.5}
                                        << "Battery charge > 90% AND runtime > 30 minutes → Notify Only";
    // With one of the two thresholds missing, the whole condition is dropped, not just its runtime
    // half.
    QTest::newRow("charge and runtime, one missing")
        << RuleShape{C::batteryChargeAndRuntime, O::greaterThan, 90} << " → Notify Only";
}

void RuleEvaluationTest::summarizes()
{
    QFETCH(RuleShape, rule);
    QFETCH(QString, summary);
    QCOMPARE(ruleSummary(*makeRule(rule)), summary);
}

void RuleEvaluationTest::defaultMessages_data()
{
    using C = ShutdownConditionType;
    using O = ComparisonOperator;
    using A = ShutdownAction;
    QTest::addColumn<RuleShape>("rule");
    QTest::addColumn<UPSStatus>("status");
    QTest::addColumn<QString>("message");
    // 42.9% is cut to 42, and 754 s are 12 whole minutes with 34 s left over. The action adds a
    // second sentence after the reading.
    QTest::newRow("charge and runtime, sleep")
        << RuleShape{C::batteryChargeAndRuntime, O::lessThan, 50, 20, A::sleep} << makeStatus(42.9, 754, "OB")
        << "Battery at 42% with 12 minutes remaining. Putting computer to sleep.";
    // 119 s is one second short of two minutes and is cut to 1. The wording keeps the plural.
    QTest::newRow("runtime 119 s is 1 minute")
        << RuleShape{C::batteryRuntime, O::lessThan, 5} << makeStatus(50, 119, "OB") << "Battery runtime is 1 minutes.";
    // Rounding 19.99 would announce 20%, which does not fit a rule for less than 20; cutting it
    // off gives 19.
    QTest::newRow("charge, delayed") << RuleShape{C::batteryCharge, O::lessThan, 20, absent, A::shutdownDelayed, 90}
                                     << makeStatus(19.99, 60, "OB")
                                     << "Battery charge is 19%. Shutting down in 90 seconds.";
    // A missing reading leaves its sentence empty, while the full stop and the action sentence
    // stay.
    QTest::newRow("charge missing") << RuleShape{C::batteryCharge, O::lessThan, 20, absent, A::shutdownImmediate}
                                    << makeStatus(absent, 60, "OB") << ". Shutting down now!";
    // opt() turns only NaN into a missing value, so infinity arrives as a reported charge. It has
    // no whole number to show, so N/A takes its place. Notify Only adds no action sentence.
    QTest::newRow("charge not finite") << RuleShape{C::batteryCharge, O::lessThan, 20}
                                       << makeStatus(std::numeric_limits<double>::infinity(), 60, "OB")
                                       << "Battery charge is N/A%.";
    QTest::newRow("on battery, script") << RuleShape{C::onBattery, O::equal, absent, absent, A::executeScript}
                                        << makeStatus(50, 60, "OB")
                                        << "UPS is running on battery power. Executing custom script.";
    QTest::newRow("low battery") << RuleShape{C::lowBattery, O::equal} << makeStatus(5, 60, "OB LB")
                                 << "UPS battery is critically low.";
    QTest::newRow("forced shutdown") << RuleShape{C::forcedShutdown, O::equal} << makeStatus(80, 600, "FSD OL")
                                     << "The UPS server ordered a forced shutdown.";
    QTest::newRow("load") << RuleShape{C::upsLoad, O::greaterThan, 80} << makeStatus(5, 60, "OL", 91.6)
                          << "UPS load is 91%.";
}

void RuleEvaluationTest::defaultMessages()
{
    QFETCH(RuleShape, rule);
    QFETCH(UPSStatus, status);
    QFETCH(QString, message);
    // The message is built from the rule and the status alone, without checking that the condition
    // is met, as the row with the missing charge shows.
    QCOMPARE(defaultRuleMessage(*makeRule(rule), status), message);
}
