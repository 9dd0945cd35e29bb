/*
 * Checks how a UPS status turns into the words, tones, pills and metric groups of a card. Two
 * table-driven pairs cover the status flags and the colour limits of single readings. The other
 * tests build a status with statusWith, pass it to StatusCards::card and compare the groups after
 * titles has flattened them to strings. That flattening drops the tones, so they are compared
 * separately. No state is shared between the tests.
 */
#include "StatusCardsTest.h"

#include "ui/StatusCards.h"

#include <cmath>
#include <QTest>

using namespace StatusCards;

// Both types are used as test table columns, which need a metatype. The macro has to stand at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(Tone)

namespace {

// Builds the smallest status the tests need. The flags are optional so that "no status text" can
// be told apart from text nobody knows, and the time is fixed so that results do not depend on
// when the test runs.
UPSStatus statusWith(const std::optional<QString>& flags)
{
    UPSStatus status;
    status.setName("ups");
    status.setUpsStatus(flags);
    status.setLastUpdated(QDateTime(QDate(2026, 12, 13), QTime(4, 30), Qt::UTC));
    return status;
}

// Flattens each group to one line, such as "Battery: Charge=50%, Runtime=12m 34s", so that a
// single comparison checks the titles, labels, values and their order. A group without metrics
// still gives its title, a colon and a space, as in "Power: ".
QStringList titles(const QList<Group>& groups)
{
    QStringList result;
    for (const Group& group : groups) {
        QStringList metrics;
        for (const Metric& metric : group.metrics) {
            metrics << metric.label + "=" + metric.value;
        }
        result << group.title + ": " + metrics.join(", ");
    }
    return result;
}

} // namespace

void StatusCardsTest::stateAndFlags_data()
{
    QTest::addColumn<std::optional<QString>>("flags");
    QTest::addColumn<QString>("state");
    QTest::addColumn<Tone>("tone");
    QTest::addColumn<QStringList>("pills");
    // No text at all and text without a known flag, the XYZ row below, both have to end as a gray
    // Unknown.
    QTest::newRow("no status text") << std::optional<QString>() << "Unknown" << Tone::Gray << QStringList{};
    QTest::newRow("on battery, one slot")
        << std::optional<QString>("OB DISCHRG") << "On Battery" << Tone::Orange << QStringList{"Discharging"};
    QTest::newRow("online charging") << std::optional<QString>("OL CHRG") << "Online" << Tone::Green
                                     << QStringList{"Charging"};
    // Two flags compete for the one state: OVER beats OL, so the card must not look healthy while
    // overloaded. OVER also gives a pill, unlike OL.
    QTest::newRow("overload before all") << std::optional<QString>("OL OVER") << "Overload" << Tone::Red
                                         << QStringList{"Overload"};
    // LB beats OB for the state, and neither of the two has a pill.
    QTest::newRow("low battery") << std::optional<QString>("OB LB") << "Low Battery" << Tone::Red << QStringList{};
    QTest::newRow("off") << std::optional<QString>("OFF") << "Off" << Tone::Gray << QStringList{};
    QTest::newRow("unknown") << std::optional<QString>("XYZ") << "Unknown" << Tone::Gray << QStringList{};
    // The flags are deliberately in another order than the pills: RB comes last in the text but
    // "Replace Battery" is first. The pill order is fixed by the code under test, not by the UPS.
    QTest::newRow("every pill in order") << std::optional<QString>("OL TEST CAL OVER BOOST TRIM BYPASS CHRG RB")
                                         << "Overload" << Tone::Red
                                         << QStringList{"Replace Battery", "Charging", "Bypass",      "Trim",
                                                        "Boost",           "Overload", "Calibrating", "Testing"};
}

void StatusCardsTest::stateAndFlags()
{
    QFETCH(std::optional<QString>, flags);
    QFETCH(QString, state);
    QFETCH(Tone, tone);
    QFETCH(QStringList, pills);
    const auto [text, colour] = StatusCards::state(flags);
    QCOMPARE(text, state);
    QCOMPARE(colour, tone);
    QStringList shown;
    // Only the texts are collected, in the order returned, so a missing, extra or misplaced pill
    // fails the comparison.
    for (const Indicator& indicator : indicators(flags)) {
        shown << indicator.text;
    }
    QCOMPARE(shown, pills);
}

void StatusCardsTest::thresholds_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<double>("value");
    QTest::addColumn<Tone>("tone");
    // The runtime limits lie at full minutes: 659 s is 10 min 59 s and still red, 660 s is 11 min
    // and orange; 1859 s is 30 min 59 s and still orange, 1860 s is 31 min and green.
    QTest::newRow("runtime 659 s") << "runtime" << 659.0 << Tone::Red;
    QTest::newRow("runtime 660 s") << "runtime" << 660.0 << Tone::Orange;
    QTest::newRow("runtime 1859 s") << "runtime" << 1859.0 << Tone::Orange;
    QTest::newRow("runtime 1860 s") << "runtime" << 1860.0 << Tone::Green;
    // For the charge the limit itself belongs to the worse colour: exactly 20 is red and exactly
    // 50 is orange.
    QTest::newRow("charge 20") << "charge" << 20.0 << Tone::Red;
    QTest::newRow("charge 50") << "charge" << 50.0 << Tone::Orange;
    QTest::newRow("charge 50.5") << "charge" << 50.5 << Tone::Green;
    // NaN compares false with every limit, so this row pins the outcome to red; a reordering of
    // the comparisons could otherwise turn it green unnoticed.
    QTest::newRow("charge nan") << "charge" << std::nan("") << Tone::Red;
    QTest::newRow("load 49.9") << "load" << 49.9 << Tone::Green;
    // For load and temperature, too, reaching the limit is enough for the worse colour, but here
    // worse means higher: 49.9 is green, 50 is orange.
    QTest::newRow("load 50") << "load" << 50.0 << Tone::Orange;
    QTest::newRow("load 80") << "load" << 80.0 << Tone::Red;
    QTest::newRow("temperature 29.9") << "temperature" << 29.9 << Tone::Green;
    QTest::newRow("temperature 30.0") << "temperature" << 30.0 << Tone::Orange;
    QTest::newRow("temperature 40.0") << "temperature" << 40.0 << Tone::Red;
}

void StatusCardsTest::thresholds()
{
    QFETCH(QString, reading);
    QFETCH(double, value);
    QFETCH(Tone, tone);
    // The last branch takes every name that is not matched before it, so a row for a new reading
    // needs its own branch or it would be judged as a temperature. The runtime is cast because it
    // is counted in whole seconds.
    const Tone actual = reading == "runtime"  ? runtimeTone(qint64(value))
                        : reading == "charge" ? chargeTone(value)
                        : reading == "load"   ? loadTone(value)
                                              : temperatureTone(value);
    QCOMPARE(actual, tone);
}

void StatusCardsTest::groupsShowWhatTheUpsReports()
{
    UPSStatus full = statusWith("OL CHRG");
    full.setUpsModel("Back-UPS 900");
    // Shown as 50% although the tone is worked out from the unrounded 50.5, which the table above
    // expects to be green, while a plain 50 is orange.
    full.setBatteryCharge(50.5);
    full.setBatteryRuntime(754);
    full.setBatteryVoltage(13.56);
    full.setInputVoltage(230.04);
    full.setOutputVoltage(229.96);
    full.setUpsLoad(80);
    // Power is cut to whole watts, 512.7 to 512W, while voltages are rounded to one decimal,
    // 229.96 to 230.0V.
    full.setUpsRealPower(512.7);
    full.setUpsPower(600);
    full.setUpsTemperature(30.0);
    // 28.25 is exact in binary and so a true tie between 28.2 and 28.3; the expected text settles
    // it at 28.2.
    full.setBatteryTemperature(28.25);
    full.setBatteryDate("2024-03-01");
    full.setBatteryMfrDate("2023/11/20");
    const Card card = StatusCards::card("Office", full, {});
    QCOMPARE(card.name, "Office");
    QCOMPARE(card.model, "Back-UPS 900");
    QCOMPARE(titles(card.groups),
             (QStringList{"Battery: Charge=50%, Runtime=12m 34s, Voltage=13.6V",
                          "Power: Input=230.0V, Output=230.0V, Load=80%, Real Power=512W, Apparent=600VA",
                          "Temperature: UPS=30.0°C, Battery=28.2°C",
                          "Battery Information: Installed=2024-03-01, Manufactured=2023/11/20"}));
    // The third metric of the second group is the load, and 80 is exactly where red begins.
    QCOMPARE(card.groups[1].metrics[2].tone, Tone::Red);
    QVERIFY(card.updated.startsWith("Updated: "));

    // Neither charge nor runtime: no Battery group, even with a voltage; Power is always there.
    UPSStatus bare = statusWith("OL");
    bare.setBatteryVoltage(13.5);
    // An infinite load keeps its metric and reads N/A. A load that was never set has no metric at
    // all, as the "Power: " below shows.
    bare.setUpsLoad(INFINITY);
    QCOMPARE(titles(StatusCards::card("Rack", bare, {}).groups), QStringList{"Power: Load=N/A"});

    // The last self-test, with its date when the UPS gives one; a failure in red.
    UPSStatus tested = statusWith("OL");
    tested.setUpsTestResult("Done and warning");
    QCOMPARE(titles(StatusCards::card("Rack", tested, {}).groups),
             (QStringList{"Power: ", "Battery Information: Last self-test=Done and warning"}));
    tested.setUpsTestResult("Failed (battery weak)");
    tested.setUpsTestDate("2026-12-01");
    const Card failed = StatusCards::card("Rack", tested, {});
    QCOMPARE(titles(failed.groups).last(), "Battery Information: Self-test, 2026-12-01=Failed (battery weak)");
    QCOMPARE(failed.groups.last().metrics.last().tone, Tone::Red);
}

void StatusCardsTest::statusThatIsNotLive()
{
    // One online status serves all the cards here, so any difference between them comes from the
    // freshness alone. It has to override the flags: "OL" must not read Online once the data is
    // offline or stale.
    const UPSStatus status = statusWith("OL");
    const Card offline = StatusCards::card("Office", status, Freshness{DataState::Offline, {}, "refused"});
    QCOMPARE(offline.stateText, "Offline");
    QCOMPARE(offline.stateTone, Tone::Gray);
    const Card stale = StatusCards::card("Office", status, Freshness{DataState::Stale, {}, "Data is stale"});
    QCOMPARE(stale.stateText, "Stale");
    // A status that is not live carries its date as well as its time.
    QVERIFY(stale.updated.size() > StatusCards::card("Office", status, {}).updated.size());
}
