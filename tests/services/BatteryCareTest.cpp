/*
 * Checks battery age, replacement reminders, self-test scheduling and the runtime trend by calling
 * the functions of the BatteryCare namespace. The first three tests are table-driven: Qt Test
 * calls the _data function first, and the function of the same name then runs once for each row,
 * fetching the columns by name. Empty strings and invalid dates in the rows mean "not known" and
 * become std::nullopt before the call. The current day or time is always an argument, so results
 * do not depend on the computer's clock. The trend test instead writes outages to a temporary
 * history file and reads them back.
 */
#include "BatteryCareTest.h"

#include "services/BatteryCare.h"

#include <QTemporaryDir>
#include <QTest>

using namespace BatteryCare;

namespace {
// The current day given to batteryAge, so that 2031/01/01 counts as the future whatever day the
// tests run.
const QDate today(2027, 1, 4);
}

// Three input dates, then what is expected of them. An empty source with an invalid QDate means
// that no date was accepted. The junk column is only a part of the message to look for, not the
// whole of it.
void BatteryCareTest::agesComeFromTheBestDateThereIs_data()
{
    QTest::addColumn<QString>("batteryDate");
    QTest::addColumn<QString>("mfrDate");
    QTest::addColumn<QString>("userDate");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QDate>("installed");
    QTest::addColumn<QString>("junk");
    QTest::newRow("battery.date, year first") << "2024/10/01"
                                              << ""
                                              << ""
                                              << "battery.date" << QDate(2024, 10, 1) << "";
    // Read as month/day/two-digit year: 1 October 2024, neither 10 January nor 1924.
    QTest::newRow("battery.date, month first") << "10/01/24"
                                               << ""
                                               << ""
                                               << "battery.date" << QDate(2024, 10, 1) << "";
    QTest::newRow("manufacture date only") << ""
                                           << "2023-02-15"
                                           << ""
                                           << "battery.mfr.date" << QDate(2023, 2, 15) << "";
    // Unreadable text must not end the search: the manufacture date is used and the complaint
    // about battery.date is still kept.
    QTest::newRow("junk text, then mfr.date")
        << "CPS"
        << "2023/02/15"
        << ""
        << "battery.mfr.date" << QDate(2023, 2, 15) << "battery.date: \"CPS\" is not a date";
    // This parses as a date and is refused all the same, with a message and without falling back
    // to any age.
    QTest::newRow("the epoch") << "1970/01/01"
                               << ""
                               << ""
                               << "" << QDate() << "is a placeholder";
    QTest::newRow("in the future") << "2031/01/01"
                                   << ""
                                   << ""
                                   << "" << QDate() << "is in the future";
    QTest::newRow("nothing at all") << ""
                                    << ""
                                    << ""
                                    << "" << QDate() << "";
    QTest::newRow("entered by the user") << "CPS"
                                         << ""
                                         << "2025-06-30"
                                         << "the date you entered" << QDate(2025, 6, 30) << "not a date";
    // A UPS seldom learns of a new battery: the replacement the user recorded wins.
    QTest::newRow("replaced after battery.date") << "2021/03/01"
                                                 << ""
                                                 << "2026-11-20"
                                                 << "the date you entered" << QDate(2026, 11, 20) << "";
    // With the row before, this fixes the rule: of the user's date and the UPS's, the later one
    // counts. 2020 loses to 2024 here, while 2026 beat 2021 there.
    QTest::newRow("user date older than the UPS's") << "2024/10/01"
                                                    << ""
                                                    << "2020-01-01"
                                                    << "battery.date" << QDate(2024, 10, 1) << "";
}

void BatteryCareTest::agesComeFromTheBestDateThereIs()
{
    QFETCH(QString, batteryDate);
    QFETCH(QString, mfrDate);
    QFETCH(QString, userDate);
    QFETCH(QString, source);
    QFETCH(QDate, installed);
    QFETCH(QString, junk);
    const auto text = [](const QString& value) { return value.isEmpty() ? std::nullopt : std::optional(value); };
    const BatteryAge age = batteryAge(text(batteryDate), text(mfrDate), text(userDate), 48, today);
    QCOMPARE(age.sourceText(), source);
    QCOMPARE(age.installedOn.value_or(QDate()), installed);
    // The 48 passed above is a life in months, hence four years here: installed 2024-10-01 gives
    // replaceBy 2028-10-01. Without an install date there must be no replacement date either.
    QCOMPARE(age.replaceBy.value_or(QDate()), installed.isValid() ? installed.addYears(4) : QDate());
    // A row without junk demands an empty list, so an unexpected complaint fails too; otherwise
    // one message has to contain the text.
    QVERIFY2(junk.isEmpty() ? age.junk.isEmpty() : age.junk.join(';').contains(junk), qPrintable(age.junk.join(';')));
}

// The rows walk through the time around a replacement date of 1 March 2027. The state depends on
// the day alone, while shown also depends on when a reminder last appeared.
void BatteryCareTest::remindersComeSoonOnTheDayAndMonthly_data()
{
    QTest::addColumn<QDate>("replaceBy");
    QTest::addColumn<QDate>("lastShown");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("shown");
    const QDate by(2027, 3, 1);
    QTest::newRow("far off") << by << QDate() << QDate(2027, 1, 4) << int(Reminder::none) << false;
    QTest::newRow("31 days before") << by << QDate() << by.addDays(-31) << int(Reminder::none) << false;
    // 30 January 2027 is the first day of the "soon" period; the row above, one day earlier, must
    // still give none.
    QTest::newRow("30 days before, first time") << by << QDate() << by.addDays(-30) << int(Reminder::soon) << true;
    QTest::newRow("soon, shown yesterday") << by << by.addDays(-30) << by.addDays(-29) << int(Reminder::soon) << false;
    // The reminder shown 30 days earlier must not hold back the one for the day itself.
    QTest::newRow("on the day") << by << by.addDays(-30) << by << int(Reminder::due) << true;
    QTest::newRow("the day after the day") << by << by << by.addDays(1) << int(Reminder::due) << false;
    // Once the date has passed the state stays due, but the reminder is quiet on 2 March and comes
    // back on 1 April.
    QTest::newRow("a month after the day") << by << by << by.addMonths(1) << int(Reminder::due) << true;
    // A date shown in 2023 belongs to an earlier battery and must not silence this one on 19
    // February 2027.
    QTest::newRow("a reminder of the last battery")
        << by << QDate(2023, 2, 1) << by.addDays(-10) << int(Reminder::soon) << true;
    QTest::newRow("no date known") << QDate() << QDate() << QDate(2027, 1, 4) << int(Reminder::none) << false;
}

void BatteryCareTest::remindersComeSoonOnTheDayAndMonthly()
{
    QFETCH(QDate, replaceBy);
    QFETCH(QDate, lastShown);
    QFETCH(QDate, day);
    QFETCH(int, state);
    QFETCH(bool, shown);
    // The columns hold plain QDate values, so an invalid date stands for a missing one and is
    // turned into nullopt here.
    const std::optional<QDate> by = replaceBy.isValid() ? std::optional(replaceBy) : std::nullopt;
    const std::optional<QDate> last = lastShown.isValid() ? std::optional(lastShown) : std::nullopt;
    QCOMPARE(int(reminderState(by, day)), state);
    QCOMPARE(reminderDue(by, last, day), shown);
}

// An empty verdict means not due, "run" means run, and any other text is part of the reason for a
// skip.
void BatteryCareTest::testsRunOnlyWhenDueAndSafe_data()
{
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("lastRun");
    QTest::addColumn<QDateTime>("lastSkip");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("onBattery");
    QTest::addColumn<double>("charge");
    QTest::addColumn<QDateTime>("outageEnd");
    QTest::addColumn<QString>("verdict"); // "", "run", or the skip's reason
    // Must agree with the day 15 and hour 10 passed to decideTest in the test function; changing
    // one side alone breaks most rows.
    const QDateTime due(QDate(2027, 1, 15), QTime(10, 0));
    const QDateTime none;
    QTest::newRow("off") << "off" << due << none << none << true << false << 100.0 << none << "";
    QTest::newRow("before the hour") << "monthly" << due.addSecs(-60) << none << none << true << false << 100.0 << none
                                     << "";
    QTest::newRow("due") << "monthly" << due.addSecs(60) << none << none << true << false << 100.0 << none << "run";
    // The last run was on 15 January at 10:01 and now is the 18th, so the month already has its
    // test.
    QTest::newRow("ran this month") << "monthly" << due.addDays(3) << due.addSecs(60) << none << true << false << 100.0
                                    << none << "";
    QTest::newRow("ran last month") << "monthly" << due.addSecs(60) << due.addMonths(-1) << none << true << false
                                    << 100.0 << none << "run";
    QTest::newRow("on battery") << "monthly" << due << none << none << true << true << 100.0 << none
                                << "the UPS is on battery";
    // 85.5 is expected as "85 %": the reason cuts the fraction off and does not round up to 86.
    QTest::newRow("low charge") << "monthly" << due << none << none << true << false << 85.5 << none
                                << "charged to 85 % only";
    QTest::newRow("just after an outage")
        << "monthly" << due << none << none << true << false << 100.0 << due.addSecs(-1800) << "less than an hour ago";
    // The limit itself counts as long enough: 1800 seconds after the outage skips, exactly 3600
    // runs.
    QTest::newRow("an hour after an outage")
        << "monthly" << due << none << none << true << false << 100.0 << due.addSecs(-3600) << "run";
    QTest::newRow("unsupported UPS") << "monthly" << due << none << none << false << false << 100.0 << none
                                     << "offers no battery test";
    // A skip at 10:00 is not repeated at 15:00 that day, but the next row tries again on the 16th
    // although the month has no run yet.
    QTest::newRow("skipped, later the same day")
        << "monthly" << due.addSecs(5 * 3600) << none << due << true << false << 100.0 << none << "";
    QTest::newRow("skipped, the next day")
        << "monthly" << due.addDays(1) << none << due << true << false << 100.0 << none << "run";
    QTest::newRow("quarterly, in the quarter's first month")
        << "quarterly" << QDateTime(QDate(2027, 4, 15), QTime(11, 0)) << due << none << true << false << 100.0 << none
        << "run";
    // 20 February lies in the same quarter as the run of 15 January, so nothing is due; 15 April
    // in the row above starts a new quarter.
    QTest::newRow("quarterly, later in the quarter, already run")
        << "quarterly" << QDateTime(QDate(2027, 2, 20), QTime(11, 0)) << due << none << true << false << 100.0 << none
        << "";
}

void BatteryCareTest::testsRunOnlyWhenDueAndSafe()
{
    QFETCH(QString, schedule);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, lastRun);
    QFETCH(QDateTime, lastSkip);
    QFETCH(bool, supported);
    QFETCH(bool, onBattery);
    QFETCH(double, charge);
    QFETCH(QDateTime, outageEnd);
    QFETCH(QString, verdict);
    const auto given = [](const QDateTime& time) { return time.isValid() ? std::optional(time) : std::nullopt; };
    // The braces fill the UPS conditions by position. The two flags stand side by side, so
    // swapping them would compile and test the wrong thing.
    const TestDecision decision = decideTest(scheduleFrom(schedule), 15, 10, given(lastRun), given(lastSkip),
                                             {supported, onBattery, charge, given(outageEnd)}, now);
    if (verdict.isEmpty()) {
        QCOMPARE(int(decision.verdict), int(TestDecision::Verdict::notDue));
    } else if (verdict == "run") {
        QCOMPARE(int(decision.verdict), int(TestDecision::Verdict::run));
    } else {
        QCOMPARE(int(decision.verdict), int(TestDecision::Verdict::skip));
        QVERIFY2(decision.reason.contains(verdict), qPrintable(decision.reason));
    }
}

// The same query is repeated as outages are added: none gives nothing comparable, two give no
// verdict, three give a trend.
void BatteryCareTest::trendComesFromComparableOutages()
{
    // Outages seeded into a history file as the recorder writes them: per-minute charge and load,
    // and the outage with its lowest charge. Each used 30 % of the charge at 40 % load; the runtime
    // it gave falls from 20 minutes a year ago to 16 now.
    QTemporaryDir dir;
    // Declared after the folder so that it is destroyed first and the file is closed before the
    // folder is removed.
    HistoryStore history(dir.filePath("History.sqlite"));
    const QUuid server = QUuid::createUuid();
    const QDateTime first(QDate(2026, 1, 10), QTime(12, 0), Qt::UTC);
    const auto outage = [&](const QDateTime& start, int minutes, double load) {
        HistoryBatch batch;
        // Starts one minute before the outage at full charge and includes the last minute. For 20
        // minutes, minute 10 has 85 % and minute 20 has 70 %, the same lowest charge as in the
        // outage record below.
        for (int minute = -1; minute <= minutes; ++minute) {
            HistorySample sample;
            sample.serverId = server;
            sample.start = spanStart(start.toSecsSinceEpoch(), 60) + minute * 60;
            sample.metrics[size_t(HistoryMetric::charge)].add(minute < 0 ? 100 : 100 - 30.0 * minute / minutes);
            sample.metrics[size_t(HistoryMetric::load)].add(load);
            batch.samples << sample;
        }
        batch.outages << Outage{server, start, start.addSecs(minutes * 60), start.addSecs(minutes * 60), 70.0,
                                {},     false};
        history.write(batch);
    };
    // The window runs from the day before the first outage to a year after it, so the last one, on
    // day 340, falls inside.
    const QDateTime to = first.addDays(365);
    QCOMPARE(runtimeTrend(spellsFrom(history, server, first.addDays(-1), to)).comparable, 0);
    outage(first, 20, 40);
    outage(first.addDays(120), 18, 40);
    Trend two = runtimeTrend(spellsFrom(history, server, first.addDays(-1), to));
    QVERIFY(!two.change);
    QVERIFY2(two.verdict.startsWith("Not enough outages yet to say (2 of the 3 needed"), qPrintable(two.verdict));
    outage(first.addDays(340), 16, 40);
    const Trend three = runtimeTrend(spellsFrom(history, server, first.addDays(-1), to));
    QCOMPARE(three.comparable, 3);
    // The change is a signed fraction, so this asks for a loss of more than 10 %. The text below
    // says 16 %, although 20 to 16 minutes is a drop of 20 %: the verdict is not a plain
    // comparison of first and last.
    QVERIFY(three.change && *three.change < -0.1);
    QCOMPARE(three.verdict, QString("About 16 % less runtime than a year ago at the same load"));
    // Runtime in proportion to load: twice the load for half the time is the same battery.
    const Trend same = runtimeTrend({{first, 1200, 30, 40, false},
                                     {first.addDays(100), 600, 30, 80, true},
                                     {first.addDays(330), 1180, 30, 40, false}});
    // Seconds times load gives 48000, 48000 and 47200 for the three outages; a difference under 2
    // % must still read as the same runtime.
    QCOMPARE(same.verdict, QString("About the same runtime as a year ago at the same load"));
}
