/*
 * Reads UPower's settings for a low battery from its configuration file and explains to the user
 * how they relate to Orvik's own shutdown. read() loads the file and hands its text to parse(),
 * which starts from the defaults of UPowerPolicy and replaces what the file sets.
 * upowerPolicyText() then words the result, by charge or by time left, or says that the settings
 * could not be read. Nothing here writes to the file.
 */
#include "services/UPowerPolicy.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    // Gives the free functions here a tr(), which they would otherwise lack, not being members of
    // a QObject.
    Q_DECLARE_TR_FUNCTIONS(UPowerPolicy)
};
} // namespace

namespace {

// "20" or "20.5": as people read a charge.
QString percentText(double value)
{
    // Three significant digits, without trailing zeros: 12.34 becomes "12.3 %".
    return QLocale::c().toString(value, 'g', 3) + QStringLiteral(" %");
}

QString minutesText(qint64 seconds)
{
    // Whole minutes, rounded down: 1200 s gives 20, 1199 s gives 19, and less than a minute gives
    // 0.
    return Text::tr("%1 min").arg(seconds / 60);
}

} // namespace

UPowerPolicy UPowerPolicy::parse(const QByteArray& text)
{
    // A key that is missing, or whose number cannot be read, keeps its default. When a key comes
    // twice, the later valid one wins.
    UPowerPolicy policy;
    bool inGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) {
            continue;
        }
        if (line.startsWith('[')) {
            // Any other group header switches reading off again, so a key of the same name
            // elsewhere is ignored.
            inGroup = line == "[UPower]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inGroup || equals < 0) {
            continue;
        }
        const QByteArray key = line.left(equals).trimmed();
        const QString value = QString::fromUtf8(line.mid(equals + 1).trimmed());
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (key == "PercentageLow" && ok) {
            policy.percentageLow = number;
        } else if (key == "PercentageCritical" && ok) {
            policy.percentageCritical = number;
        } else if (key == "PercentageAction" && ok) {
            policy.percentageAction = number;
        } else if (key == "TimeLow" && ok) {
            // Times are whole seconds; a fraction is cut off, so "1200.5" gives 1200.
            policy.timeLow = qint64(number);
        } else if (key == "TimeAction" && ok) {
            policy.timeAction = qint64(number);
        } else if (key == "CriticalPowerAction" && !value.isEmpty()) {
            policy.criticalPowerAction = value;
        } else if (key == "UsePercentageForPolicy") {
            // Only "false", in upper or lower case, turns this off.
            policy.usePercentageForPolicy = value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        }
    }
    return policy;
}

std::optional<UPowerPolicy> UPowerPolicy::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // None means that the file could not be opened. An empty file is different: it gives a
        // policy with all defaults.
        return std::nullopt;
    }
    return parse(file.read(64 * 1024)); // a configuration file; anything longer is not one
}

QString upowerPolicyText(const std::optional<UPowerPolicy>& policy)
{
    if (!policy) {
        return Text::tr("For the UPS plugged into this computer (UPower): Orvik shuts down (with the switch "
                        "above on) when UPower warns of a low battery while on battery. UPower's own settings "
                        "(%1) could not be read; Orvik never changes them.")
            .arg(UPowerPolicy::defaultPath);
    }
    // The same switch picks both values, so the warning and the action are compared in one unit:
    // "20 %" with a charge, or "20 min left" with a time.
    const bool byCharge = policy->usePercentageForPolicy;
    const QString warning =
        byCharge ? percentText(policy->percentageLow) : Text::tr("%1 left").arg(minutesText(policy->timeLow));
    const QString action =
        byCharge ? percentText(policy->percentageAction) : Text::tr("%1 left").arg(minutesText(policy->timeAction));
    // All four texts go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%1" inside the action's name from the file would be taken for a place to fill.
    return Text::tr("For the UPS plugged into this computer (UPower): Orvik shuts down first (with the switch "
                    "above on), when UPower warns of a low battery (at %1) while on battery. UPower's own "
                    "action, %2, would come only at %3 (%4; Orvik never changes it).")
        .arg(warning, policy->criticalPowerAction, action, UPowerPolicy::defaultPath);
}
