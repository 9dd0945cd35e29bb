#include "rules/ConditionTypes.h"

#include <array>

namespace {
using T = ShutdownConditionType;

const std::array<ConditionTypeInfo, 7>& table()
{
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
    return info.usesRuntimeMinutes ? info.phrase.arg(op, threshold, runtimeMinutes) : info.phrase.arg(op, threshold);
}
