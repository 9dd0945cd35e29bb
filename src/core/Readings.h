#pragma once

#include <cmath>
#include <cstdio>
#include <QLocale>
#include <QString>

// A reading shown as a whole number: the fraction dropped (toward zero). A value that is not
// finite has no whole-number form and shows "N/A"; it never reaches an integer conversion.
inline QString wholeNumberText(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.0e18) {
        return QStringLiteral("N/A");
    }
    return QString::number(static_cast<long long>(std::trunc(value)));
}

// A whole-number reading with its unit ("97%", "512W"); a reading that is not finite is "N/A",
// without the unit.
inline QString wholeNumberText(double value, const QString& unit)
{
    const QString number = wholeNumberText(value);
    return std::isfinite(value) && number != QLatin1String("N/A") ? number + unit : number;
}

// A reading with a fixed number of decimals, rounded as C's printf does ("%.1f" of 31.25 is
// "31.2"), with the user's decimal separator ("31,2" in German) and its unit; "N/A" when it is
// not finite.
inline QString decimalText(double value, int decimals, const QString& unit)
{
    if (!std::isfinite(value)) {
        return QStringLiteral("N/A");
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return QString::fromLatin1(buffer).replace(QLatin1Char('.'), QLocale().decimalPoint()) + unit;
}
