/*
 * Checks the history charts, event timeline, CSV export, card sparklines and opening choice
 * against a month of made-up history. DemoHistory computes readings from fixed times with
 * readingAt(), folds them into spans and writes them with matching outages and events to a
 * HistoryStore; HistoryFixture puts a recorder over that store, and the windows are given the
 * recorder. Because the demo times hang on one constant, the expected segments, shades and rows
 * can be worked out from its lists, and a change to those lists changes them. The tests of
 * segments and of the opening choice use rows of their own and need no store.
 */
#include "HistoryWindowTest.h"

#include "FakeMonitor.h"
#include "monitor/HistoryRecorder.h"
#include "Screenshots.h"
#include "services/HistoryCsv.h"
#include "services/HistoryText.h"
#include "ui/HistoryChoice.h"
#include "ui/HistoryWindow.h"
#include "ui/StatusWindow.h"

#include <cmath>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

// A whole UTC hour, 15:00, since the first number is a multiple of 86400. The gaps, counted back
// from here in whole hours, therefore begin and end on span borders.
const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600 + 40 * 86400 + 15 * 3600, Qt::UTC);
const qint64 nowSeconds = now.toSecsSinceEpoch();

// What the demo UPS reads at `time`: on line power with a daily swing of load, except during
// the outages, when the charge falls and the input is gone.
UPSStatus readingAt(qint64 time, const QList<std::pair<qint64, qint64>>& outages)
{
    UPSStatus status;
    status.setName(QStringLiteral("ups1"));
    status.setLastUpdated(QDateTime::fromSecsSinceEpoch(time, Qt::UTC));
    // The sine takes a day per turn and time % 7 adds a repeatable jitter of 0 to 6, so the load
    // stays between 17 and 39. It must not reach zero, because the runtime below is divided by it.
    const double load = 25 + 8 * std::sin(double(time % 86400) / 86400 * 2 * M_PI) + double(time % 7);
    status.setUpsLoad(load);
    status.setInputVoltage(230 + double(time % 5) - 2);
    status.setOutputVoltage(230);
    status.setBatteryCharge(100);
    status.setUpsStatus(QStringLiteral("OL"));
    for (const auto& [from, to] : outages) {
        // The end is exclusive: at `to` the branch below takes over with 62 + 0, which meets the
        // 100 - 38 approached here, so the charge curve has no jump. Halfway through an outage it
        // reads 81.
        if (time >= from && time < to) {
            const double into = double(time - from) / double(to - from);
            status.setBatteryCharge(100 - 38 * into);
            status.setInputVoltage(0);
            status.setUpsStatus(QStringLiteral("OB DISCHRG"));
        } else if (time >= to && time < to + 7200) {
            status.setBatteryCharge(62 + 38 * double(time - to) / 7200); // recharging
            status.setUpsStatus(QStringLiteral("OL CHRG"));
        }
    }
    // Computed last, since it uses the charge the loop may have lowered. The result is in seconds:
    // 100 % at a load of 25 gives 100 * 1440 / 25 = 5760, or 96 minutes.
    status.setBatteryRuntime(qint64(*status.batteryCharge() * 24 * 60 / load));
    return status;
}

// The two lists are the one source for write(): spans, outage records and most events derive from
// them and so agree with each other. `server` has to be set before write(), because the spans and
// outages carry it.
struct DemoHistory
{
    QUuid server;
    QList<std::pair<qint64, qint64>> outages{{nowSeconds - 3 * 3600, nowSeconds - 3 * 3600 + 20 * 60},
                                             {nowSeconds - 20 * 86400, nowSeconds - 20 * 86400 + 45 * 60}};
    // Orvik was not running: two hours yesterday, two days twelve days ago.
    QList<std::pair<qint64, qint64>> gaps{{nowSeconds - 8 * 3600, nowSeconds - 6 * 3600},
                                          {nowSeconds - 12 * 86400, nowSeconds - 10 * 86400}};

    bool inGap(qint64 time) const
    {
        // The end of a gap is exclusive, so the span that starts the second a gap ends is written
        // again.
        return std::any_of(gaps.begin(), gaps.end(),
                           [time](const auto& gap) { return time >= gap.first && time < gap.second; });
    }

    // 30 days: minutes for the last 7, hours before; the outages and the events around them.
    void write(HistoryStore& store) const
    {
        HistoryBatch batch;
        // Walks the whole month in minutes. In the older part only steps on a full hour get past
        // the check below, which works because the walk itself starts on one.
        for (qint64 t = spanStart(nowSeconds - 30 * 86400, 3600); t < nowSeconds; t += 60) {
            const bool recent = t >= nowSeconds - HistoryStore::minuteRetentionSeconds;
            if (inGap(t) || (!recent && t % 3600 != 0)) {
                continue;
            }
            HistorySample sample;
            sample.serverId = server;
            sample.start = t;
            sample.seconds = recent ? 60 : 3600;
            // Two readings make up a minute, six an hour. The hour of the outage 20 days ago gets
            // readings at 0 to 40 minutes on battery and one at 50 minutes recharging, the lowest
            // of them about 63.6 %.
            for (qint64 at = t; at < t + sample.seconds; at += recent ? 30 : 600) {
                sample.add(readingAt(at, outages));
            }
            batch.samples << sample;
        }
        for (const auto& [from, to] : outages) {
            // Has to be appended before the power-restored event below, whose text is made from
            // batch.outages.last(). 62.0 is the charge at which readingAt() ends an outage.
            batch.outages << Outage{server,
                                    QDateTime::fromSecsSinceEpoch(from, Qt::UTC),
                                    QDateTime::fromSecsSinceEpoch(to, Qt::UTC),
                                    QDateTime::fromSecsSinceEpoch(to, Qt::UTC),
                                    62.0,
                                    qint64(900),
                                    false};
            batch.events << HistoryEvent{QDateTime::fromSecsSinceEpoch(from, Qt::UTC), HistoryEvent::Kind::onBattery,
                                         server, "Rack", "On battery, discharging, charge 100 %"};
            batch.events << HistoryEvent{QDateTime::fromSecsSinceEpoch(from + 600, Qt::UTC),
                                         HistoryEvent::Kind::ruleTriggered, server, "Rack",
                                         "Save work: script exited with code 0"};
            batch.events << HistoryEvent{QDateTime::fromSecsSinceEpoch(to, Qt::UTC), HistoryEvent::Kind::powerRestored,
                                         server, "Rack", outageSummary(batch.outages.last())};
        }
        for (const auto& [from, to] : gaps) {
            // The program's own stop and start belong to no server: their id is null, so filtering
            // the timeline by a server leaves them out.
            batch.events << HistoryEvent{
                QDateTime::fromSecsSinceEpoch(from, Qt::UTC), HistoryEvent::Kind::orvikStopped, {}, {}, {}};
            batch.events << HistoryEvent{
                QDateTime::fromSecsSinceEpoch(to, Qt::UTC), HistoryEvent::Kind::orvikStarted, {}, {}, {}};
        }
        // An hour ago is later than any other event here, so this one heads the timeline. Its
        // fresh id matches no server in the store.
        batch.events << HistoryEvent{now.addSecs(-3600), HistoryEvent::Kind::connectionLost, QUuid::createUuid(),
                                     "Office", "Connection refused"};
        store.write(batch);
    }
};

// Members are built in declaration order, and that matters: the store's file lies in the window
// fixture's temporary folder, and the recorder is given the store, the clock and the context. They
// are destroyed in reverse, so the recorder goes before the things it was given.
struct HistoryFixture
{
    HistoryFixture()
    {
        // The id has to be known before write(), which stamps it on the data. Office gets no spans
        // and serves as a second server beside Rack.
        demo.server = window.addServer("Rack")->id();
        window.addServer("Office");
        demo.write(store);
    }
    WindowFixture window;
    HistoryStore store{window.dataHome.filePath("History.sqlite")};
    ManualClock clock{now};
    HistoryRecorder recorder{store, clock, window.context()};
    DemoHistory demo;
};

// One reading is added, so the span's mean equals it. Even without a charge the span holds a
// runtime of 600 seconds, which chartSegments() expects to see as 10 minutes.
HistorySample spanAt(qint64 start, int seconds, std::optional<double> charge)
{
    HistorySample sample;
    sample.start = start;
    sample.seconds = seconds;
    UPSStatus status;
    status.setBatteryCharge(charge);
    status.setBatteryRuntime(600);
    sample.add(status);
    return sample;
}

} // namespace

void HistoryWindowTest::chartSegments_data()
{
    QTest::addColumn<QList<HistorySample>>("spans");
    QTest::addColumn<QList<int>>("segmentSizes");
    const qint64 t = 1767225600;
    QTest::newRow("consecutive minutes") << QList<HistorySample>{spanAt(t, 60, 90), spanAt(t + 60, 60, 91)}
                                         << QList<int>{2};
    // The first span ends at t + 60 and the next starts at t + 660. That hole of 600 seconds
    // breaks the line, while the last two spans touch and stay together.
    QTest::newRow("ten minutes missing") << QList<HistorySample>{spanAt(t, 60, 90), spanAt(t + 660, 60, 91),
                                                                 spanAt(t + 720, 60, 92)}
                                         << QList<int>{1, 2};
    // The times touch here, but the middle span has no charge: it ends the line and counts in
    // neither part, leaving one point on each side.
    QTest::newRow("a span without the reading")
        << QList<HistorySample>{spanAt(t, 60, 90), spanAt(t + 60, 60, std::nullopt), spanAt(t + 120, 60, 92)}
        << QList<int>{1, 1};
    // A change of span length is no break, as the hour ends at t + 3600, exactly where the minute
    // begins.
    QTest::newRow("hours then minutes") << QList<HistorySample>{spanAt(t, 3600, 90), spanAt(t + 3600, 60, 91)}
                                        << QList<int>{2};
    QTest::newRow("nothing") << QList<HistorySample>{} << QList<int>{};
}

void HistoryWindowTest::chartSegments()
{
    QFETCH(QList<HistorySample>, spans);
    QFETCH(QList<int>, segmentSizes);
    // The leading colons reach the free function; inside this class the bare name means the test
    // slot itself.
    const QList<ChartSegment> segments = ::chartSegments(spans, HistoryMetric::charge);
    QList<int> sizes;
    for (const ChartSegment& segment : segments) {
        sizes << int(segment.size());
    }
    QCOMPARE(sizes, segmentSizes);
    // The empty row yields no segment, and first() needs a list with at least one entry.
    if (!spans.isEmpty()) {
        // Runtimes are drawn in minutes.
        QCOMPARE(::chartSegments(spans, HistoryMetric::runtime).first().first().mean, 10.0);
    }
}

void HistoryWindowTest::chartsShowOutagesAndGaps()
{
    HistoryFixture fixture;
    HistoryWindow window(fixture.window.context(), fixture.recorder, fixture.clock);
    window.resize(900, 760);
    window.show();
    window.selectServer(fixture.demo.server);
    // No range was given to the constructor, so this pins the default that the counts below rely
    // on: the last day holds one outage and one gap, and the older ones lie outside it.
    QCOMPARE(window.findChild<QComboBox*>("historyRange")->currentText(), "24 hours");
    auto* charge = window.findChild<HistoryChart*>("chart_charge");
    // The two hours without data split the day in two; the outage is shaded.
    QCOMPARE(charge->segments().size(), 2);
    QCOMPARE(charge->shades().size(), 1);
    QCOMPARE(charge->shades().first().to - charge->shades().first().from, 20 * 60);
    // Starts above every charge and voltage of the demo and looks at each point's min, not its
    // mean, so a short dip within a span still counts.
    const auto lowest = [](const HistoryChart* chart) {
        double low = 1000;
        for (const ChartSegment& segment : chart->segments()) {
            for (const ChartPoint& point : segment) {
                low = std::min(low, point.min);
            }
        }
        return low;
    };
    // Power returns on a minute border, where the reading is exactly 62; the last reading before
    // it is just under 63.
    QVERIFY(lowest(charge) < 64);
    QCOMPARE(lowest(window.findChild<HistoryChart*>("chart_inputVoltage")), 0.0);
    // Hovering: the exact point under the pointer, nothing over the gap.
    const int middle = charge->width() / 2;
    // The middle of the range is 12 hours ago, clear of the outage, its two hours of recharging
    // and the gap, so the battery is full there.
    QVERIFY2(charge->textAt(middle).contains("Battery charge 100.0 %"), qPrintable(charge->textAt(middle)));
    // Seven hours before the right edge is the centre of the gap from 8 to 6 hours ago. If the day
    // fills a chart 864 pixels wide, the gap covers 576 to 648 and this lands at about 622.
    const int inGap = int(charge->width() * (1.0 - 7.0 / 24.0) + 10);
    QCOMPARE(charge->textAt(inGap), QString());
    QVERIFY(saveScreenshot(&window, "history-24-hours-outage-and-gap"));

    window.setRange(HistoryRange::month);
    // Hourly spans with min-max bands; the outage 20 days ago and both gaps show.
    QCOMPARE(charge->segments().size(), 3);
    QCOMPARE(charge->shades().size(), 2);
    // The first point is the oldest, from the part of the demo that is written as hours only.
    QCOMPARE(charge->segments().first().first().seconds, 3600);
    QVERIFY(saveScreenshot(&window, "history-30-days-outage-and-gap"));
}

void HistoryWindowTest::batteryTestsAreShadedApartAndTheTrendIsSaid()
{
    HistoryFixture fixture;
    // A quick battery test five hours ago, beside the day's outage.
    HistoryBatch batch;
    // Lies between the gap that ended six hours ago and the outage of three hours ago, so the
    // shades stay separate.
    const QDateTime test = now.addSecs(-5 * 3600);
    // The last flag, left at its default in the demo's outages, marks this one as a battery test;
    // the chart passes it on as `test` in the shade.
    batch.outages << Outage{fixture.demo.server, test, test.addSecs(300), test.addSecs(300), 96.0, {}, false, true};
    batch.events << HistoryEvent{test.addSecs(300), HistoryEvent::Kind::selfTest, fixture.demo.server, "Rack",
                                 "Passed: Done and passed"};
    fixture.store.write(batch);
    HistoryWindow window(fixture.window.context(), fixture.recorder, fixture.clock);
    window.resize(900, 800);
    window.show();
    window.selectServer(fixture.demo.server);
    const QList<ChartShade> shades = window.findChild<HistoryChart*>("chart_charge")->shades();
    QCOMPARE(shades.size(), 2);
    QCOMPARE(std::count_if(shades.begin(), shades.end(), [](const ChartShade& shade) { return shade.test; }), 1);
    const QString trend = window.findChild<QLabel*>("runtimeTrend")->text();
    // Only the opening words are compared; the rest of the sentence may change with the data.
    QVERIFY2(trend.startsWith("Runtime trend, last year: "), qPrintable(trend));
    QVERIFY(saveScreenshot(&window, "history-24-hours-battery-test-and-trend"));
}

void HistoryWindowTest::timelineFiltersAndExports()
{
    HistoryFixture fixture;
    HistoryWindow window(fixture.window.context(), fixture.recorder, fixture.clock, HistoryRange::month,
                         fixture.demo.server);
    window.resize(900, 760);
    window.show();
    auto* timeline = window.findChild<QTreeWidget*>("eventTimeline");
    // All events of write(): three for each outage, two for each gap and the lost connection. The
    // server passed to the window does not narrow this list, which has a filter of its own.
    QCOMPARE(timeline->topLevelItemCount(), 11);
    QCOMPARE(timeline->topLevelItem(0)->text(2), "Connection lost"); // newest first
    auto* kind = window.findChild<QComboBox*>("eventKindFilter");
    kind->setCurrentIndex(kind->findText("On battery"));
    QCOMPARE(timeline->topLevelItemCount(), 2);
    // Index 0 shows all kinds again, so the next count depends on the server alone: three events
    // for each of Rack's two outages.
    kind->setCurrentIndex(0);
    auto* server = window.findChild<QComboBox*>("eventServerFilter");
    server->setCurrentIndex(server->findText("Rack"));
    QCOMPARE(timeline->topLevelItemCount(), 6);
    QCOMPARE(timeline->topLevelItem(0)->text(1), "Rack");
    // Rack's newest event is the return of power after the recent outage, with the text
    // outageSummary() made for it.
    QVERIFY(timeline->topLevelItem(0)->text(3).startsWith("after 20 min on battery, lowest charge 62 %"));
    QVERIFY(saveScreenshot(&window, "history-event-timeline-filtered"));

    // What is shown is what is exported, oldest first; the readings as stored spans.
    const QString events = fixture.window.dataHome.filePath("events.csv");
    QCOMPARE(window.exportEvents(events), std::nullopt);
    QFile file(events);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(file.readAll()));
    // A header and the six events the filter left.
    QCOMPARE(rows.size(), 7);
    // Row 1 is the start of the outage 20 days ago: the file runs opposite to the tree, which
    // lists the newest event first.
    QCOMPARE(rows[1][2], "onBattery");
    QCOMPARE(window.exportSamples(fixture.window.dataHome.filePath("readings.csv")), std::nullopt);
    // The folder does not exist, so the export has to return a value; std::nullopt, as above,
    // means success.
    QVERIFY(window.exportSamples(fixture.window.dataHome.filePath("no/such/folder/readings.csv")).has_value());
}

void HistoryWindowTest::statusCardsShowTheLastDay()
{
    HistoryFixture fixture;
    // The fake monitor goes in twice, once as the view the window reads and once as the commands
    // it sends.
    StatusWindow window(fixture.window.context(), fixture.window.monitor, fixture.window.monitor, &fixture.recorder);
    window.resize(440, 560);
    window.show();
    fixture.window.monitor.setStatus(fixture.demo.server, readingAt(nowSeconds, {}));
    // The macro runs the event loop until the sparkline exists, so the window may build the card
    // some time after the status signal.
    QTRY_VERIFY(window.findChild<Sparkline*>("sparkline_charge"));
    auto* charge = window.findChild<Sparkline*>("sparkline_charge");
    QCOMPARE(charge->segments().size(), 2); // the gap of yesterday
    QVERIFY(window.findChild<Sparkline*>("sparkline_load"));
    // A new minute on file shows without rebuilding the card.
    fixture.recorder.record(fixture.demo.server, readingAt(nowSeconds, {}));
    // Moves the clock beyond the minute of the reading, so that flush() has a finished minute to
    // write.
    fixture.clock.advance(std::chrono::minutes(2));
    QVERIFY(fixture.recorder.flush());
    QCOMPARE(window.findChild<Sparkline*>("sparkline_charge"), charge);
    QVERIFY(saveScreenshot(&window, "status-card-with-sparklines"));

    // The spy has to listen before the click. The signal's first argument is the id of the card's
    // server.
    QSignalSpy asked(&window, &StatusWindow::historyRequested);
    window.findChild<QPushButton*>("cardHistoryButton")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toUuid(), fixture.demo.server);
}

// QTest stores data columns by meta-type, so these types are declared to it, outside any namespace
// and ahead of their first use in a column.
Q_DECLARE_METATYPE(std::optional<HistoryEvent>)
Q_DECLARE_METATYPE(std::optional<HistoryChoice>)
Q_DECLARE_METATYPE(HistoryChoice)

void HistoryWindowTest::opensOnTheLatestEvent_data()
{
    // Hides the file-level `now`. The test function builds the same instant again, so both have to
    // be changed together or the expected ranges no longer fit.
    const QDateTime now(QDate(2026, 12, 14), QTime(14, 0), Qt::UTC);
    const QUuid rack = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000b}"));
    const QUuid office = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
    const auto event = [&](qint64 secondsAgo, const QUuid& server) {
        HistoryEvent e;
        e.at = now.addSecs(-secondsAgo);
        e.kind = HistoryEvent::Kind::onBattery;
        e.serverId = server;
        // QTest checks a value's type against its column, so even an event that is present has to
        // be passed as an optional.
        return std::optional<HistoryEvent>(e);
    };
    // A day old, so it is older than the event of ten minutes ago and younger than the one of
    // three days ago; the last two rows turn on that order.
    const HistoryChoice chosenYesterday{office, HistoryRange::week, now.addDays(-1)};
    QTest::addColumn<std::optional<HistoryEvent>>("latest");
    QTest::addColumn<std::optional<HistoryChoice>>("remembered");
    QTest::addColumn<HistoryChoice>("expected");
    QTest::newRow("nothing yet") << std::optional<HistoryEvent>() << std::optional<HistoryChoice>() << HistoryChoice{};
    QTest::newRow("an outage minutes ago: its server over 24 hours")
        << event(600, rack) << std::optional<HistoryChoice>()
        << HistoryChoice{rack, HistoryRange::day, now.addSecs(-600)};
    QTest::newRow("three days ago: 7 days") << event(3 * 86400, rack) << std::optional<HistoryChoice>()
                                            << HistoryChoice{rack, HistoryRange::week, now.addDays(-3)};
    QTest::newRow("older than a month: a year") << event(90 * 86400, rack) << std::optional<HistoryChoice>()
                                                << HistoryChoice{rack, HistoryRange::year, now.addDays(-90)};
    QTest::newRow("newer than the user's choice") << event(600, rack) << std::optional(chosenYesterday)
                                                  << HistoryChoice{rack, HistoryRange::day, now.addSecs(-600)};
    // The remembered choice has to come back whole, with its own server, range and time, and
    // nothing of the older event mixed in.
    QTest::newRow("the user's choice, made after the event")
        << event(3 * 86400, rack) << std::optional(chosenYesterday) << chosenYesterday;
}

void HistoryWindowTest::opensOnTheLatestEvent()
{
    QFETCH(std::optional<HistoryEvent>, latest);
    QFETCH(std::optional<HistoryChoice>, remembered);
    QFETCH(HistoryChoice, expected);
    const QDateTime now(QDate(2026, 12, 14), QTime(14, 0), Qt::UTC);
    QCOMPARE(openingChoice(latest, now, remembered), expected);
}
