#pragma once

#include "model/Enumerations.h"
#include "nut/UPSStatus.h"

#include <optional>
#include <QDateTime>
#include <QString>
#include <QUuid>

class NUTServer;
class ShutdownRule;

// The rules window's rules, worked out without widgets.
namespace RuleForms {

// The add/edit form: texts and choices, not the record, until it is saved.
struct Form
{
    QString name;
    std::optional<QUuid> serverId;
    QString serverName;
    ShutdownConditionType conditionType = ShutdownConditionType::batteryCharge;
    ComparisonOperator comparison = ComparisonOperator::lessThan;
    QString threshold = QStringLiteral("20");
    QString secondaryThreshold = QStringLiteral("10");
    ShutdownAction action = ShutdownAction::notifyOnly;
    QString delay = QStringLiteral("60");
    QString scriptPath;
    bool showNotification = true;
    QString message;
    QString holdTime = QStringLiteral("30");
};

// The form for a rule, or for a new rule on `firstServer` (may be null).
Form formFor(const ShutdownRule* rule, const NUTServer* firstServer);

// Which rows the condition and action show.
bool usesComparison(ShutdownConditionType type);
bool usesRuntime(ShutdownConditionType type);
QString thresholdUnit(ShutdownConditionType type); // "%" or "minutes"

// Why the form cannot be saved, field by field (the field's objectName -> the reason); empty
// when it can be. Negative delays and hold times are refused: nobody can wait a negative time.
QList<std::pair<QString, QString>> problems(const Form& form);
// A threshold as typed: a finite decimal number ("12", "-3.5", "1e3"), nothing else ("nan", "inf",
// "1e309", "0x10" and spaces are refused).
std::optional<double> decimalNumber(const QString& text);
bool isValid(const Form& form);

// "When battery charge < 20% for 30 seconds on Office, then shutdown after delay after 60 seconds
// and show notification".
QString rulePreview(const Form& form);

// Writes the form into the record (thresholds that do not read as numbers become absent, a delay
// that is no whole number 60, a hold time 30).
void apply(const Form& form, ShutdownRule& rule, NUTServer* server, const QDateTime& now);

// A threshold as the form shows it: 15 reads "15.0".
QString numberText(double value);

// "90s ago" style, whole units.
QString relativeTimeText(const QDateTime& then, const QDateTime& now);

// What the rule would do with the server's latest status: (would trigger, the text to show).
std::pair<bool, QString> testRule(const ShutdownRule& rule, const QString& serverName,
                                  const std::optional<UPSStatus>& status);

} // namespace RuleForms
