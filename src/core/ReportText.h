#pragma once

#include <cmath>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Number and time formats of the diagnostic report.
namespace ReportText {

// The shortest form that reads back as the same value, with at least one decimal place
// ("100.0", "13.6", "230.5"); "inf", "-inf" and "nan" for values that are not finite.
inline QString number(double value)
{
    if (std::isnan(value)) {
        return QStringLiteral("nan");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    }
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

inline QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Fixed equivalents of the long date and complete time styles: "Sunday, December 13, 2026 at
// 07:12:05 UTC" in local time with its zone.
inline QString longDateTime(const QDateTime& time)
{
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("dddd, MMMM d, yyyy 'at' HH:mm:ss t"));
}

// The abbreviated date and standard time: "Dec 13, 2026 at 07:12:05".
inline QString shortDateTime(const QDateTime& time)
{
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("MMM d, yyyy 'at' HH:mm:ss"));
}

} // namespace ReportText
