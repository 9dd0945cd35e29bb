/*
 * Keeps the wording and field use of the condition types in one constant table, and the titles and
 * sentence parts of the actions in two switches. conditionTypeInfo() picks a row by the type's
 * numeric value and translates its texts; conditionPhrase() starts from that result and puts in
 * the operator and the values. The functions share no state besides the constant table.
 */
#include "rules/ConditionTypes.h"

#include "core/PlatformTexts.h"

#include <array>
#include <QCoreApplication>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ConditionTypes)
};
} // namespace

namespace {
using T = ShutdownConditionType;

// The texts are translated when asked for, so they follow the language loaded by then.
struct Row
{
    ShutdownConditionType type;
    bool comparesThreshold;
    bool usesRuntimeMinutes;
    const char* thresholdUnit;
    const char* phrase;
    const char* metPhrase;
};

// A row's position must equal the numeric value of its type, because conditionTypeInfo() uses that
// value as the index, without a bounds check. A type added or moved in the enum needs the same
// change here. QT_TRANSLATE_NOOP only marks a text for extraction and leaves it a plain literal,
// which is what lets the table be constexpr.
constexpr std::array<Row, 7> rows{{
    {T::batteryCharge, true, false, "%", QT_TRANSLATE_NOOP("ConditionTypes", "battery charge %1 %2%"),
     QT_TRANSLATE_NOOP("ConditionTypes", "Battery charge is %1%")},
    {T::batteryRuntime, true, false, QT_TRANSLATE_NOOP("ConditionTypes", "minutes"),
     QT_TRANSLATE_NOOP("ConditionTypes", "battery runtime %1 %2 minutes"),
     QT_TRANSLATE_NOOP("ConditionTypes", "Battery runtime is %1 minutes")},
    {T::onBattery, false, false, "", QT_TRANSLATE_NOOP("ConditionTypes", "UPS is on battery power"),
     QT_TRANSLATE_NOOP("ConditionTypes", "UPS is running on battery power")},
    {T::lowBattery, false, false, "", QT_TRANSLATE_NOOP("ConditionTypes", "UPS reports low battery"),
     QT_TRANSLATE_NOOP("ConditionTypes", "UPS battery is critically low")},
    {T::upsLoad, true, false, "%", QT_TRANSLATE_NOOP("ConditionTypes", "UPS load %1 %2%"),
     QT_TRANSLATE_NOOP("ConditionTypes", "UPS load is %1%")},
    {T::batteryChargeAndRuntime, true, true, "%",
     QT_TRANSLATE_NOOP("ConditionTypes", "battery charge %1 %2% AND runtime %1 %3 minutes"),
     QT_TRANSLATE_NOOP("ConditionTypes", "Battery at %1% with %2 minutes remaining")},
    {T::forcedShutdown, false, false, "",
     QT_TRANSLATE_NOOP("ConditionTypes", "UPS server orders a forced shutdown (FSD)"),
     QT_TRANSLATE_NOOP("ConditionTypes", "The UPS server ordered a forced shutdown")},
}};

QString translated(const char* text)
{
    // The empty unit of a type without threshold skips the lookup and stays empty.
    return *text ? Text::tr(text) : QString();
}
} // namespace

ConditionTypeInfo conditionTypeInfo(ShutdownConditionType type)
{
    const Row& row = rows[std::size_t(type)];
    return {row.type,
            row.comparesThreshold,
            row.usesRuntimeMinutes,
            translated(row.thresholdUnit),
            translated(row.phrase),
            translated(row.metPhrase)};
}

QString conditionPhrase(ShutdownConditionType type, const QString& op, const QString& threshold,
                        const QString& runtimeMinutes)
{
    const ConditionTypeInfo info = conditionTypeInfo(type);
    // These phrases hold no placeholders, so the values passed in are ignored; calling arg() on
    // them would only make Qt warn.
    if (!info.comparesThreshold) {
        return info.phrase;
    }
    // The values go in through one arg() call, so a "%1" inside a value is not replaced in turn.
    // The combined phrase names %1 twice and gets the operator in both places: "<", "20" and "5"
    // give "battery charge < 20% AND runtime < 5 minutes".
    return info.usesRuntimeMinutes ? info.phrase.arg(op, threshold, runtimeMinutes) : info.phrase.arg(op, threshold);
}

QString actionTitle(ShutdownAction action)
{
    switch (action) {
    case ShutdownAction::notifyOnly:
        return Text::tr("Notify Only");
    case ShutdownAction::executeScript:
        return Text::tr("Run a Script");
    case ShutdownAction::shutdownImmediate:
        return Text::tr("Shut Down Now");
    case ShutdownAction::shutdownDelayed:
        return Text::tr("Shut Down After Delay");
    case ShutdownAction::sleep:
        return Text::tr("Sleep");
    }
    // Reached only by a value without a case above. With no default case, compilers can warn when
    // an action is added and not handled here.
    return rawValue(action);
}

QString actionPhrase(ShutdownAction action, const QString& delaySeconds)
{
    const QString computer = PlatformWords::computer();
    switch (action) {
    case ShutdownAction::notifyOnly:
        return Text::tr("only notify");
    case ShutdownAction::executeScript:
        return Text::tr("run the script");
    case ShutdownAction::shutdownImmediate:
        return Text::tr("shut down this %1").arg(computer);
    case ShutdownAction::shutdownDelayed:
        // The delay comes as text, so only exactly "1" takes the singular; "0" and "60" take the
        // plural.
        return delaySeconds == QLatin1String("1")
                   ? Text::tr("shut down this %1 after 1 second").arg(computer)
                   : Text::tr("shut down this %1 after %2 seconds").arg(computer, delaySeconds);
    case ShutdownAction::sleep:
        return Text::tr("put this %1 to sleep").arg(computer);
    }
    return rawValue(action).toLower();
}
