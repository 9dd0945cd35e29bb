#pragma once

#include <array>
#include <optional>
#include <QList>
#include <QString>

// The three string-valued enumerations that describe a rule. The raw value is the text that is
// stored and shown; conversion from text is exact (case and all), and an unknown text gives no case.

enum class ShutdownConditionType {
    batteryCharge,
    batteryRuntime,
    onBattery,
    lowBattery,
    upsLoad,
    batteryChargeAndRuntime,
    forcedShutdown
};

enum class ComparisonOperator { lessThan, lessThanOrEqual, greaterThan, greaterThanOrEqual, equal };

enum class ShutdownAction { notifyOnly, executeScript, shutdownImmediate, shutdownDelayed, sleep };

// Raw values in case order, one table per enumeration.
template <typename E>
struct EnumRawValues;

template <>
struct EnumRawValues<ShutdownConditionType>
{
    static constexpr std::array<const char*, 7> texts = {
        "Battery Charge %",      "Battery Runtime", "On Battery",
        "Low Battery",           "UPS Load %",      "Battery Charge % AND Runtime",
        "Forced Shutdown (FSD)",
    };
};

template <>
struct EnumRawValues<ComparisonOperator>
{
    static constexpr std::array<const char*, 5> texts = {"<", "\u2264", ">", "\u2265", "="};
};

template <>
struct EnumRawValues<ShutdownAction>
{
    static constexpr std::array<const char*, 5> texts = {
        "Notify Only", "Execute Script", "Shutdown Immediately", "Shutdown After Delay", "Sleep",
    };
};

template <typename E>
QString rawValue(E value)
{
    return QString::fromUtf8(EnumRawValues<E>::texts[size_t(value)]);
}

template <typename E>
std::optional<E> fromRawValue(const QString& text)
{
    const auto& texts = EnumRawValues<E>::texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (text == QString::fromUtf8(texts[i])) {
            return E(i);
        }
    }
    return std::nullopt;
}

// Every case, in declaration order (the order pickers show them in).
template <typename E>
QList<E> allCases()
{
    QList<E> cases;
    for (size_t i = 0; i < EnumRawValues<E>::texts.size(); ++i) {
        cases.append(E(i));
    }
    return cases;
}
