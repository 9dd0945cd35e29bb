#pragma once

#include <cmath>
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
