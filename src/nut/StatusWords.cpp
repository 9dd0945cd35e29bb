/*
 * Splits a status text into its flags and puts them into words for people. Testing for one flag
 * and wording the whole text share the same split, so both see the same flags.
 */
#include "nut/StatusWords.h"

#include <algorithm>
#include <array>
#include <utility>

QStringList statusFlags(const QString& upsStatus)
{
    return upsStatus.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool hasStatusFlag(const std::optional<QString>& upsStatus, QLatin1String flag)
{
    // Whole flags are compared, so CHRG is not found in DISCHRG.
    return upsStatus && statusFlags(*upsStatus).contains(flag);
}

QString statusWords(const QString& upsStatus)
{
    // In the order they are said: what feeds the load first, then the battery, then the rest.
    static const std::array<std::pair<QLatin1String, const char*>, 17> words{{
        {QLatin1String("FSD"), "forced shutdown"},
        {QLatin1String("OL"), "online"},
        {QLatin1String("OB"), "on battery"},
        {QLatin1String("BYPASS"), "on bypass"},
        {QLatin1String("OFF"), "output off"},
        {QLatin1String("CHRG"), "charging"},
        {QLatin1String("DISCHRG"), "discharging"},
        {QLatin1String("LB"), "low battery"},
        {QLatin1String("HB"), "high battery"},
        {QLatin1String("RB"), "replace battery"},
        {QLatin1String("OVER"), "overloaded"},
        {QLatin1String("TRIM"), "lowering high input voltage"},
        {QLatin1String("BOOST"), "raising low input voltage"},
        {QLatin1String("CAL"), "calibrating"},
        {QLatin1String("TEST"), "self-test running"},
        {QLatin1String("ALARM"), "alarm"},
        {QLatin1String("WAIT"), "waiting for data"},
    }};
    const QStringList flags = statusFlags(upsStatus);
    QStringList said;
    // Walking the table, not the flags, fixes the order and says a repeated flag once: "LB DISCHRG
    // OB" becomes "On battery, discharging, low battery".
    for (const auto& [flag, word] : words) {
        if (flags.contains(flag)) {
            said << QString::fromLatin1(word);
        }
    }
    // Flags without an entry follow as the server wrote them, in its order and without repeats.
    for (const QString& flag : flags) {
        const bool known =
            std::any_of(words.begin(), words.end(), [&](const auto& entry) { return entry.first == flag; });
        if (!known && !said.contains(flag)) {
            said << flag;
        }
    }
    // Empty or blank input comes back unchanged, and the indexing of the first character below
    // always has one.
    if (said.isEmpty()) {
        return upsStatus;
    }
    QString text = said.join(QStringLiteral(", "));
    text[0] = text[0].toUpper();
    return text;
}
