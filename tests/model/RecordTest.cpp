/*
 * Checks records built directly, without a model context: the defaults of new ones, the exact text
 * and order of enumeration values, the two-way link between rule and server, and the change
 * signals. The spies are read straight after the setters, with no event loop in between, because a
 * signal within one thread is delivered before the setter returns.
 */
#include "RecordTest.h"

#include "model/AppSettings.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"

#include <QSignalSpy>
#include <QTest>

void RecordTest::newRecordsHoldTheirDefaults()
{
    ShutdownRule rule("Low", ShutdownConditionType::batteryCharge, ShutdownAction::notifyOnly,
                      ComparisonOperator::lessThan);
    QCOMPARE(rule.delaySeconds(), 60);
    QCOMPARE(rule.minimumDuration(), 30);
    QVERIFY(rule.showNotification());
    QVERIFY(rule.isEnabled());
    QVERIFY(!rule.thresholdValue() && !rule.secondaryThresholdValue() && !rule.server());
    QVERIFY(!rule.lastTriggeredAt() && !rule.conditionMetSince());
    // Both times must come from one reading of the clock, since two readings could differ by a
    // millisecond.
    QCOMPARE(rule.createdAt(), rule.modifiedAt());

    NUTServer server("Basement", "nas.local", 3493, "ups");
    QCOMPARE(server.port(), 3493);
    QVERIFY(server.isEnabled());
    QVERIFY(!server.username() && !server.password());
    QVERIFY(server.shutdownRules().isEmpty());
    // A UUID with hyphens and without braces has 36 characters. The keyring tests use this text as
    // the account name and compare it by case, so its spelling matters.
    QCOMPARE(server.idText().size(), 36);
    QCOMPARE(server.idText(), server.idText().toUpper());

    AppSettings settings;
    QCOMPARE(settings.refreshInterval(), 5);
    QCOMPARE(settings.heartbeatIntervalMinutes(), 5);
    QVERIFY(!settings.launchAtLogin() && settings.showDockIcon() && !settings.enableTolvexPush());
    QVERIFY(settings.notifyOnPowerFailure() && settings.forceShutdownWhenNeeded() && settings.playSoundOnTrigger());
    QVERIFY(!settings.preferredServerId() && !settings.tolvexToken() && !settings.heartbeatURL());
}

void RecordTest::enumerationsConvertExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("action"); // -1: no case
    QTest::newRow("exact") << "Shutdown After Delay" << int(ShutdownAction::shutdownDelayed);
    QTest::newRow("lower case") << "shutdown after delay" << -1;
    QTest::newRow("trailing space") << "Sleep " << -1;
    QTest::newRow("sleep") << "Sleep" << int(ShutdownAction::sleep);
}

void RecordTest::enumerationsConvertExactly()
{
    QFETCH(QString, text);
    QFETCH(int, action);
    const std::optional<ShutdownAction> converted = fromRawValue<ShutdownAction>(text);
    QCOMPARE(converted ? int(*converted) : -1, action);
    if (converted) {
        // Converting back must give the same text, so the two directions cannot drift apart.
        QCOMPARE(rawValue(*converted), text);
    }
}

void RecordTest::enumerationCasesKeepTheirOrder()
{
    QStringList conditions;
    for (auto c : allCases<ShutdownConditionType>()) {
        conditions << rawValue(c);
    }
    // The whole list is compared, so a case that is renamed, moved or added fails here just as a
    // missing one does.
    QCOMPARE(conditions, (QStringList{"Battery Charge %", "Battery Runtime", "On Battery", "Low Battery", "UPS Load %",
                                      "Battery Charge % AND Runtime", "Forced Shutdown (FSD)"}));
    QStringList operators;
    for (auto o : allCases<ComparisonOperator>()) {
        operators << rawValue(o);
    }
    // The two code points are the signs for "less than or equal" and "greater than or equal".
    QCOMPARE(operators, (QStringList{"<", QString(QChar(0x2264)), ">", QString(QChar(0x2265)), "="}));
    QCOMPARE(fromRawValue<ComparisonOperator>(QString(QChar(0x2265))), ComparisonOperator::greaterThanOrEqual);
    QCOMPARE(allCases<ShutdownAction>().size(), 5);
}

void RecordTest::ruleAndServerStayLinkedBothWays()
{
    NUTServer first("A", "a", 3493, "ups");
    NUTServer second("B", "b", 3493, "ups");
    auto* older =
        new ShutdownRule("older", ShutdownConditionType::onBattery, ShutdownAction::sleep, ComparisonOperator::equal);
    auto* newer =
        new ShutdownRule("newer", ShutdownConditionType::onBattery, ShutdownAction::sleep, ComparisonOperator::equal);
    // Two rules made in a row can carry the same creation time, which would leave their order
    // open. The newer one is also linked first, so a list kept in linking order would fail the
    // check.
    newer->setCreatedAt(older->createdAt().addSecs(1));

    newer->setServer(&first);
    older->setServer(&first);
    QCOMPARE(first.shutdownRules(), (QList<ShutdownRule*>{older, newer})); // creation order
    // Giving the rule another server must also take it off the first server's list.
    newer->setServer(&second);
    QCOMPARE(first.shutdownRules(), QList<ShutdownRule*>{older});
    QCOMPARE(second.shutdownRules(), QList<ShutdownRule*>{newer});
    // A deleted rule has to leave its server's list, which would otherwise hold a dangling
    // pointer.
    delete older;
    QVERIFY(first.shutdownRules().isEmpty());
    // Unlinking does not delete the rule, so the test still has to.
    newer->setServer(nullptr);
    QVERIFY(second.shutdownRules().isEmpty());
    delete newer;
}

void RecordTest::everySetterNotifiesOnce()
{
    NUTServer server("A", "a", 3493, "ups");
    QSignalSpy spy(&server, &Record::changed);
    server.setName("B");
    server.setName("B"); // no change, no signal
    server.setUsername(QString("u"));
    server.setPassword(QString(""));
    server.clearLegacyCredentials();
    // Six calls give five signals: one for the first setName(), none for the second, one each for
    // the user name and password, and two for clearLegacyCredentials(), which empties two fields.
    // The empty password counts as a change because it differs from an absent one.
    QCOMPARE(spy.count(), 5);
    QVERIFY(!server.username() && !server.password());

    ShutdownRule rule("r", ShutdownConditionType::upsLoad, ShutdownAction::notifyOnly, ComparisonOperator::greaterThan);
    QSignalSpy ruleSpy(&rule, &Record::changed);
    // A second spy is needed because this field reports through its own signal, so listeners to
    // changed() do not hear of it.
    QSignalSpy metSpy(&rule, &ShutdownRule::conditionMetSinceChanged);
    rule.setThresholdValue(80.0);
    rule.setConditionMetSince(QDateTime::currentDateTimeUtc());
    QCOMPARE(ruleSpy.count(), 1); // bookkeeping is not an edit
    QCOMPARE(metSpy.count(), 1);
}
