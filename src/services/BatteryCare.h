#pragma once

#include "core/Translations.h"
#include "services/HistoryStore.h"

#include <functional>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// What Orvik knows of a UPS battery's age and when it is due, decided without a clock of its own:
// every function takes the day or time it is asked for.
namespace BatteryCare {

// A date as a UPS reports it: "2024/10/01", "2024-10-01", "10/01/2024", "10/01/24" (NUT's drivers
// use these). Junk ("CPS", 1970's epoch, a day in the future, a year before 1990) reads as no date,
// with the reason in words.
struct ReportedDate
{
    std::optional<QDate> date;
    QString junk; // why the text is no date; empty when it is one, or when there was no text
};
ReportedDate readReportedDate(const std::optional<QString>& text, const QDate& today);

enum class AgeSource { none, batteryDate, manufactureDate, user };

struct BatteryAge
{
    AgeSource source = AgeSource::none;
    std::optional<QDate> installedOn;
    std::optional<QDate> replaceBy;
    QStringList junk; // what the UPS reported that is not a date, each in words
    // "battery.date", "battery.mfr.date", "the date you entered".
    QString sourceText(Translations::Audience audience = Translations::Audience::user) const;
};

// The battery's age: the later of battery.date and the date the user entered or recorded (a UPS
// seldom learns of a new battery), else battery.mfr.date; replace by `lifeMonths` after it.
BatteryAge batteryAge(const std::optional<QString>& batteryDate, const std::optional<QString>& mfrDate,
                      const std::optional<QString>& userDate, int lifeMonths, const QDate& today);

// "2 years 3 months", "5 months", "12 days".
QString ageText(const QDate& since, const QDate& today, Translations::Audience audience = Translations::Audience::user);

enum class Reminder { none, soon, due };
// Where the battery stands on `today`: due from its replace-by day, soon in the 30 days before.
Reminder reminderState(const std::optional<QDate>& replaceBy, const QDate& today);
// Whether the reminder is to be shown today: the first day it is soon, on the replace-by day, and
// then once a month, counted from the last one shown (`lastShown`).
bool reminderDue(const std::optional<QDate>& replaceBy, const std::optional<QDate>& lastShown, const QDate& today);

// The scheduled self-test.
enum class Schedule { off, monthly, quarterly };
Schedule scheduleFrom(const QString& text);
QString scheduleText(Schedule schedule);

// The moment this period's test is due: `day` at `hour` of this month (monthly), or of the first
// month of this quarter (quarterly); none when off.
std::optional<QDateTime> dueInPeriod(Schedule schedule, int day, int hour, const QDateTime& localNow);

struct TestConditions
{
    bool supported = false;       // the UPS offers a battery test (LIST CMD)
    bool onBattery = false;       // its status has OB
    std::optional<double> charge; // battery.charge
    std::optional<QDateTime> lastOutageEnd;
};

struct TestDecision
{
    enum class Verdict { notDue, run, skip };
    Verdict verdict = Verdict::notDue;
    QString reason; // a skip's, in words
};

// Whether the test is to run at `localNow`: due in this period and not yet run in it, and then
// only when the UPS supports it, is on line power, is charged to 90 % or more and was not on
// battery within the last hour; a skipped test is tried again the next day at the same hour.
TestDecision decideTest(Schedule schedule, int day, int hour, const std::optional<QDateTime>& lastRun,
                        const std::optional<QDateTime>& lastSkip, const TestConditions& conditions,
                        const QDateTime& localNow);

// The runtime trend from the outages (and tests) of the last year: seconds of battery per percent
// of charge, taken at similar load, the oldest comparable ones against the newest.
struct Spell
{
    QDateTime start;
    qint64 seconds = 0;
    double chargeUsed = 0; // percent points
    double load = 0;       // percent, mean
    bool test = false;
};
struct Trend
{
    int comparable = 0;
    std::optional<double> change; // +0.2: 20 % more runtime than a year ago; none below three spells
    QString verdict;              // in plain words
};
Trend runtimeTrend(QList<Spell> spells);

// The spells of one server from its history: each outage in [from, to) with the charge it used
// and the mean load during it, from the spans around it.
using OutageSource = std::function<QList<Outage>(const QDateTime& from, const QDateTime& to)>;
using SpanSource = std::function<QList<HistorySample>(qint64 from, qint64 to)>;
QList<Spell> spellsFrom(const OutageSource& outages, const SpanSource& spans, const QDateTime& from,
                        const QDateTime& to);
// The same from a history file.
QList<Spell> spellsFrom(const HistoryStore& history, const QUuid& serverId, const QDateTime& from, const QDateTime& to);

} // namespace BatteryCare
