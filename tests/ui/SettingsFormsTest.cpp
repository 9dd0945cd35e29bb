/*
 * Checks the helpers between the settings form's text and the stored record: number parsing,
 * address checks, and the copy from record to fields and back. Qt Test runs each `_data` slot
 * before the slot of the same name, then calls that slot once per row, so column names and types
 * must match the QFETCH lines. Tests build their own records and share no state, so they can run
 * in any order.
 */
#include "SettingsFormsTest.h"

#include "model/AppSettings.h"
#include "ui/SettingsForms.h"

#include <QTest>

using namespace SettingsForms;

void SettingsFormsTest::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: refused
    QTest::newRow("plain") << "10" << 10;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-3" << -3;
    QTest::newRow("leading zeros") << "007" << 7;
    // No trimming takes place: one leading space is enough for refusal.
    QTest::newRow("space") << " 5" << -1;
    QTest::newRow("decimal") << "5.0" << -1;
    QTest::newRow("unit") << "5s" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("sign only") << "+" << -1;
    QTest::newRow("too big for an int") << "99999999999" << -1;
    // This is a Unicode decimal digit with value five, so a parser that asks only whether a
    // character is a digit would let it through.
    QTest::newRow("arabic-indic digits") << "٥" << -1;
}

void SettingsFormsTest::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // A refusal is an empty optional, shown here as -1. A row whose text is "-1" could therefore
    // not tell acceptance from refusal.
    QCOMPARE(parseWholeNumber(text).value_or(-1), value);
}

void SettingsFormsTest::emailAddresses_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("valid");
    QTest::newRow("simple") << "a@b.co" << true;
    QTest::newRow("plus and dots") << "first.last+tag@mail.example.org" << true;
    QTest::newRow("no dot in the domain") << "user@localhost" << false;
    QTest::newRow("one-letter top level") << "user@example.c" << false;
    QTest::newRow("space inside") << "us er@example.com" << false;
    QTest::newRow("trailing space") << "user@example.com " << false;
    QTest::newRow("two at signs") << "a@b@example.com" << false;
    // Each half passes as an address by itself, so this row fails if the check matches line by
    // line instead of the whole text.
    QTest::newRow("line break") << "a@b.co\nx@y.co" << false;
    QTest::newRow("non-ascii") << "jürgen@example.de" << false;
}

void SettingsFormsTest::emailAddresses()
{
    QFETCH(QString, email);
    QFETCH(bool, valid);
    QCOMPARE(isValidEmail(email), valid);
    // With a filled-in description and false as the last argument, the result depends on the
    // address alone. The next two checks show that true blocks even a valid address, and that a
    // description of only whitespace counts as empty.
    QCOMPARE(canSubmitDebugLog(email, "It beeps", false), valid);
    QVERIFY(!canSubmitDebugLog(email, "It beeps", true));
    QVERIFY(!canSubmitDebugLog(email, " \r\n\t", false));
}

void SettingsFormsTest::recordAndFieldsRoundTrip()
{
    AppSettings record;
    record.setTolvexGroupId(QStringLiteral("group"));
    record.setHeartbeatIntervalMinutes(7);
    Fields fields = fieldsFrom(record);
    QCOMPARE(fields.tolvexTargetId, "group");
    QCOMPARE(fields.refreshInterval, "5");
    QCOMPARE(fields.heartbeatIntervalMinutes, "7");
    QVERIFY(fields.tolvexToken.isEmpty());

    fields.refreshInterval = "4";
    // The parser accepts a minus sign, so this text is a number and is refused for its range, as
    // is the 4 above, one below the minimum.
    fields.heartbeatIntervalMinutes = "-2";
    fields.tolvexIconUrl = "";
    fields.tolvexGroupType = "ups";
    fields.heartbeatURL = "https://status.example.com/x";
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    // Fields are changed in place as well as read: a refused refresh interval is overwritten with
    // the stored 5, while the refused heartbeat text stays. The other fields are still stored
    // despite both refusals.
    const SaveOutcome outcome = applyFields(fields, record, now);
    QVERIFY(outcome.refreshIntervalRefused);
    QVERIFY(outcome.heartbeatIntervalIgnored);
    QCOMPARE(fields.refreshInterval, "5");           // the stored value is shown again
    QCOMPARE(fields.heartbeatIntervalMinutes, "-2"); // the field keeps its text
    QCOMPARE(record.refreshInterval(), 5);
    QCOMPARE(record.heartbeatIntervalMinutes(), 7);
    // The record began with "group" as its group id. Saving the single target field moves it to
    // the device id and clears the group id, so the two do not both hold the target.
    QCOMPARE(record.tolvexDeviceId(), std::optional<QString>("group"));
    QCOMPARE(record.tolvexGroupId(), std::nullopt);
    QCOMPARE(record.tolvexIconUrl(), std::nullopt);
    QCOMPARE(record.tolvexGroupType(), std::optional<QString>("ups"));
    QCOMPARE(record.heartbeatURL(), std::optional<QString>("https://status.example.com/x"));
    QCOMPARE(record.modifiedAt(), now);

    QCOMPARE(testNotificationIconUrl("", "https://push.example"), "https://push.example/icon.png");
    QCOMPARE(testNotificationIconUrl("https://i.example/a.png", "https://push.example"), "https://i.example/a.png");
}

void SettingsFormsTest::intervalsStayWithinTheirRange_data()
{
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<QString>("heartbeat");
    // The test derives the expected flags from these two numbers, so a row that expects 30 or 9 to
    // be accepted would be misread as a refusal.
    QTest::addColumn<int>("storedRefresh");   // 30: refused, the value before stays
    QTest::addColumn<int>("storedHeartbeat"); // 9: refused, the value before stays
    QTest::newRow("the shortest") << "5"
                                  << "1" << 5 << 1;
    QTest::newRow("the longest") << "86400"
                                 << "10080" << 86400 << 10080;
    QTest::newRow("beyond a day and a week") << "86401"
                                             << "10081" << 30 << 9;
    // Both fit an int, but not once turned into milliseconds: 536870912 * 1000 and 134217728 *
    // 60000 are multiples of 2^32, so a 32-bit product would wrap to 0.
    QTest::newRow("what overflowed the timers") << "536870912"
                                                << "134217728" << 30 << 9;
    QTest::newRow("beyond an int") << "2147483648"
                                   << "99999999999" << 30 << 9;
}

void SettingsFormsTest::intervalsStayWithinTheirRange()
{
    QFETCH(QString, refresh);
    QFETCH(QString, heartbeat);
    QFETCH(int, storedRefresh);
    QFETCH(int, storedHeartbeat);
    AppSettings record;
    // Both starting values lie within the range and differ from every accepted value in the table,
    // so an unchanged record proves a refusal.
    record.setRefreshInterval(30);
    record.setHeartbeatIntervalMinutes(9);
    Fields fields = fieldsFrom(record);
    fields.refreshInterval = refresh;
    fields.heartbeatIntervalMinutes = heartbeat;
    const SaveOutcome outcome = applyFields(fields, record, QDateTime::currentDateTimeUtc());
    QCOMPARE(record.refreshInterval(), storedRefresh);
    QCOMPARE(record.heartbeatIntervalMinutes(), storedHeartbeat);
    QCOMPARE(outcome.refreshIntervalRefused, storedRefresh == 30);
    QCOMPARE(outcome.heartbeatIntervalIgnored, storedHeartbeat == 9);
}
