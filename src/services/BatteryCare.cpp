/*
 * Turns reported dates, test times and outage records into decisions about a UPS battery. Dates
 * pass through readReportedDate into batteryAge, whose replaceBy is what reminderState and
 * reminderDue take. dueInPeriod gives the moment that decideTest holds against the last run and
 * the last skip. spellsFrom reduces outages to duration, charge used and load, which runtimeTrend
 * compares. No state is kept here: the caller remembers the last reminder, run and skip and passes
 * them in again.
 */
#include "services/BatteryCare.h"

#include "core/Translations.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    // Has to stay the same word as the context passed to Translations::textFor below, or this
    // file's texts would fall into two contexts.
    Q_DECLARE_TR_FUNCTIONS(BatteryCare)
};
} // namespace

namespace BatteryCare {

// Three outcomes: no text gives neither date nor junk, a usable text gives the date, and anything
// else gives the reason alone. A caller can so tell a silent UPS from one that reports nonsense.
ReportedDate readReportedDate(const std::optional<QString>& text, const QDate& today)
{
    if (!text || text->trimmed().isEmpty()) {
        return {};
    }
    const QString value = text->trimmed();
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})[/.-](\\d{1,2})[/.-](\\d{1,2})$"));
    // The year has two or four digits; with three the text matches neither pattern and ends as
    // "not a date".
    static const QRegularExpression yearLast(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})$"));
    QDate date;
    if (const QRegularExpressionMatch match = yearFirst.match(value); match.hasMatch()) {
        date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    } else if (const QRegularExpressionMatch match = yearLast.match(value); match.hasMatch()) {
        // NUT's drivers write month first (mm/dd/yy); two-digit years are this century's.
        int year = match.captured(3).toInt();
        // "10/01/24" becomes 1 October 2024. "10/01/99" becomes 2099, which the check against
        // today then turns down while that year lies ahead.
        year += match.captured(3).size() == 2 ? 2000 : 0;
        date = QDate(year, match.captured(1).toInt(), match.captured(2).toInt());
    }
    // Catches both a text that matched no pattern and one that matched with impossible numbers:
    // "13/01/24" has month 13 and is not reread as day first.
    if (!date.isValid()) {
        return {std::nullopt, Text::tr("\"%1\" is not a date").arg(value)};
    }
    if (date.year() < 1990) {
        return {std::nullopt, Text::tr("\"%1\" is a placeholder, not the battery's date").arg(value)};
    }
    if (date > today) {
        return {std::nullopt, Text::tr("\"%1\" is in the future").arg(value)};
    }
    return {date, {}};
}

QString BatteryAge::sourceText(Translations::Audience audience) const
{
    switch (source) {
    case AgeSource::batteryDate:
        return QStringLiteral("battery.date");
    case AgeSource::manufactureDate:
        return QStringLiteral("battery.mfr.date");
    case AgeSource::user:
        return Translations::textFor(audience, "BatteryCare", QT_TRANSLATE_NOOP("BatteryCare", "the date you entered"));
    case AgeSource::none:
        break;
    }
    return {};
}

// With battery.date 2020-05-01 and an entered 2023-06-01 the entered date wins, and 48 months of
// life give 2027-06-01. An entered 2019-06-01 would lose to battery.date; on the same day the
// entered one is taken.
BatteryAge batteryAge(const std::optional<QString>& batteryDate, const std::optional<QString>& mfrDate,
                      const std::optional<QString>& userDate, int lifeMonths, const QDate& today)
{
    BatteryAge age;
    const ReportedDate installed = readReportedDate(batteryDate, today);
    const ReportedDate made = readReportedDate(mfrDate, today);
    // A text that is no ISO date gives an invalid QDate, not an empty optional, so the choice
    // below has to ask isValid() as well.
    const std::optional<QDate> entered =
        userDate ? std::optional(QDate::fromString(*userDate, Qt::ISODate)) : std::nullopt;
    // Both reported dates are checked for junk, even if the age is then taken from another source.
    for (const auto& [name, read] : {std::pair{"battery.date", installed}, std::pair{"battery.mfr.date", made}}) {
        if (!read.junk.isEmpty()) {
            age.junk << QStringLiteral("%1: %2").arg(QLatin1String(name), read.junk);
        }
    }
    if (entered && entered->isValid() && (!installed.date || *entered >= *installed.date)) {
        age.source = AgeSource::user;
        age.installedOn = entered;
    } else if (installed.date) {
        age.source = AgeSource::batteryDate;
        age.installedOn = installed.date;
    } else if (made.date) {
        age.source = AgeSource::manufactureDate;
        age.installedOn = made.date;
    }
    if (age.installedOn) {
        // At least one month, so a life of zero or less cannot put the replace-by day on or before
        // the installation. addMonths falls back to the month's last day where needed: 31 January
        // plus one is the end of February.
        age.replaceBy = age.installedOn->addMonths(std::max(lifeMonths, 1));
    }
    return age;
}

QString ageText(const QDate& since, const QDate& today, Translations::Audience audience)
{
    const auto say = [audience](const char* source, int count = -1) {
        return Translations::textFor(audience, "BatteryCare", source, count);
    };
    // Counts whole months. From 15 March 2022 to 10 June 2024 the difference is 27, less one
    // because the 15th is not reached yet: 26, shown as "2 years 2 months".
    int months = (today.year() - since.year()) * 12 + today.month() - since.month();
    if (today.day() < since.day()) {
        --months;
    }
    if (months < 1) {
        // A start after today would give a negative count; it is shown as 0 days.
        const qint64 days = std::max<qint64>(since.daysTo(today), 0);
        return days == 1 ? say(QT_TRANSLATE_NOOP("BatteryCare", "1 day"))
                         : say(QT_TRANSLATE_N_NOOP("BatteryCare", "%n days"), int(days));
    }
    const int years = months / 12;
    months %= 12;
    const QString yearPart = years == 1 ? say(QT_TRANSLATE_NOOP("BatteryCare", "1 year"))
                                        : say(QT_TRANSLATE_N_NOOP("BatteryCare", "%n years"), years);
    const QString monthPart = months == 1 ? say(QT_TRANSLATE_NOOP("BatteryCare", "1 month"))
                                          : say(QT_TRANSLATE_N_NOOP("BatteryCare", "%n months"), months);
    // A part that is zero is dropped: 24 months read "2 years", 5 months have no year part.
    return years == 0 ? monthPart : months == 0 ? yearPart : yearPart + QLatin1Char(' ') + monthPart;
}

// For a replace-by day of 31 March the state is soon from 1 March to 30 March and due from the
// 31st on. Without a replace-by day there is nothing to remind of.
Reminder reminderState(const std::optional<QDate>& replaceBy, const QDate& today)
{
    if (!replaceBy) {
        return Reminder::none;
    }
    if (today >= *replaceBy) {
        return Reminder::due;
    }
    return today.daysTo(*replaceBy) <= 30 ? Reminder::soon : Reminder::none;
}

// For a battery to be replaced by 31 March: shown first on 1 March, again on the 31st, then on 30
// April. This works only if the caller records each day it showed the reminder as lastShown.
bool reminderDue(const std::optional<QDate>& replaceBy, const std::optional<QDate>& lastShown, const QDate& today)
{
    const Reminder state = reminderState(replaceBy, today);
    if (state == Reminder::none) {
        return false;
    }
    // replaceBy has a value here, since reminderState answers none without one.
    const QDate soonFrom = replaceBy->addDays(-30);
    // A date before this window belongs to an earlier battery or replace-by day, so it counts as
    // not shown.
    if (!lastShown || *lastShown < soonFrom) {
        return true; // the first of this battery's reminders
    }
    if (state == Reminder::due && *lastShown < *replaceBy) {
        return true; // the day itself
    }
    return today >= lastShown->addMonths(1);
}

// Unknown or differently cased text reads as off, so a damaged setting starts no tests. The words
// must match those of scheduleText.
Schedule scheduleFrom(const QString& text)
{
    return text == QLatin1String("monthly")     ? Schedule::monthly
           : text == QLatin1String("quarterly") ? Schedule::quarterly
                                                : Schedule::off;
}

QString scheduleText(Schedule schedule)
{
    switch (schedule) {
    case Schedule::monthly:
        return QStringLiteral("monthly");
    case Schedule::quarterly:
        return QStringLiteral("quarterly");
    case Schedule::off:
        break;
    }
    return QStringLiteral("off");
}

std::optional<QDateTime> dueInPeriod(Schedule schedule, int day, int hour, const QDateTime& localNow)
{
    if (schedule == Schedule::off) {
        return std::nullopt;
    }
    const QDate today = localNow.date();
    // August is month 8: (8 - 1) / 3 is 2 in whole numbers, times 3 plus 1 gives 7, July.
    const int month = schedule == Schedule::monthly ? today.month() : ((today.month() - 1) / 3) * 3 + 1;
    // Day 28 exists in every month, so a chosen 31 still gives a valid date. The moment is in
    // local time, as localNow has to be.
    return QDateTime(QDate(today.year(), month, std::clamp(day, 1, 28)), QTime(std::clamp(hour, 0, 23), 0));
}

// Due on the 5th at 03:00 and first asked on the 10th, the test still runs, as nothing ran since
// the due moment. The verdict stays run or skip until the caller passes the new time back as
// lastRun or lastSkip.
TestDecision decideTest(Schedule schedule, int day, int hour, const std::optional<QDateTime>& lastRun,
                        const std::optional<QDateTime>& lastSkip, const TestConditions& conditions,
                        const QDateTime& localNow)
{
    const std::optional<QDateTime> due = dueInPeriod(schedule, day, hour, localNow);
    if (!due || localNow < *due || (lastRun && *lastRun >= *due)) {
        return {};
    }
    // Skipped earlier: again the next day, at the hour.
    if (lastSkip && *lastSkip >= *due) {
        // Skipped on the 5th at 03:10, the test is tried again from the 6th at 03:00. The skip is
        // turned into local time first, or its date could be a day off. A skip from an earlier
        // period lies before the due moment and is ignored.
        const QDateTime retry(lastSkip->toLocalTime().date().addDays(1), due->time());
        if (localNow < retry) {
            return {};
        }
    }
    using Verdict = TestDecision::Verdict;
    if (!conditions.supported) {
        return {Verdict::skip, QStringLiteral("the UPS offers no battery test")};
    }
    if (conditions.onBattery) {
        return {Verdict::skip, QStringLiteral("the UPS is on battery")};
    }
    // An unknown charge counts as too low. The text rounds down, so 89.6 is said as 89 and not as
    // a 90 that is below 90.
    if (!conditions.charge || *conditions.charge < 90) {
        return {
            Verdict::skip,
            conditions.charge
                ? QStringLiteral("the battery is charged to %1 % only, below 90 %").arg(std::floor(*conditions.charge))
                : QStringLiteral("the UPS reports no charge")};
    }
    if (conditions.lastOutageEnd && conditions.lastOutageEnd->secsTo(localNow) < 3600) {
        return {Verdict::skip, QStringLiteral("the UPS was on battery less than an hour ago")};
    }
    return {Verdict::run, {}};
}

namespace {

// Needs at least one value; runtimeTrend calls it only with three spells or more. The list is a
// copy because it gets sorted.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

Trend runtimeTrend(QList<Spell> spells)
{
    // A spell says little when it used too little charge, or ran without a known load.
    spells.removeIf([](const Spell& spell) { return spell.chargeUsed < 5 || spell.load <= 0 || spell.seconds < 60; });
    // In order of time, because the split into older and newer goes by position.
    std::sort(spells.begin(), spells.end(), [](const Spell& a, const Spell& b) { return a.start < b.start; });
    Trend trend;
    trend.comparable = int(spells.size());
    if (spells.size() < 3) {
        trend.verdict = Text::tr("Not enough outages yet to say (%1 of the 3 needed, each using 5 % of the "
                                 "charge or more)")
                            .arg(spells.size());
        return trend;
    }
    // Runtime falls about in proportion to load: seconds per percent times the load compares
    // spells at different loads as if they had been at the same.
    const auto normalised = [](const Spell& spell) { return double(spell.seconds) / spell.chargeUsed * spell.load; };
    const qsizetype half = spells.size() / 2;
    QList<double> older, newer;
    for (qsizetype i = 0; i < spells.size(); ++i) {
        (i < half ? older : newer) << normalised(spells[i]);
    }
    if (spells.size() % 2) {
        newer.removeFirst(); // the middle one belongs to neither end
        older << normalised(spells[half]);
    }
    const double before = median(older);
    const double now = median(newer);
    // A spell of 600 s for 20 % of charge at 50 % load gives 1500, a later one of 480 s gives
    // 1200: the change is -0.2, said as about 20 % less runtime.
    trend.change = before > 0 ? now / before - 1 : 0;
    // Rounded before it is compared with 5, so a change of 4.6 % is already reported as 5 %.
    const int percent = int(std::lround(std::abs(*trend.change) * 100));
    const QString since = spells.first().start.daysTo(spells.last().start) > 300
                              ? Text::tr("a year ago")
                              : Text::tr("at the first of these outages");
    if (percent < 5) {
        trend.verdict = Text::tr("About the same runtime as %1 at the same load").arg(since);
    } else {
        trend.verdict = (*trend.change < 0 ? Text::tr("About %1 % less runtime than %2 at the same load")
                                           : Text::tr("About %1 % more runtime than %2 at the same load"))
                            .arg(percent)
                            .arg(since);
    }
    return trend;
}

QList<Spell> spellsFrom(const HistoryStore& history, const QUuid& serverId, const QDateTime& from, const QDateTime& to)
{
    return spellsFrom(
        [&](const QDateTime& start, const QDateTime& end) { return history.outages(serverId, start, end); },
        [&](qint64 start, qint64 end) { return history.samples(serverId, start, end); }, from, to);
}

// Skips an outage that has not ended, has no lowest charge or has no known charge at its start,
// since the charge used cannot be worked out for it.
QList<Spell> spellsFrom(const OutageSource& outages, const SpanSource& spans, const QDateTime& from,
                        const QDateTime& to)
{
    QList<Spell> spells;
    for (const Outage& outage : outages(from, to)) {
        if (!outage.end || !outage.lowestCharge) {
            continue;
        }
        const qint64 start = outage.start.toSecsSinceEpoch();
        const qint64 end = outage.end->toSecsSinceEpoch();
        // The charge when the power failed: the highest of the span before and the one it started in.
        const QList<HistorySample> samples = spans(spanStart(start, 60) - 60, end + 1);
        std::optional<double> startCharge;
        MetricStats load;
        for (const HistorySample& sample : samples) {
            const MetricStats& charge = sample.stats(HistoryMetric::charge);
            // Takes the highest value of a span, because the charge may already fall within the
            // one the outage started in. Spans that begin later are left out.
            if (charge.count && sample.start <= start) {
                startCharge = std::max(startCharge.value_or(0), charge.max);
            }
            // Load counts from the span the outage began in, so the load before the failure does
            // not enter the mean. The span's own length is used because it need not be a minute.
            if (sample.start >= spanStart(start, sample.seconds)) {
                load.combine(sample.stats(HistoryMetric::load));
            }
        }
        if (!startCharge) {
            continue;
        }
        // From 100 % down to 80 % is 20 used. An unknown load becomes 0, which runtimeTrend sorts
        // out.
        spells << Spell{outage.start, outage.durationSeconds(), *startCharge - *outage.lowestCharge,
                        load.count ? load.mean() : 0, outage.test};
    }
    return spells;
}

} // namespace BatteryCare
