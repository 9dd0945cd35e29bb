/*
 * Turns the status of a UPS into plain values for display: texts, symbol names and tones. card()
 * is the main path: it takes the headline from state() and the pills from indicators(), then adds
 * groups of metrics built from the readings that are present. A status that is not live keeps its
 * readings, but its headline and time are replaced. batteryLine() stands apart: it works from a
 * battery age and a date, and card() does not call it. The tone functions map a number to a colour
 * by fixed thresholds.
 */
#include "ui/StatusCards.h"

#include "core/Readings.h"
#include "nut/StatusWords.h"

#include <array>
#include <QCoreApplication>
#include <QLocale>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StatusCards)
};
} // namespace

namespace StatusCards {
namespace {

bool has(const std::optional<QString>& flags, const char* flag)
{
    return hasStatusFlag(flags, QLatin1String(flag));
}

QString runtimeText(qint64 seconds)
{
    // Hours are not split off and seconds are not padded: 125 gives "2m 5s" and 3725 gives "62m
    // 5s".
    return QStringLiteral("%1m %2s").arg(seconds / 60).arg(seconds % 60);
}

Group batteryGroup(const UPSStatus& status)
{
    Group group{Text::tr("Battery"), {}};
    // A reading the UPS does not report is left out instead of being shown as zero; the other
    // groups follow the same rule.
    if (status.batteryCharge()) {
        group.metrics << Metric{QStringLiteral("battery.100"), Text::tr("Charge"),
                                wholeNumberText(*status.batteryCharge(), QStringLiteral("%")),
                                chargeTone(*status.batteryCharge())};
    }
    if (status.batteryRuntime()) {
        group.metrics << Metric{QStringLiteral("clock"), Text::tr("Runtime"), runtimeText(*status.batteryRuntime()),
                                runtimeTone(*status.batteryRuntime())};
    }
    if (status.batteryVoltage()) {
        group.metrics << Metric{QStringLiteral("bolt"), Text::tr("Voltage"),
                                decimalText(*status.batteryVoltage(), 1, QStringLiteral("V")), Tone::Primary};
    }
    return group;
}

Group powerGroup(const UPSStatus& status)
{
    Group group{Text::tr("Power"), {}};
    if (status.inputVoltage()) {
        group.metrics << Metric{QStringLiteral("arrow.down.circle"), Text::tr("Input"),
                                decimalText(*status.inputVoltage(), 1, QStringLiteral("V")), Tone::Blue};
    }
    if (status.outputVoltage()) {
        group.metrics << Metric{QStringLiteral("arrow.up.circle"), Text::tr("Output"),
                                decimalText(*status.outputVoltage(), 1, QStringLiteral("V")), Tone::Green};
    }
    if (status.upsLoad()) {
        group.metrics << Metric{QStringLiteral("gauge"), Text::tr("Load"),
                                wholeNumberText(*status.upsLoad(), QStringLiteral("%")), loadTone(*status.upsLoad())};
    }
    if (status.upsRealPower()) {
        group.metrics << Metric{QStringLiteral("bolt.fill"), Text::tr("Real Power"),
                                wholeNumberText(*status.upsRealPower(), QStringLiteral("W")), Tone::Purple};
    }
    if (status.upsPower()) {
        group.metrics << Metric{QStringLiteral("bolt"), Text::tr("Apparent"),
                                wholeNumberText(*status.upsPower(), QStringLiteral("VA")), Tone::Indigo};
    }
    return group;
}

Group temperatureGroup(const UPSStatus& status)
{
    Group group{Text::tr("Temperature"), {}};
    // Both sensors share one format and one set of thresholds; the label is all that tells them
    // apart.
    for (const auto& [label, value] : {std::pair{Text::tr("UPS"), status.upsTemperature()},
                                       std::pair{Text::tr("Battery"), status.batteryTemperature()}}) {
        if (value) {
            group.metrics << Metric{QStringLiteral("thermometer"), label, decimalText(*value, 1, QStringLiteral("°C")),
                                    temperatureTone(*value)};
        }
    }
    return group;
}

Group batteryInformationGroup(const UPSStatus& status)
{
    Group group{Text::tr("Battery Information"), {}};
    if (status.batteryDate()) {
        group.metrics << Metric{QStringLiteral("calendar"), Text::tr("Installed"), *status.batteryDate(), Tone::Orange};
    }
    if (status.batteryMfrDate()) {
        group.metrics << Metric{QStringLiteral("calendar.badge.clock"), Text::tr("Manufactured"),
                                *status.batteryMfrDate(), Tone::Blue};
    }
    // The last self-test, as the UPS reports it (a battery test from the UPS controls, or its own).
    if (status.upsTestResult()) {
        // The lower-case copy serves the search only; the metric shows the UPS's own wording.
        // "fail" is looked for first, so a text with both words turns red. "Done and passed" is
        // green, and "In progress", with neither word, gets the secondary tone.
        const QString result = status.upsTestResult()->toLower();
        const Tone tone = result.contains(QLatin1String("fail"))   ? Tone::Red
                          : result.contains(QLatin1String("pass")) ? Tone::Green
                                                                   : Tone::Secondary;
        // The date goes into the label, so a result without a date still has a complete label.
        group.metrics << Metric{QStringLiteral("testtube.2"),
                                status.upsTestDate() ? Text::tr("Self-test, %1").arg(*status.upsTestDate())
                                                     : Text::tr("Last self-test"),
                                *status.upsTestResult(), tone};
    }
    return group;
}

} // namespace

// A UPS can report several flags at once, and the first match wins, so the order of the checks is
// the order of urgency. "OB LB" gives "Low Battery" in red, not "On Battery"; "OL CHRG" gives
// "Online". Moving OL or OB further up would hide the more serious states.
std::pair<QString, Tone> state(const std::optional<QString>& upsStatus)
{
    if (!upsStatus) {
        return {Text::tr("Unknown"), Tone::Gray};
    }
    if (has(upsStatus, "FSD")) {
        return {Text::tr("Forced Shutdown"), Tone::Red};
    }
    if (has(upsStatus, "OVER")) {
        return {Text::tr("Overload"), Tone::Red};
    }
    if (has(upsStatus, "LB")) {
        return {Text::tr("Low Battery"), Tone::Red};
    }
    if (has(upsStatus, "OB")) {
        return {Text::tr("On Battery"), Tone::Orange};
    }
    if (has(upsStatus, "OL")) {
        return {Text::tr("Online"), Tone::Green};
    }
    if (has(upsStatus, "OFF")) {
        return {Text::tr("Off"), Tone::Gray};
    }
    // Flags that are present but match none of the above end like a missing status.
    return {Text::tr("Unknown"), Tone::Gray};
}

QList<Indicator> indicators(const std::optional<QString>& upsStatus)
{
    QList<Indicator> pills;
    if (has(upsStatus, "RB")) {
        pills << Indicator{QStringLiteral("exclamationmark.battery"), Text::tr("Replace Battery"), Tone::Red};
    }
    // Discharging is checked first and wins if both flags are reported, so at most one of these
    // two pills appears.
    if (has(upsStatus, "DISCHRG")) {
        pills << Indicator{QStringLiteral("battery.25"), Text::tr("Discharging"), Tone::Orange};
    } else if (has(upsStatus, "CHRG")) {
        pills << Indicator{QStringLiteral("battery.50.bolt"), Text::tr("Charging"), Tone::Green};
    }
    // This table and flags below belong together by position: index 3 is "Overload" here and
    // "OVER" there. A new entry has to go into both at the same index, with both sizes raised.
    static const std::array<Indicator, 6> rest{{
        {QStringLiteral("arrow.triangle.branch"), Text::tr("Bypass"), Tone::Yellow},
        {QStringLiteral("arrow.down.to.line"), Text::tr("Trim"), Tone::Blue},
        {QStringLiteral("arrow.up.to.line"), Text::tr("Boost"), Tone::Blue},
        {QStringLiteral("exclamationmark.triangle"), Text::tr("Overload"), Tone::Red},
        {QStringLiteral("gear"), Text::tr("Calibrating"), Tone::Purple},
        {QStringLiteral("checkmark.circle"), Text::tr("Testing"), Tone::Purple},
    }};
    static const std::array<const char*, 6> flags{"BYPASS", "TRIM", "BOOST", "OVER", "CAL", "TEST"};
    for (size_t i = 0; i < flags.size(); ++i) {
        if (has(upsStatus, flags[i])) {
            // The pills follow the order of the table, not that of the flags in the status, so
            // they do not change places between updates.
            pills << rest[i];
        }
    }
    return pills;
}

Tone chargeTone(double charge)
{
    // The limits themselves fall to the worse side: 50 is orange and 20 is red, while 50.5 is
    // already green.
    return charge > 50 ? Tone::Green : charge > 20 ? Tone::Orange : Tone::Red;
}

Tone runtimeTone(qint64 seconds)
{
    // Whole minutes are compared, with the remainder dropped: 1859 seconds count as 30 minutes and
    // are orange, 1860 are 31 and green. In the same way 659 seconds are red and 660 orange.
    const qint64 minutes = seconds / 60;
    return minutes > 30 ? Tone::Green : minutes > 10 ? Tone::Orange : Tone::Red;
}

Tone loadTone(double load)
{
    // Here a low value is the good one, and the limits again count as worse: 50 is orange, 80 is
    // red.
    return load < 50 ? Tone::Green : load < 80 ? Tone::Orange : Tone::Red;
}

Tone temperatureTone(double celsius)
{
    // 29.9 is green, 30 is orange and 40 is red.
    return celsius < 30 ? Tone::Green : celsius < 40 ? Tone::Orange : Tone::Red;
}

std::optional<QString> securityText(const ConnectionSecurity& security)
{
    switch (security.kind) {
    case ConnectionSecurity::Kind::Encrypted:
        return Text::tr("🔒 Encrypted (%1)").arg(security.protocol);
    case ConnectionSecurity::Kind::NotEncrypted:
        return Text::tr("Not encrypted");
    default:
        // Any other kind yields no text, so the card's security field stays empty.
        return std::nullopt;
    }
}

std::optional<BatteryLine> batteryLine(const BatteryCare::BatteryAge& age, const QDate& today)
{
    // Unusable dates alone are enough for a line: without an installation date but with junk, the
    // text asks for the date and the junk is passed along.
    if (!age.installedOn && age.junk.isEmpty()) {
        return std::nullopt;
    }
    BatteryLine line;
    line.junk = age.junk;
    if (!age.installedOn) {
        line.text = Text::tr("Battery age unknown: enter the day it was put in, in the server's settings");
        return line;
    }
    // replaceBy is dereferenced without a check, so an age with installedOn set must have
    // replaceBy set as well.
    line.text = Text::tr("Battery %1 old (%2); replace by %3")
                    .arg(BatteryCare::ageText(*age.installedOn, today), age.sourceText(),
                         QLocale().toString(*age.replaceBy, QLocale::ShortFormat));
    // The badge depends on the replacement date and today only; with no reminder the line has its
    // text and no badge.
    switch (BatteryCare::reminderState(age.replaceBy, today)) {
    case BatteryCare::Reminder::soon:
        line.badge = Indicator{QStringLiteral("exclamationmark.battery"), Text::tr("Replace soon"), Tone::Orange};
        break;
    case BatteryCare::Reminder::due:
        line.badge = Indicator{QStringLiteral("exclamationmark.battery"), Text::tr("Replace the battery"), Tone::Red};
        break;
    case BatteryCare::Reminder::none:
        break;
    }
    return line;
}

Card card(const QString& serverName, const UPSStatus& status, const Freshness& freshness,
          const ConnectionSecurity& security)
{
    // thisComputer and battery are not filled in here and stay empty in the returned card.
    Card card;
    card.name = serverName;
    card.security = securityText(security);
    card.model = status.upsModel();
    std::tie(card.stateText, card.stateTone) = state(status.upsStatus());
    card.flags = indicators(status.upsStatus());
    // Converted to local time before formatting. A live card shows just the time of day; the
    // branch below adds the date, since an old status may be from another day.
    const QDateTime taken = status.lastUpdated().toLocalTime();
    card.updated = Text::tr("Updated: ") + QLocale().toString(taken.time(), QLocale::ShortFormat);
    // This has to follow the assignments above, because it overwrites them: a server lost while
    // "Online" in green becomes "Offline" in grey. The flags and readings of the last status
    // remain.
    if (freshness.state != DataState::Live) {
        // The last status of a lost or silent server is shown for what it is, with its date.
        card.stateText = freshness.state == DataState::Offline ? Text::tr("Offline") : Text::tr("Stale");
        card.stateTone = Tone::Gray;
        card.updated = Text::tr("Updated: ") + QLocale().toString(taken, QLocale::ShortFormat);
    }
    // Battery voltage alone does not bring up this group; it is shown only beside a charge or a
    // runtime.
    if (status.batteryCharge() || status.batteryRuntime()) {
        card.groups << batteryGroup(status);
    }
    // Added without a condition, so a card has this group even when it holds no metrics.
    card.groups << powerGroup(status);
    if (status.upsTemperature() || status.batteryTemperature()) {
        card.groups << temperatureGroup(status);
    }
    // The test date is not asked for here because it appears only within the label of a test
    // result.
    if (status.batteryDate() || status.batteryMfrDate() || status.upsTestResult()) {
        card.groups << batteryInformationGroup(status);
    }
    return card;
}

} // namespace StatusCards
