#pragma once

#include "model/Enumerations.h"

#include <QString>

// One row per condition type: the fields a rule of that type uses and how it is said. The rule
// summaries, the rule notifications and the rules form all read their words here.
struct ConditionTypeInfo
{
    ShutdownConditionType type;
    bool comparesThreshold;  // a reading compared with `thresholdValue` by the rule's operator
    bool usesRuntimeMinutes; // and runtime minutes with `secondaryThresholdValue`
    QString thresholdUnit;   // "%" or "minutes"; empty when there is no threshold
    // The condition, "battery charge %1 %2%": %1 the operator, %2 the threshold, %3 the runtime
    // minutes. Starts in lower case unless it starts with a name ("UPS ...").
    QString phrase;
    // The condition as met, for a notification: "Battery charge is %1%", with %1 the reading
    // (charge, runtime minutes or load), or the charge and %2 the runtime minutes.
    QString metPhrase;
};

ConditionTypeInfo conditionTypeInfo(ShutdownConditionType type);

// `phrase` with its values filled in.
QString conditionPhrase(ShutdownConditionType type, const QString& op, const QString& threshold,
                        const QString& runtimeMinutes);

// What an action is called where a user reads it ("Shut Down After Delay"); the stored raw
// values keep their old words.
QString actionTitle(ShutdownAction action);
// The action inside a sentence, after "then": "shut down this computer after 60 seconds".
QString actionPhrase(ShutdownAction action, const QString& delaySeconds);
