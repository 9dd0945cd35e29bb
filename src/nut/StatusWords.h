#pragma once

#include <optional>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

// The flags of a NUT ups.status are whole words: "OB DISCHRG" is on battery and discharging, never
// charging, although "CHRG" is part of "DISCHRG".
QStringList statusFlags(const QString& upsStatus);
bool hasStatusFlag(const std::optional<QString>& upsStatus, QLatin1String flag);
// The same without copying a word: every status of every poll is looked at this way.
bool hasStatusFlag(QStringView upsStatus, QLatin1String flag);
inline bool hasStatusFlag(const QString& upsStatus, QLatin1String flag)
{
    return hasStatusFlag(QStringView(upsStatus), flag);
}

// ups.status in the user's words and language, for every place that shows it (the tray, the
// status cards, the rule test): "On battery, discharging", "Online, charging", "On battery, low
// battery", "Forced shutdown, online". The state of the power comes first; a word NUT may add that
// is not known here is kept as it is.
QString statusWords(const QString& upsStatus);
// The same in English, for what is kept and read back (the history's events, the report).
QString statusWordsInEnglish(const QString& upsStatus);
