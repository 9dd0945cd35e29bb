/*
 * Decides whether a rule's condition holds for a UPS status and whether it has held long enough to
 * act, and words the rule and its notification. evaluate() puts the enabled check in front of
 * conditionHolds(), where a missing reading or threshold is logged and counts as not met.
 * holdTimeStep() builds on evaluate() and keeps its progress in the rule itself, so it must be
 * called repeatedly with the same rule object. After it returns true, markTriggered() starts the
 * wait over; without that call, the next step with the condition still met returns true again.
 */
#include "rules/RuleEvaluation.h"

#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "core/Readings.h"
#include "model/NUTServer.h"
#include "rules/ConditionTypes.h"

#include <cmath>

namespace {

// The flag of ups.status that a flag condition looks for.
QLatin1String statusFlag(ShutdownConditionType type)
{
    switch (type) {
    case ShutdownConditionType::onBattery:
        return QLatin1String("OB");
    case ShutdownConditionType::lowBattery:
        return QLatin1String("LB");
    // Covers forcedShutdown; conditionHolds() calls this for the three flag types only.
    default:
        return QLatin1String("FSD");
    }
}

bool compare(ComparisonOperator op, double value, double threshold)
{
    switch (op) {
    case ComparisonOperator::lessThan:
        return value < threshold;
    case ComparisonOperator::lessThanOrEqual:
        return value <= threshold;
    case ComparisonOperator::greaterThan:
        return value > threshold;
    case ComparisonOperator::greaterThanOrEqual:
        return value >= threshold;
    case ComparisonOperator::equal:
        // "Closer than 0.01". In binary floating point 50.01 - 50 comes out just below 0.01, so
        // a reading exactly 0.01 away would pass; the small margin keeps it out.
        return std::fabs(value - threshold) < 0.01 - 1e-9;
    }
    return false;
}

// The reason has to begin with the quote that closes the rule's name, as the constants below do: a
// rule named Night gives "Rule 'Night': No threshold configured". The result is always false, so
// callers can log and return in one statement.
bool notEvaluable(const ShutdownRule& rule, const QString& reason)
{
    logLine(QStringLiteral("Rule '") + rule.name() + reason);
    return false;
}

const QString noStatus = QStringLiteral("': UPS not reporting status — condition cannot be evaluated");
const QString noCharge = QStringLiteral("': UPS not reporting battery charge — condition cannot be evaluated");
const QString noRuntime = QStringLiteral("': UPS not reporting battery runtime — condition cannot be evaluated");
const QString noLoad = QStringLiteral("': UPS not reporting load — condition cannot be evaluated");
const QString noThreshold = QStringLiteral("': No threshold configured");

// Keeps the fraction, which matters at the threshold: 90 s is 1.5 minutes and does not meet "at
// most 1".
double minutes(qint64 seconds)
{
    return double(seconds) / 60.0;
}

// One reading against the rule's threshold, or false and the line for whichever is missing.
bool compareReading(const ShutdownRule& rule, std::optional<double> reading, const QString& missingReading)
{
    // The reading is checked before the threshold, so when both are missing only the reading is
    // logged.
    if (!reading) {
        return notEvaluable(rule, missingReading);
    }
    if (!rule.thresholdValue()) {
        return notEvaluable(rule, noThreshold);
    }
    return compare(rule.comparisonOperator(), *reading, *rule.thresholdValue());
}

} // namespace

// A disabled rule is false before its condition is looked at, so it logs nothing about missing
// readings. conditionHolds() itself ignores whether the rule is enabled.
bool evaluate(const ShutdownRule& rule, const UPSStatus& status)
{
    return rule.isEnabled() && conditionHolds(rule, status);
}

bool conditionHolds(const ShutdownRule& rule, const UPSStatus& status)
{
    const ComparisonOperator op = rule.comparisonOperator();
    const std::optional<double> threshold = rule.thresholdValue();
    switch (rule.conditionType()) {
    case ShutdownConditionType::onBattery:
    case ShutdownConditionType::lowBattery:
    case ShutdownConditionType::forcedShutdown: {
        if (!status.upsStatus()) {
            return notEvaluable(rule, noStatus);
        }
        return status.upsStatus()->contains(statusFlag(rule.conditionType()));
    }
    case ShutdownConditionType::batteryCharge:
        return compareReading(rule, status.batteryCharge(), noCharge);
    case ShutdownConditionType::upsLoad:
        return compareReading(rule, status.upsLoad(), noLoad);
    case ShutdownConditionType::batteryRuntime: {
        std::optional<double> runtime;
        // The runtime is reported in seconds while the threshold is in minutes; a missing runtime
        // stays empty so that compareReading() logs it.
        if (status.batteryRuntime()) {
            runtime = minutes(*status.batteryRuntime());
        }
        return compareReading(rule, runtime, noRuntime);
    }
    case ShutdownConditionType::batteryChargeAndRuntime:
        if (!status.batteryCharge()) {
            return notEvaluable(rule, noCharge);
        }
        if (!status.batteryRuntime()) {
            return notEvaluable(rule, noRuntime);
        }
        if (!threshold || !rule.secondaryThresholdValue()) {
            return notEvaluable(rule, QStringLiteral("': Missing threshold values"));
        }
        // One operator serves both comparisons, and both must hold. With "less than", thresholds
        // 30 and 5, a charge of 25 and a runtime of 240 s, 25 < 30 and 4 < 5 hold; at 300 s the
        // second fails, as 5 is not below 5.
        return compare(op, *status.batteryCharge(), *threshold) &&
               compare(op, minutes(*status.batteryRuntime()), *rule.secondaryThresholdValue());
    }
    return false;
}

bool holdTimeStep(ShutdownRule& rule, const UPSStatus& status, const Clock& clock)
{
    // Returns before the reset below, so a disabled rule keeps the start time it had.
    if (!rule.isEnabled()) {
        return false;
    }
    if (!evaluate(rule, status)) {
        // One step without the condition, even just for a missing reading, discards the time
        // gathered so far; the next step that meets it starts a full wait.
        rule.setConditionMetSince(std::nullopt);
        return false;
    }
    const std::chrono::milliseconds hold = std::chrono::seconds(rule.minimumDuration());
    // Both times are needed to count as started. The wait is measured on the monotonic one, so
    // setting the system clock neither shortens nor lengthens it.
    if (!rule.conditionMetSince() || !rule.conditionMetMonotonic()) {
        rule.setConditionMet(clock.now(), clock.monotonic());
        // A rule without a minimum duration triggers on the first step that meets it. With 30 s, a
        // condition first seen at 100 s returns false here, still false at 129 s, and true from
        // 130 s on.
        if (hold.count() > 0) {
            return false;
        }
    } else if (clock.monotonic() - *rule.conditionMetMonotonic() < hold) {
        return false;
    }
    const QString serverName = rule.server() ? rule.server()->name() : QString();
    logLine(QStringLiteral("Rule '%1' triggered for server '%2'").arg(rule.name(), serverName));
    return true;
}

void markTriggered(ShutdownRule& rule, const QDateTime& now)
{
    // Clearing the start makes a condition that stays met wait its whole minimum duration again
    // before the next trigger.
    rule.setConditionMetSince(std::nullopt);
    rule.setLastTriggeredAt(now);
}

QString ruleSummary(const ShutdownRule& rule)
{
    const ConditionTypeInfo info = conditionTypeInfo(rule.conditionType());
    const std::optional<double> first = rule.thresholdValue();
    const std::optional<double> second = rule.secondaryThresholdValue();
    QString condition;
    // A threshold the rule lacks leaves the condition out.
    if (!info.comparesThreshold || (first && (!info.usesRuntimeMinutes || second))) {
        condition =
            conditionPhrase(rule.conditionType(), rawValue(rule.comparisonOperator()),
                            first ? wholeNumberText(*first) : QString(), second ? wholeNumberText(*second) : QString());
        condition[0] = condition[0].toUpper();
    }
    QString summary = condition + QStringLiteral(" → ") + actionTitle(rule.action());
    if (rule.action() == ShutdownAction::shutdownDelayed) {
        summary += QStringLiteral(" (%1s)").arg(rule.delaySeconds());
    }
    return summary;
}

QString defaultRuleMessage(const ShutdownRule& rule, const UPSStatus& status)
{
    // Integer division drops the started minute, unlike minutes(): 119 s reads as "1" here but is
    // compared as about 1.98.
    auto wholeMinutes = [](qint64 seconds) { return QString::number(seconds / 60); };
    const QString met = conditionTypeInfo(rule.conditionType()).metPhrase;
    QString condition;
    switch (rule.conditionType()) {
    case ShutdownConditionType::onBattery:
    case ShutdownConditionType::lowBattery:
    case ShutdownConditionType::forcedShutdown:
        condition = met;
        break;
    case ShutdownConditionType::batteryCharge:
        if (status.batteryCharge()) {
            condition = met.arg(wholeNumberText(*status.batteryCharge()));
        }
        break;
    case ShutdownConditionType::batteryRuntime:
        if (status.batteryRuntime()) {
            condition = met.arg(wholeMinutes(*status.batteryRuntime()));
        }
        break;
    case ShutdownConditionType::upsLoad:
        if (status.upsLoad()) {
            condition = met.arg(wholeNumberText(*status.upsLoad()));
        }
        break;
    case ShutdownConditionType::batteryChargeAndRuntime:
        if (status.batteryCharge() && status.batteryRuntime()) {
            // The combined phrase takes the charge as %1 and the minutes as %2, so 25 and 250 s
            // read "Battery at 25% with 4 minutes remaining".
            condition = met.arg(wholeNumberText(*status.batteryCharge()), wholeMinutes(*status.batteryRuntime()));
        }
        break;
    }
    switch (rule.action()) {
    case ShutdownAction::notifyOnly:
        return condition + QStringLiteral(".");
    case ShutdownAction::executeScript:
        return condition + QStringLiteral(". Executing custom script.");
    case ShutdownAction::shutdownImmediate:
        return condition + QStringLiteral(". Shutting down now!");
    case ShutdownAction::shutdownDelayed:
        return condition + QStringLiteral(". Shutting down in %1 seconds.").arg(rule.delaySeconds());
    case ShutdownAction::sleep:
        return condition + QStringLiteral(". Putting %1 to sleep.").arg(PlatformTexts::computer());
    }
    return condition;
}
