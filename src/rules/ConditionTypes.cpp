/*
 * Holds the wording for rule conditions and actions. A condition's words come from one table,
 * looked up by the numeric value of its type, and conditionPhrase() fills the placeholders of the
 * row it finds. The action texts are plain switches, in one form for titles and another for use
 * inside a sentence.
 */
#include "rules/ConditionTypes.h"

#include "core/PlatformTexts.h"

#include <array>

namespace {
using T = ShutdownConditionType;

const std::array<ConditionTypeInfo, 7>& table()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. Row n must describe the enum value n: the lookup goes by position and does not
    // compare the `type` field.
    static const std::array<ConditionTypeInfo, 7> rows{{
        {T::batteryCharge, true, false, QStringLiteral("%"), QStringLiteral("battery charge %1 %2%"),
         QStringLiteral("Battery charge is %1%")},
        {T::batteryRuntime, true, false, QStringLiteral("minutes"), QStringLiteral("battery runtime %1 %2 minutes"),
         QStringLiteral("Battery runtime is %1 minutes")},
        {T::onBattery,
         false,
         false,
         {},
         QStringLiteral("UPS is on battery power"),
         QStringLiteral("UPS is running on battery power")},
        {T::lowBattery,
         false,
         false,
         {},
         QStringLiteral("UPS reports low battery"),
         QStringLiteral("UPS battery is critically low")},
        {T::upsLoad, true, false, QStringLiteral("%"), QStringLiteral("UPS load %1 %2%"),
         QStringLiteral("UPS load is %1%")},
        {T::batteryChargeAndRuntime, true, true, QStringLiteral("%"),
         QStringLiteral("battery charge %1 %2% AND runtime %1 %3 minutes"),
         QStringLiteral("Battery at %1% with %2 minutes remaining")},
        {T::forcedShutdown,
         false,
         false,
         {},
         QStringLiteral("UPS server orders a forced shutdown (FSD)"),
         QStringLiteral("The UPS server ordered a forced shutdown")},
    }};
    return rows;
}
} // namespace

const ConditionTypeInfo& conditionTypeInfo(ShutdownConditionType type)
{
    return table()[std::size_t(type)];
}

QString conditionPhrase(ShutdownConditionType type, const QString& op, const QString& threshold,
                        const QString& runtimeMinutes)
{
    const ConditionTypeInfo& info = conditionTypeInfo(type);
    if (!info.comparesThreshold) {
        return info.phrase;
    }
    // The values go in with one arg() call, so a percent sign inside a value is not taken for a
    // placeholder. "battery charge %1 %2%" with "<" and "20" gives "battery charge < 20%"; the
    // last percent sign has no digit after it and stays. The combined phrase uses %1 twice, so
    // both comparisons show the same operator.
    return info.usesRuntimeMinutes ? info.phrase.arg(op, threshold, runtimeMinutes) : info.phrase.arg(op, threshold);
}

QString actionTitle(ShutdownAction action)
{
    switch (action) {
    case ShutdownAction::notifyOnly:
        return QStringLiteral("Notify Only");
    case ShutdownAction::executeScript:
        return QStringLiteral("Run a Script");
    case ShutdownAction::shutdownImmediate:
        return QStringLiteral("Shut Down Now");
    case ShutdownAction::shutdownDelayed:
        return QStringLiteral("Shut Down After Delay");
    case ShutdownAction::sleep:
        return QStringLiteral("Sleep");
    }
    // Reached only by a value that matches none of the cases above; the raw value is then shown.
    return rawValue(action);
}

QString actionPhrase(ShutdownAction action, const QString& delaySeconds)
{
    const QString computer = PlatformTexts::computer();
    switch (action) {
    case ShutdownAction::notifyOnly:
        return QStringLiteral("only notify");
    case ShutdownAction::executeScript:
        return QStringLiteral("run the script");
    case ShutdownAction::shutdownImmediate:
        return QStringLiteral("shut down this %1").arg(computer);
    case ShutdownAction::shutdownDelayed:
        // The delay arrives as text, so the singular is chosen by comparing with "1".
        return delaySeconds == QLatin1String("1")
                   ? QStringLiteral("shut down this %1 after 1 second").arg(computer)
                   : QStringLiteral("shut down this %1 after %2 seconds").arg(computer, delaySeconds);
    case ShutdownAction::sleep:
        return QStringLiteral("put this %1 to sleep").arg(computer);
    }
    return rawValue(action).toLower();
}
