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

const std::array<ConditionTypeInfo, 7>& table()
{
    static const std::array<ConditionTypeInfo, 7> rows{{
        {T::batteryCharge, true, false, QStringLiteral("%"), Text::tr("battery charge %1 %2%"),
         Text::tr("Battery charge is %1%")},
        {T::batteryRuntime, true, false, QStringLiteral("minutes"), Text::tr("battery runtime %1 %2 minutes"),
         Text::tr("Battery runtime is %1 minutes")},
        {T::onBattery,
         false,
         false,
         {},
         Text::tr("UPS is on battery power"),
         Text::tr("UPS is running on battery power")},
        {T::lowBattery,
         false,
         false,
         {},
         Text::tr("UPS reports low battery"),
         Text::tr("UPS battery is critically low")},
        {T::upsLoad, true, false, QStringLiteral("%"), Text::tr("UPS load %1 %2%"), Text::tr("UPS load is %1%")},
        {T::batteryChargeAndRuntime, true, true, QStringLiteral("%"),
         Text::tr("battery charge %1 %2% AND runtime %1 %3 minutes"),
         Text::tr("Battery at %1% with %2 minutes remaining")},
        {T::forcedShutdown,
         false,
         false,
         {},
         Text::tr("UPS server orders a forced shutdown (FSD)"),
         Text::tr("The UPS server ordered a forced shutdown")},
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
    return rawValue(action);
}

QString actionPhrase(ShutdownAction action, const QString& delaySeconds)
{
    const QString computer = PlatformTexts::computer();
    switch (action) {
    case ShutdownAction::notifyOnly:
        return Text::tr("only notify");
    case ShutdownAction::executeScript:
        return Text::tr("run the script");
    case ShutdownAction::shutdownImmediate:
        return Text::tr("shut down this %1").arg(computer);
    case ShutdownAction::shutdownDelayed:
        return delaySeconds == QLatin1String("1")
                   ? Text::tr("shut down this %1 after 1 second").arg(computer)
                   : Text::tr("shut down this %1 after %2 seconds").arg(computer, delaySeconds);
    case ShutdownAction::sleep:
        return Text::tr("put this %1 to sleep").arg(computer);
    }
    return rawValue(action).toLower();
}
