/*
 * Splits a ups.status into its flags, tests it for one flag, and turns it into a readable phrase.
 * Both public wordings go through statusWordsIn and differ only in whether its table is
 * translated, so order and fallbacks stay the same in each language. Known flags come first in
 * table order, then unknown ones as received: "CHRG OL XYZ" reads "Online, charging, XYZ" in
 * English.
 */
#include "nut/StatusWords.h"

#include <algorithm>
#include <array>
#include <QCoreApplication>
#include <utility>

QStringList statusFlags(const QString& upsStatus)
{
    return upsStatus.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// No status at all counts as the flag not being set.
bool hasStatusFlag(const std::optional<QString>& upsStatus, QLatin1String flag)
{
    return upsStatus && hasStatusFlag(QStringView(*upsStatus), flag);
}

bool hasStatusFlag(QStringView upsStatus, QLatin1String flag)
{
    // The words are views into the caller's text; repeated spaces yield no empty word, and the
    // comparison is case-sensitive.
    for (const QStringView word : upsStatus.tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == flag) {
            return true;
        }
    }
    return false;
}

namespace {
QString statusWordsIn(const QString& upsStatus, bool translated)
{
    // In the order they are said: what feeds the load first, then the battery, then the rest; in
    // the user's language.
    static const std::array<std::pair<QLatin1String, const char*>, 17> words{{
        {QLatin1String("FSD"), QT_TRANSLATE_NOOP("StatusWords", "forced shutdown")},
        {QLatin1String("OL"), QT_TRANSLATE_NOOP("StatusWords", "online")},
        {QLatin1String("OB"), QT_TRANSLATE_NOOP("StatusWords", "on battery")},
        {QLatin1String("BYPASS"), QT_TRANSLATE_NOOP("StatusWords", "on bypass")},
        {QLatin1String("OFF"), QT_TRANSLATE_NOOP("StatusWords", "output off")},
        {QLatin1String("CHRG"), QT_TRANSLATE_NOOP("StatusWords", "charging")},
        {QLatin1String("DISCHRG"), QT_TRANSLATE_NOOP("StatusWords", "discharging")},
        {QLatin1String("LB"), QT_TRANSLATE_NOOP("StatusWords", "low battery")},
        {QLatin1String("HB"), QT_TRANSLATE_NOOP("StatusWords", "high battery")},
        {QLatin1String("RB"), QT_TRANSLATE_NOOP("StatusWords", "replace battery")},
        {QLatin1String("OVER"), QT_TRANSLATE_NOOP("StatusWords", "overloaded")},
        {QLatin1String("TRIM"), QT_TRANSLATE_NOOP("StatusWords", "lowering high input voltage")},
        {QLatin1String("BOOST"), QT_TRANSLATE_NOOP("StatusWords", "raising low input voltage")},
        {QLatin1String("CAL"), QT_TRANSLATE_NOOP("StatusWords", "calibrating")},
        {QLatin1String("TEST"), QT_TRANSLATE_NOOP("StatusWords", "self-test running")},
        {QLatin1String("ALARM"), QT_TRANSLATE_NOOP("StatusWords", "alarm")},
        {QLatin1String("WAIT"), QT_TRANSLATE_NOOP("StatusWords", "waiting for data")},
    }};
    const QStringList flags = statusFlags(upsStatus);
    QStringList said;
    // Walking the table instead of the flags gives the fixed order and says a repeated flag once.
    for (const auto& [flag, word] : words) {
        if (flags.contains(flag)) {
            said << (translated ? QCoreApplication::translate("StatusWords", word) : QString::fromLatin1(word));
        }
    }
    for (const QString& flag : flags) {
        const bool known =
            std::any_of(words.begin(), words.end(), [&](const auto& entry) { return entry.first == flag; });
        // An unknown flag that comes twice is kept once.
        if (!known && !said.contains(flag)) {
            said << flag;
        }
    }
    // Reached for an empty status or one of spaces only. It must come before the capital letter
    // below, which needs a first character.
    if (said.isEmpty()) {
        return upsStatus;
    }
    QString text = said.join(QStringLiteral(", "));
    text[0] = text[0].toUpper();
    return text;
}
} // namespace

QString statusWords(const QString& upsStatus)
{
    return statusWordsIn(upsStatus, true);
}

QString statusWordsInEnglish(const QString& upsStatus)
{
    return statusWordsIn(upsStatus, false);
}
