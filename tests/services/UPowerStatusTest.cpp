/*
 * Turns UPower device properties into a UPSStatus with NUT's status flags, and UPower's
 * configuration file into a sentence on what acts first, and compares both with what is expected.
 * Readings are filled field by field from a table row, or from a property map through
 * UPowerReading::fromProperties, and then go through upowerStatus. The policy tests take bytes
 * through UPowerPolicy::parse to upowerPolicyText.
 */
#include "UPowerStatusTest.h"

#include "services/UPowerPolicy.h"
#include "services/UPowerStatus.h"

#include <QTest>

using State = UPowerReading::State;
using Warning = UPowerReading::WarningLevel;

namespace {
// A fixed time, so that lastUpdated can be compared exactly and must be the time passed in, not
// the clock's.
const QDateTime readAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
}

void UPowerStatusTest::readingsBecomeStatuses_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("warning");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<qlonglong>("timeToEmpty");
    QTest::addColumn<QString>("flags");     // "-": unknown
    QTest::addColumn<double>("charge");     // -1: unknown
    QTest::addColumn<qlonglong>("runtime"); // -1: unknown
    // The typed parameters turn literals such as 64 and -1 into the double and qlonglong the
    // columns declare; streamed bare they would be int, and QtTest stops on a type that differs
    // from its column.
    const auto row = [](const char* name, State state, Warning warning, bool present, double percentage,
                        qlonglong toEmpty, const char* flags, double charge, qlonglong runtime) {
        QTest::newRow(name) << int(state) << int(warning) << present << percentage << toEmpty << QString(flags)
                            << charge << runtime;
    };
    // A time to empty of 0 means no estimate, so the runtime is expected as unknown, not as zero
    // seconds.
    row("charging", State::charging, Warning::none, true, 64, 0, "OL CHRG", 64, -1);
    row("fully charged", State::fullyCharged, Warning::none, true, 100, 3600, "OL", 100, 3600);
    row("waiting to charge", State::pendingCharge, Warning::none, true, 97, 0, "OL", 97, -1);
    row("on battery", State::discharging, Warning::discharging, true, 80, 1500, "OB DISCHRG", 80, 1500);
    // From low upwards each warning level adds LB; the plain discharging level in the row above
    // does not.
    row("on battery, low", State::discharging, Warning::low, true, 20, 300, "OB DISCHRG LB", 20, 300);
    row("on battery, critical", State::discharging, Warning::critical, true, 8, 90, "OB DISCHRG LB", 8, 90);
    row("on battery, action", State::discharging, Warning::action, true, 2, 20, "OB DISCHRG LB", 2, 20);
    row("about to discharge", State::pendingDischarge, Warning::none, true, 99, 0, "OB", 99, -1);
    // With a known state, 0 % is a real charge; in the "not read yet" row the same 0 counts as
    // unknown.
    row("empty", State::empty, Warning::action, true, 0, 0, "OB LB", 0, -1);
    // A warning while charging is not low battery: the UPS is on line power.
    row("charging after a warning", State::charging, Warning::low, true, 15, 0, "OL CHRG", 15, -1);
    // What UPower has not read yet stays unknown.
    row("not read yet", State::unknown, Warning::unknown, true, 0, 0, "-", -1, -1);
    // A percentage above 0 is kept even without a state: no flags, but a charge of 55.
    row("state unknown, charge read", State::unknown, Warning::none, true, 55, 0, "-", 55, -1);
    // A missing battery outweighs the rest: discharging, 40 % and 600 s are all dropped.
    row("not present", State::discharging, Warning::low, false, 40, 600, "-", -1, -1);
}

void UPowerStatusTest::readingsBecomeStatuses()
{
    QFETCH(int, state);
    QFETCH(int, warning);
    QFETCH(bool, present);
    QFETCH(double, percentage);
    QFETCH(qlonglong, timeToEmpty);
    QFETCH(QString, flags);
    QFETCH(double, charge);
    QFETCH(qlonglong, runtime);
    UPowerReading reading;
    reading.type = UPowerReading::upsType;
    reading.state = State(state);
    reading.warningLevel = Warning(warning);
    reading.isPresent = present;
    reading.percentage = percentage;
    reading.timeToEmpty = timeToEmpty;
    const UPSStatus status = upowerStatus(reading, "ups", readAt);
    QCOMPARE(status.upsStatus().value_or("-"), flags);
    QCOMPARE(status.batteryCharge().value_or(-1), charge);
    QCOMPARE(status.batteryRuntime().value_or(-1), runtime);
    QCOMPARE(status.lastUpdated(), readAt);
}

void UPowerStatusTest::propertiesAndTheKeyThatFindsTheDeviceAgain()
{
    // Type 3 is a UPS and State 2 is discharging. The vendor's trailing space is to be trimmed,
    // and the empty serial to become no value at all.
    QVariantMap properties{{"Type", 3u},         {"State", 2u},
                           {"Percentage", 71.0}, {"TimeToEmpty", qlonglong(1800)},
                           {"WarningLevel", 2u}, {"IsPresent", true},
                           {"Vendor", "Maker "}, {"Model", "Model 1500"},
                           {"Serial", ""},       {"NativePath", "hiddev0"}};
    const UPowerReading reading = UPowerReading::fromProperties(properties);
    QVERIFY(reading.isUps());
    const UPSStatus status = upowerStatus(reading, "ups", readAt);
    QCOMPARE(status.upsStatus(), "OB DISCHRG");
    QCOMPARE(status.upsManufacturer(), "Maker");
    QCOMPARE(status.upsModel(), "Model 1500");
    QVERIFY(!status.upsSerial());
    QCOMPARE(reading.deviceKey(), "hiddev0"); // no serial: the native path
    properties.insert("Serial", "AB12");
    properties.insert("State", 99u); // a state UPower may add one day: unknown
    // The native path is still in the map, so this shows that a serial wins over it.
    const UPowerReading withSerial = UPowerReading::fromProperties(properties);
    QCOMPARE(withSerial.deviceKey(), "AB12");
    QCOMPARE(withSerial.state, State::unknown);
    QVERIFY(!UPowerReading::fromProperties({{"Type", 2u}}).isUps());
}

void UPowerStatusTest::upowerPolicySaysWhatActsFirst_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("says");
    // The percentage switch selects 20.0 and 2.0, printed without decimals; PercentageCritical
    // plays no part in the expected words.
    QTest::newRow("Debian's file") << QByteArray("[UPower]\nUsePercentageForPolicy=true\nPercentageLow=20.0\n"
                                                 "PercentageCritical=5.0\nPercentageAction=2.0\n"
                                                 "CriticalPowerAction=HybridSleep\n")
                                   << "(at 20 %) while on battery. UPower's own action, HybridSleep, would come only "
                                      "at 2 % (";
    // Times are in seconds in the file and in minutes in the text: 900 / 60 = 15 and 60 / 60 = 1.
    QTest::newRow("by time, other group ignored")
        << QByteArray("# comment\n[Other]\nPercentageLow=50\n[UPower]\nUsePercentageForPolicy=false\n"
                      "TimeLow=900\nTimeAction=60\nCriticalPowerAction=PowerOff\n")
        << "(at 15 min left) while on battery. UPower's own action, PowerOff, would come only at 1 min left (";
    // Each unusable line falls back on its own: "lots" is no number, the action is empty and "=3"
    // has no key.
    QTest::newRow("empty or garbled: UPower's defaults")
        << QByteArray("[UPower]\nPercentageLow=lots\nCriticalPowerAction=\n=3\n")
        << "(at 20 %) while on battery. UPower's own action, HybridSleep, would come only at 2 % (";
}

void UPowerStatusTest::upowerPolicySaysWhatActsFirst()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    const QString text = upowerPolicyText(UPowerPolicy::parse(file));
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY(text.contains("Orvik never changes it"));
    // No policy is what read gives for a file it cannot open, as the next check shows, and the
    // text must then say so.
    QVERIFY(upowerPolicyText(std::nullopt).contains("could not be read"));
    QVERIFY(!UPowerPolicy::read("/nonexistent/UPower.conf"));
}
