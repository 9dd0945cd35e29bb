/*
 * Turns a shutdown rule into editable texts and back, and puts into words what a form or a rule
 * would do, all without widgets. formFor() fills a Form from a record, problems() checks it, and
 * apply() writes it into the record. Checking and writing share decimalNumber() and wholeNumber(),
 * so a text that passes the check is read the same way when it is stored. No form or rule is kept
 * between calls, and apply() changes the record without saving it. testRule() stands apart from
 * the form: it judges a stored rule against one status.
 */
#include "ui/RuleForms.h"

#include "core/Readings.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"
#include "nut/StatusWords.h"
#include "rules/ConditionTypes.h"
#include "rules/RuleEvaluation.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RuleForms)
};
} // namespace

namespace RuleForms {
namespace {

// A whole number that a record's field can hold.
std::optional<int> wholeNumber(const QString& text)
{
    // Read as 64 bits first so that the range can be checked: 3000000000 is a whole number but
    // lies above the int maximum of 2147483647, and the cast below would not keep its value.
    const std::optional<qint64> value = parseNutInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return int(*value);
}

QString minutesText(qint64 seconds)
{
    // Dividing as a double keeps the part of a minute: 90 seconds give 1.5, where whole-number
    // division would give 1.
    return decimalText(double(seconds) / 60.0, 1, Text::tr(" min"));
}

} // namespace

QString numberText(double value)
{
    // The shortest text that reads back as the same double, so opening a rule and saving it
    // unchanged does not shift its threshold.
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Texts with a point or an exponent stay as they are (12.5, 1e+20), since ".0" after an
    // exponent would not read as a number. "inf" and "nan" have neither mark, hence the separate
    // test for finite values.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

Form formFor(const ShutdownRule* rule, const NUTServer* firstServer)
{
    Form form;
    // A new rule keeps the defaults of Form and takes over just the first server. Without a server
    // the id stays empty, which problems() reports.
    if (!rule) {
        if (firstServer) {
            form.serverId = firstServer->id();
            form.serverName = firstServer->name();
        }
        return form;
    }
    form.name = rule->name();
    // An existing rule without a server does not fall back to firstServer, so one must be picked
    // before the form is valid.
    if (const NUTServer* server = rule->server()) {
        form.serverId = server->id();
        form.serverName = server->name();
    }
    form.conditionType = rule->conditionType();
    form.comparison = rule->comparisonOperator();
    // An absent threshold opens with the text a new form starts with, and apply() stores that
    // number if it is left alone.
    form.threshold = rule->thresholdValue() ? numberText(*rule->thresholdValue()) : QStringLiteral("20");
    form.secondaryThreshold =
        rule->secondaryThresholdValue() ? numberText(*rule->secondaryThresholdValue()) : QStringLiteral("10");
    form.action = rule->action();
    form.delay = QString::number(rule->delaySeconds());
    // Absent texts become empty ones here, and apply() turns empty ones back into absent, so the
    // two functions must agree.
    form.scriptPath = rule->scriptPath().value_or(QString());
    form.showNotification = rule->showNotification();
    form.message = rule->notificationMessage().value_or(QString());
    form.holdTime = QString::number(rule->minimumDuration());
    return form;
}

bool usesComparison(ShutdownConditionType type)
{
    return conditionTypeInfo(type).comparesThreshold;
}

bool usesRuntime(ShutdownConditionType type)
{
    return conditionTypeInfo(type).usesRuntimeMinutes;
}

QString thresholdUnit(ShutdownConditionType type)
{
    return conditionTypeInfo(type).thresholdUnit;
}

std::optional<double> decimalNumber(const QString& text)
{
    // A digit is needed on at least one side of the point: "5." and ".5" match, "." does not. The
    // expression is static so that it is compiled once, not on each call.
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!decimal.match(text).hasMatch()) {
        return std::nullopt;
    }
    const std::optional<double> number = parseNutNumber(text);
    // A text can match the pattern and still exceed the range of a double, as 1e309 does, so the
    // parsed value is tested too.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

QList<std::pair<QString, QString>> problems(const Form& form)
{
    // Collects the problems of the whole form instead of stopping at the first, with at most one
    // entry per field.
    QList<std::pair<QString, QString>> found;
    if (form.name.isEmpty()) {
        found.append({QStringLiteral("ruleNameField"), Text::tr("Enter a name")});
    }
    if (!form.serverId) {
        found.append({QStringLiteral("serverPicker"), Text::tr("Select a server")});
    }
    const QString notANumber = Text::tr("Enter a finite decimal number (like 20 or 12.5)");
    // A threshold is checked only when the condition type uses it. Otherwise a leftover text does
    // not block saving, and apply() stores it as absent if it is no number.
    if (usesComparison(form.conditionType) && !decimalNumber(form.threshold)) {
        found.append({QStringLiteral("thresholdField"), notANumber});
    }
    if (usesRuntime(form.conditionType) && !decimalNumber(form.secondaryThreshold)) {
        found.append({QStringLiteral("runtimeField"), notANumber});
    }
    // Other actions skip this check, so an unreadable delay does not block them and is stored as
    // 60. Zero is accepted.
    if (form.action == ShutdownAction::shutdownDelayed) {
        const std::optional<int> delay = wholeNumber(form.delay);
        if (!delay) {
            found.append({QStringLiteral("delayField"), Text::tr("Enter a whole number of seconds")});
        } else if (*delay < 0) {
            found.append({QStringLiteral("delayField"), Text::tr("The delay cannot be negative")});
        }
    }
    if (form.action == ShutdownAction::executeScript && form.scriptPath.isEmpty()) {
        found.append({QStringLiteral("scriptPathField"), Text::tr("Choose a script")});
    }
    // The hold time is checked whatever the condition and action are. A number too large for int
    // gets the same message as a text that is no number.
    const std::optional<int> hold = wholeNumber(form.holdTime);
    if (!hold) {
        found.append({QStringLiteral("holdTimeField"), Text::tr("Enter a whole number of seconds")});
    } else if (*hold < 0) {
        found.append({QStringLiteral("holdTimeField"), Text::tr("The hold time cannot be negative")});
    }
    return found;
}

bool isValid(const Form& form)
{
    return problems(form).isEmpty();
}

QString rulePreview(const Form& form)
{
    // Takes the texts as typed rather than parsed numbers, so a sentence can be built while the
    // form still has problems.
    const QString condition =
        conditionPhrase(form.conditionType, rawValue(form.comparison), form.threshold, form.secondaryThreshold);
    const QString action = actionPhrase(form.action, form.delay);
    // Notifying is already what "only notify" does.
    const bool notifies = form.showNotification && form.action != ShutdownAction::notifyOnly;
    if (form.serverId) {
        // One arg() call with all the texts fills the places in a single pass. Chained calls would
        // also replace a "%1" that happens to stand in a server's name.
        return notifies ? Text::tr("When %1 for %2 seconds on %3, then %4, with a notification")
                              .arg(condition, form.holdTime, form.serverName, action)
                        : Text::tr("When %1 for %2 seconds on %3, then %4")
                              .arg(condition, form.holdTime, form.serverName, action);
    }
    return notifies
               ? Text::tr("When %1 for %2 seconds, then %3, with a notification").arg(condition, form.holdTime, action)
               : Text::tr("When %1 for %2 seconds, then %3").arg(condition, form.holdTime, action);
}

void apply(const Form& form, ShutdownRule& rule, NUTServer* server, const QDateTime& now)
{
    // Does not validate: call it after isValid(), or the fallbacks below silently replace
    // unreadable numbers. The server comes from the caller and is not looked up from
    // form.serverId.
    rule.setName(form.name);
    rule.setServer(server);
    rule.setConditionType(form.conditionType);
    rule.setComparisonOperator(form.comparison);
    rule.setThresholdValue(decimalNumber(form.threshold));
    rule.setSecondaryThresholdValue(decimalNumber(form.secondaryThreshold));
    rule.setAction(form.action);
    rule.setDelaySeconds(wholeNumber(form.delay).value_or(60));
    rule.setScriptPath(form.scriptPath.isEmpty() ? std::nullopt : std::optional<QString>(form.scriptPath));
    rule.setShowNotification(form.showNotification);
    rule.setNotificationMessage(form.message.isEmpty() ? std::nullopt : std::optional<QString>(form.message));
    rule.setMinimumDuration(wholeNumber(form.holdTime).value_or(30));
    rule.setModifiedAt(now);
}

QString relativeTimeText(const QDateTime& then, const QDateTime& now)
{
    // Units are cut off, not rounded: 59 reads "59s ago", 119 reads "1m ago", and 7199 reads "1h
    // ago".
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60) {
        return Text::tr("%1s ago").arg(seconds);
    }
    if (seconds < 3600) {
        return Text::tr("%1m ago").arg(seconds / 60);
    }
    if (seconds < 86400) {
        return Text::tr("%1h ago").arg(seconds / 3600);
    }
    return Text::tr("%1d ago").arg(seconds / 86400);
}

std::pair<bool, QString> testRule(const ShutdownRule& rule, const QString& serverName,
                                  const std::optional<UPSStatus>& status)
{
    if (!status) {
        return {false, Text::tr("No data from %1 — server may be disconnected").arg(serverName)};
    }
    QString current;
    // Each case prepares the reading to show beside the verdict. Where a needed number is missing,
    // the function returns before the condition is evaluated.
    switch (rule.conditionType()) {
    case ShutdownConditionType::onBattery:
    case ShutdownConditionType::lowBattery:
    case ShutdownConditionType::forcedShutdown:
        // Unlike the numeric cases, a missing status text does not end the test: it shows as
        // "unknown" and conditionHolds() still decides.
        current = Text::tr("UPS status: %1")
                      .arg(status->upsStatus() ? statusWords(*status->upsStatus()) : Text::tr("unknown"));
        break;
    case ShutdownConditionType::upsLoad:
        if (!status->upsLoad()) {
            return {false, Text::tr("UPS is not reporting load")};
        }
        current = Text::tr("Current load: %1").arg(wholeNumberText(*status->upsLoad(), QStringLiteral("%")));
        break;
    case ShutdownConditionType::batteryCharge:
        if (!status->batteryCharge()) {
            return {false, Text::tr("UPS is not reporting battery charge")};
        }
        current = Text::tr("Current charge: %1").arg(wholeNumberText(*status->batteryCharge(), QStringLiteral("%")));
        break;
    case ShutdownConditionType::batteryRuntime:
        if (!status->batteryRuntime()) {
            return {false, Text::tr("UPS is not reporting battery runtime")};
        }
        current = Text::tr("Current runtime: %1").arg(minutesText(*status->batteryRuntime()));
        break;
    case ShutdownConditionType::batteryChargeAndRuntime: {
        // Both readings are looked at before returning, so the message can name the two together:
        // "charge, runtime".
        QStringList missing;
        if (!status->batteryCharge()) {
            missing << Text::tr("charge");
        }
        if (!status->batteryRuntime()) {
            missing << Text::tr("runtime");
        }
        if (!missing.isEmpty()) {
            return {false, Text::tr("UPS is not reporting: %1").arg(missing.join(QStringLiteral(", ")))};
        }
        current = Text::tr("Charge: %1, Runtime: %2")
                      .arg(wholeNumberText(*status->batteryCharge(), QStringLiteral("%")),
                           minutesText(*status->batteryRuntime()));
        break;
    }
    }
    // A disabled rule is tested as if it were on, and says so; the record is not touched.
    const bool disabled = !rule.isEnabled();
    // Judged on this one status; the rule's hold time is not read here, so a rule can pass
    // although it would still have to wait.
    const bool met = conditionHolds(rule, *status);
    const QString suffix = disabled ? Text::tr(" (rule is disabled)") : QString();
    // The first value is the condition alone. A disabled rule whose condition holds returns true
    // with "WOULD TRIGGER (rule is disabled)" before the reading.
    return {met, (met ? Text::tr("WOULD TRIGGER") : Text::tr("Would not trigger")) + suffix + QStringLiteral(" — ") +
                     current};
}

} // namespace RuleForms
