/*
 * Runs a real ShutdownManager against mocked D-Bus services and checks the calls the mocks
 * recorded, the lines in log_ and the manager's own state. A typical test builds a rule with
 * makeRule(), hands it to executeRule() with the onBattery() status and then moves clock_ forward.
 * Timers run on that clock, but D-Bus traffic and the event loop run in real time, so effects that
 * arrive later are awaited with the QTRY macros. init() gives each test a new manager, services
 * and clock. The Notify list of the mock is not emptied between tests, so newNotifications() reads
 * from notifyBase_ on.
 */
#include "ShutdownManagerTest.h"

#include "AsyncTest.h"
#include "core/Log.h"
#include "DBusMock.h"
#include "platform/DBusNotificationService.h"
#include "platform/LogindPowerControl.h"
#include "rules/ShutdownManager.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// The name matters to the checks: it appears in notification titles ("Orvik: Outage") and in log
// lines. The 60 s delay is set whatever the action, but only the tests of shutdownDelayed count on
// it, in their texts and in their deadlines.
std::unique_ptr<ShutdownRule> makeRule(const QString& name, ShutdownAction action)
{
    auto rule =
        std::make_unique<ShutdownRule>(name, ShutdownConditionType::onBattery, action, ComparisonOperator::equal);
    rule->setDelaySeconds(60);
    return rule;
}

// "OB DISCHRG" is the status of a UPS that runs on battery and is discharging. Tests pass this
// status straight to executeRule(), so each call there stands for one trigger of the rule.
UPSStatus onBattery()
{
    UPSStatus status;
    status.setName("ups");
    status.setUpsStatus("OB DISCHRG");
    status.setBatteryCharge(64);
    return status;
}

// Takes the place of the user in testShutdown(): it gives a fixed answer and keeps the question so
// that a test can read it afterwards.
class ScriptedDialog : public ShutdownTestDialog
{
public:
    explicit ScriptedDialog(bool answer) : answer_(answer) {}
    // The strings are taken by value, so the coroutine holds its own copies. The body awaits
    // nothing and has its answer ready at once.
    QCoro::Task<bool> confirmShutdown(QString message, QString informativeText) override
    {
        asked = message + "\n" + informativeText;
        co_return answer_;
    }
    // Message and informative text joined by a line break, so one startsWith() can check the end
    // of the first and the start of the second.
    QString asked;

private:
    bool answer_;
};

// Counts from the clearCalls() in init(), so a test sees its own PowerOff calls and none of an
// earlier test.
int powerOffCalls()
{
    return int(DBusMock::logind().calls("PowerOff").size());
}

} // namespace

// When this check fails, Qt Test runs none of the test functions, so a missing mock environment
// gives one clear message instead of a failure in every test.
void ShutdownManagerTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"),
             "run through tests/support/with-dbus-mocks: these tests need the D-Bus peers");
}

void ShutdownManagerTest::init()
{
    log_.clear();
    // The sink captures this and writes to log_, which is why cleanup() has to replace it.
    setLogSink([this](const QString& line) { log_ << line; });
    clock_ = std::make_unique<ManualClock>();
    notifications_ = std::make_unique<DBusNotificationService>();
    power_ = std::make_unique<LogindPowerControl>();
    beeps_ = 0;
    // The manager is built last because it is handed the three objects made above. The callback
    // counts beeps instead of making a sound.
    manager_ = std::make_unique<ShutdownManager>(*notifications_, *power_, *clock_, [this] { ++beeps_; });
    // The mock numbers its notifications on from test to test, and notificationId() relies on
    // that. So the old calls are counted here and not cleared, unlike those of logind below.
    notifyBase_ = DBusMock::notifications().calls("Notify").size();
    DBusMock::logind().clearCalls();
}

void ShutdownManagerTest::cleanup()
{
    // The manager goes first because it was built on the other three. The log sink stays until the
    // end, so lines written during the teardown still reach log_.
    manager_.reset();
    notifications_.reset();
    power_.reset();
    clock_.reset();
    setLogSink({});
}

// Each entry holds the arguments of one Notify call in the order of the desktop notification
// standard: 2 is the icon, 3 the title, 4 the body, 5 the actions and 6 the hints. The list is
// empty when nothing was posted since init().
QList<QVariantList> ShutdownManagerTest::newNotifications() const
{
    return DBusMock::notifications().calls("Notify").mid(notifyBase_);
}

// A server that reads markup in bodies gets a UPS's text escaped: shown as it is.
void ShutdownManagerTest::notificationBodiesAreNeverMarkup()
{
    LocalNotification notice;
    notice.identifier = QStringLiteral("markup");
    notice.title = QStringLiteral("Orvik: Rack");
    notice.body = QStringLiteral("Model <img src=\"/dev/zero\"> & <b>bold</b>");
    const auto posted = awaitTask(notifications_->post(notice));
    QVERIFY(posted.value && !*posted.value); // posted, with no error
    // Angle brackets and the ampersand are replaced. The double quotes stay, since they have no
    // special meaning in text outside a tag.
    QCOMPARE(newNotifications().last().at(4).toString(),
             QString("Model &lt;img src=\"/dev/zero\"&gt; &amp; &lt;b&gt;bold&lt;/b&gt;"));
}

// The cooldown lasts 300 s: after 299 s the rule still rests, and one second more ends it. A
// skipped trigger passes the same QVERIFY as one that ran, so the number of notifications is what
// tells them apart.
void ShutdownManagerTest::cooldownSkipsASecondTriggerUntilItExpires()
{
    auto rule = makeRule("Outage", ShutdownAction::notifyOnly);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(newNotifications().size(), 1);
    const QVariantList first = newNotifications().first();
    QCOMPARE(first.at(2).toString(), QString("org.orvik.Orvik")); // the application's icon
    QCOMPARE(first.at(3).toString(), QString("Orvik: Outage"));
    QCOMPARE(first.at(4).toString(), QString("UPS is running on battery power."));
    QVERIFY(rule->lastTriggeredAt());
    QVERIFY(log_.contains("Executing rule: Outage"));
    QVERIFY(log_.contains("Notification sent for rule: Outage"));

    clock_->advance(299s);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    // Said once per spell, and as an outcome for the history; no notification for a notice rule.
    QCOMPARE(log_.filter("Rule 'Outage' triggered again but did not run: it ran at ").size(), 1);
    QCOMPARE(newNotifications().size(), 1);

    clock_->advance(1s);
    // The expiry is handled through the event loop, so the line may appear only after advance()
    // has returned.
    QTRY_VERIFY(log_.contains("Rule 'Outage' cooldown expired"));
    QVERIFY(manager_->triggeredRules().isEmpty());
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(newNotifications().size(), 2);
}

// First runs at 0 s and Second at 100 s, so their cooldowns end at 300 s and 400 s. At 100 + 200 =
// 300 s only Second may still be in triggeredRules(). One timer shared by both rules would fail
// here.
void ShutdownManagerTest::rulesCoolDownIndependently()
{
    auto first = makeRule("First", ShutdownAction::notifyOnly);
    auto second = makeRule("Second", ShutdownAction::notifyOnly);
    QVERIFY(awaitTask(manager_->executeRule(first.get(), onBattery(), false)).value);
    clock_->advance(100s);
    QVERIFY(awaitTask(manager_->executeRule(second.get(), onBattery(), false)).value);
    QCOMPARE(newNotifications().size(), 2);
    clock_->advance(200s);
    QTRY_VERIFY(log_.contains("Rule 'First' cooldown expired"));
    QCOMPARE(manager_->triggeredRules(), QSet<QUuid>{second->id()});
}

void ShutdownManagerTest::soundWithoutNotificationIsOneBeep()
{
    auto rule = makeRule("Quiet", ShutdownAction::notifyOnly);
    rule->setShowNotification(false);
    // The last argument asks for a sound. With the notification switched off there is nothing to
    // carry it, so the beep callback from init() has to run, and exactly once.
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), true)).value);
    QCOMPARE(beeps_, 1);
    QVERIFY(newNotifications().isEmpty());
}

// One trigger posts two notices: the rule's own at index 0 and the countdown notice at index 1.
// Both offer the cancel action, and the tests below rely on this order when they pick an id.
void ShutdownManagerTest::delayedShutdownPowersOffAfterTheDelay()
{
    auto rule = makeRule("Delayed", ShutdownAction::shutdownDelayed);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);

    const QList<QVariantList> posted = newNotifications();
    QCOMPARE(posted.size(), 2);
    QCOMPARE(posted[0].at(3).toString(), QString("Orvik: Delayed"));
    QCOMPARE(posted[0].at(4).toString(), QString("UPS is running on battery power. Shutting down in 60 seconds."));
    QVERIFY(posted[0].at(5).toStringList().contains("CANCEL_SHUTDOWN"));
    // The action list alternates keys and labels, so the key and its button text are found in the
    // same list.
    QVERIFY(posted[0].at(5).toStringList().contains("Cancel Shutdown"));
    QCOMPARE(posted[0].at(6).toMap().value("category").toString(), QString("SHUTDOWN_CATEGORY"));
    QCOMPARE(posted[1].at(3).toString(), QString("Orvik: Shutdown Scheduled"));
    QCOMPARE(posted[1].at(4).toString(), QString("Your computer will shut down in 60 seconds. Click to cancel."));
    // Urgency 2 is "critical" in the notification standard.
    QCOMPARE(posted[1].at(6).toMap().value("urgency").toInt(), 2);
    QVERIFY(posted[1].at(5).toStringList().contains("CANCEL_SHUTDOWN")); // also a button, where clicks dismiss
    // The pending entry holds the moment the shutdown is due, not the time left.
    QCOMPARE(manager_->pendingShutdowns().value(rule->id()), clock_->now().addSecs(60));

    // A new trigger meanwhile is skipped by the cooldown.
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(newNotifications().size(), 2);

    clock_->advance(59s);
    // Real time has to pass here. Without it a PowerOff sent one second too early might not have
    // reached the mock yet, and the zero below would prove nothing.
    QTest::qWait(200);
    QCOMPARE(powerOffCalls(), 0);
    clock_->advance(1s);
    QTRY_COMPARE(powerOffCalls(), 1);
    // The argument of PowerOff is logind's "interactive" flag. False means that logind does not
    // ask the user to authenticate.
    QCOMPARE(DBusMock::logind().calls("PowerOff").first().first().toBool(), false);
    QTRY_VERIFY(log_.contains("✓ Shutdown initiated successfully via systemd-logind"));
    QVERIFY(manager_->pendingShutdowns().isEmpty());
}

void ShutdownManagerTest::cancelActionStopsThePendingShutdown()
{
    auto rule = makeRule("Delayed", ShutdownAction::shutdownDelayed);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    // The signal names the rule's own notice, index 0, and not the countdown notice. Its button
    // must still find the pending shutdown.
    DBusMock::notifications().emitSignal("org.freedesktop.Notifications", "ActionInvoked", "us",
                                         {notificationId(0), QString("CANCEL_SHUTDOWN")});
    QTRY_VERIFY(manager_->pendingShutdowns().isEmpty());
    QVERIFY(log_.contains("✓ Delayed shutdown cancelled for rule 'Delayed'"));
    // The countdown notice still on screen is taken back.
    QTRY_VERIFY(!DBusMock::notifications().calls("CloseNotification").isEmpty());
    QCOMPARE(DBusMock::notifications().calls("CloseNotification").last().first().toUInt(), notificationId(1));
    // Twice the 60 s delay, so a timer that survived the cancel would have fired by now.
    clock_->advance(120s);
    QTest::qWait(300);
    QCOMPARE(powerOffCalls(), 0);
}

void ShutdownManagerTest::cancelFromTheTrayOrWindowIsConfirmed()
{
    auto rule = makeRule("Delayed", ShutdownAction::shutdownDelayed);
    QList<ActionOutcome> outcomes;
    connect(manager_.get(), &ShutdownManager::actionTaken, this,
            [&](const ActionOutcome& outcome) { outcomes << outcome; });
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(manager_->nextPendingShutdown(), std::optional<QUuid>(rule->id()));
    // A desktop whose click only dismisses the notice (NotificationClosed, reason 2): no cancel.
    DBusMock::notifications().emitSignal("org.freedesktop.Notifications", "NotificationClosed", "uu",
                                         {notificationId(1), 2u});
    QTest::qWait(200);
    QCOMPARE(manager_->pendingShutdowns().size(), 1);

    // The mock's CloseNotification list may hold calls of earlier tests, so the check below
    // compares with this count and not with zero.
    const qsizetype closedBefore = DBusMock::notifications().calls("CloseNotification").size();
    QCOMPARE(manager_->cancelPendingShutdowns(), 1);
    QVERIFY(!manager_->nextPendingShutdown());
    // Two notices came from the trigger, and the third confirms the cancel.
    QTRY_COMPARE(newNotifications().size(), 3);
    QCOMPARE(newNotifications().last().at(3).toString(), QString("Orvik: Shutdown Cancelled"));
    QCOMPARE(newNotifications().last().at(4).toString(),
             QString("The shutdown scheduled by rule 'Delayed' was cancelled. This computer stays on."));
    // The desktop closed the countdown notice already: nothing to take back.
    QCOMPARE(DBusMock::notifications().calls("CloseNotification").size(), closedBefore);
    QCOMPARE(outcomes.last().outcome, QString("delayed shutdown cancelled"));
    clock_->advance(90s);
    QTest::qWait(300);
    QCOMPARE(powerOffCalls(), 0);
}

// The second run starts at 100 s, so its cooldown ends at 400 s. The first run's timer would end
// at 300 s and must not touch it. The clock therefore stops at 100, 300 and 400 s, with a check at
// each.
void ShutdownManagerTest::powerRuleRearmsOnceItsConditionClears()
{
    auto rule = makeRule("Delayed", ShutdownAction::shutdownDelayed);
    rule->setShowNotification(false);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QVERIFY(manager_->cancelPendingShutdown(rule->id()));
    // Taken after the cancel, so that notices of the run and of the cancel belong to the baseline
    // and only the one about the skipped trigger is counted.
    const qsizetype before = newNotifications().size();

    // The same outage goes on: the rule rests, and says so once, with a notification.
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QVERIFY(manager_->pendingShutdowns().isEmpty());
    QTRY_COMPARE(newNotifications().size(), before + 1);
    QCOMPARE(newNotifications().last().at(3).toString(), QString("Orvik: Delayed did not run again"));
    QCOMPARE(log_.filter("Rule 'Delayed' triggered again but did not run").size(), 1);

    // Power back for a poll, then a new outage: the rule runs again at once.
    manager_->conditionCleared(rule->id());
    QVERIFY(log_.contains("Rule 'Delayed' is ready again: its condition has cleared"));
    clock_->advance(100s);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(manager_->pendingShutdowns().value(rule->id()), clock_->now().addSecs(60));
    // Cancelling the shutdown does not end the cooldown. The rule goes on resting, which the
    // checks at 300 s depend on.
    QVERIFY(manager_->cancelPendingShutdown(rule->id()));
    // The first run's timer ends, and leaves the second run's rest alone.
    clock_->advance(200s);
    QTest::qWait(200);
    QVERIFY(manager_->triggeredRules().contains(rule->id()));
    QVERIFY(!log_.contains("Rule 'Delayed' cooldown expired"));
    clock_->advance(100s);
    QTRY_VERIFY(log_.contains("Rule 'Delayed' cooldown expired"));
    QCOMPARE(powerOffCalls(), 0);
}

// Part of a second counts as a whole one, so 200 ms reads 0:01 and 0:00 appears only when the time
// has come or is past. Hours show up only when there are any: 3725 s is 1 h, 2 min and 5 s, so
// 1:02:05, while 600 s stays 10:00.
void ShutdownManagerTest::countdownTexts_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<QString>("text");
    QTest::newRow("42 s") << qint64(42000) << "0:42";
    QTest::newRow("a fraction rounds up") << qint64(200) << "0:01";
    QTest::newRow("due") << qint64(0) << "0:00";
    QTest::newRow("past") << qint64(-5000) << "0:00";
    QTest::newRow("ten minutes") << qint64(600000) << "10:00";
    QTest::newRow("over an hour") << qint64(3725000) << "1:02:05";
}

void ShutdownManagerTest::countdownTexts()
{
    QFETCH(qint64, msecs);
    QFETCH(QString, text);
    // A fixed start keeps the result independent of the real time.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    QCOMPARE(countdownText(now, now.addMSecs(msecs)), text);
}

// Unlike a cancel by the user, this one also ends the cooldown. Otherwise a rule whose condition
// still holds after wake would rest, with no shutdown pending.
void ShutdownManagerTest::sleepCancelsPendingShutdownsAndEndsTheirCooldown()
{
    auto rule = makeRule("Delayed", ShutdownAction::shutdownDelayed);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    // The reason is free text that ends up in the log line checked below.
    manager_->cancelAllPendingShutdowns("this computer is going to sleep");
    QVERIFY(manager_->pendingShutdowns().isEmpty());
    QVERIFY(log_.contains("Delayed shutdown of rule 'Delayed' cancelled: this computer is going to sleep"));
    clock_->advance(120s);
    QTest::qWait(300);
    QCOMPARE(powerOffCalls(), 0);
    // If its condition still holds after wake, the rule schedules its shutdown again at once.
    QVERIFY(!manager_->triggeredRules().contains(rule->id()));
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(manager_->pendingShutdowns().value(rule->id()), clock_->now().addSecs(60));
}

void ShutdownManagerTest::clickingTheNoticeStopsThePendingShutdown()
{
    auto rule = makeRule("Delayed", ShutdownAction::shutdownDelayed);
    rule->setShowNotification(false); // only the "delayed_shutdown" notice is posted
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(newNotifications().size(), 1);
    // "default" is the action key that a server sends when the notice itself is clicked and not
    // one of its buttons.
    DBusMock::notifications().emitSignal("org.freedesktop.Notifications", "ActionInvoked", "us",
                                         {notificationId(0), QString("default")});
    QTRY_VERIFY(manager_->pendingShutdowns().isEmpty());
    clock_->advance(120s);
    QTest::qWait(300);
    QCOMPARE(powerOffCalls(), 0);
}

void ShutdownManagerTest::refusedPowerOffIsReportedAndNotified()
{
    // Replaces the mock's PowerOff with Python code that raises an error, as logind does when a
    // policy denies the call.
    DBusMock::logind().addMethod("org.freedesktop.login1.Manager", "PowerOff", "b", "",
                                 "raise dbus.exceptions.DBusException('Access denied by policy', "
                                 "name='org.freedesktop.DBus.Error.AccessDenied')");
    auto rule = makeRule("Now", ShutdownAction::shutdownImmediate);
    rule->setShowNotification(false);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    // The working method is put back before the first check on the outcome. A failed check leaves
    // the function at once, and the mock would then go on refusing in later tests.
    DBusMock::logind().addMethod("org.freedesktop.login1.Manager", "PowerOff", "b", "", "");

    QVERIFY2(log_.contains("✗ Shutdown failed: Failed to send event: OSErr -54"), qPrintable(log_.join('\n')));
    QVERIFY(log_.contains("  systemd-logind: org.freedesktop.DBus.Error.AccessDenied: Access denied by policy"));
    const QList<QVariantList> posted = newNotifications();
    // The rule's own notification is off, yet the failure is still shown to the user.
    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted[0].at(3).toString(), QString("Orvik: Error"));
    QCOMPARE(posted[0].at(4).toString(),
             QString("Shutdown failed: the system refused it (Access denied by policy). OSErr -54"));
    QVERIFY(manager_->triggeredRules().contains(rule->id())); // the cooldown starts anyway
}

void ShutdownManagerTest::sleepAsksLogindToSuspend()
{
    // The delay set by makeRule() has no part in this: Suspend has been called by the time
    // executeRule() is done, with no step of the clock.
    auto rule = makeRule("Nap", ShutdownAction::sleep);
    rule->setShowNotification(false);
    QVERIFY(awaitTask(manager_->executeRule(rule.get(), onBattery(), false)).value);
    QCOMPARE(DBusMock::logind().calls("Suspend").size(), 1);
    QVERIFY(log_.contains("✓ Sleep initiated successfully via systemd-logind"));
}

// Runs the test twice, once with each answer. The PowerOff count goes from 0 to 1, so only a yes
// reaches logind.
void ShutdownManagerTest::shutdownTestAsksFirst()
{
    ScriptedDialog no(false);
    manager_->setTestDialog(&no);
    QVERIFY(awaitTask(manager_->testShutdown()).value);
    QVERIFY(no.asked.startsWith("🧪 Shutdown Test\nThis will test the shutdown functionality using systemd-logind."));
    QVERIFY(log_.contains("🧪 Test completed - shutdown cancelled"));
    QCOMPARE(powerOffCalls(), 0);

    ScriptedDialog yes(true);
    manager_->setTestDialog(&yes);
    QVERIFY(awaitTask(manager_->testShutdown()).value);
    QVERIFY(log_.contains("🧪 User requested actual shutdown"));
    QCOMPARE(powerOffCalls(), 1);
    // Both dialogs live on this function's stack, so the manager must not keep a pointer to them
    // after it returns.
    manager_->setTestDialog(nullptr);
}

void ShutdownManagerTest::withoutNotificationServerTheLogHasTheText()
{
    // The system bus has logind but no notification server.
    DBusNotificationService nobody(QDBusConnection::systemBus());
    const auto permission = awaitTask(nobody.requestPermission());
    // A missing server is an ordinary answer: the task ends with a value that says "not granted"
    // and carries the error.
    QVERIFY(permission.value && !permission.value->granted && permission.value->error);

    // This test needs a manager of its own, because the one from init() is tied to the working
    // notification service. It is destroyed at the end of the function, before cleanup() resets
    // the power control and the clock it shares.
    ShutdownManager manager(nobody, *power_, *clock_, [] {});
    QVERIFY(awaitTask(manager.requestNotificationPermission()).value);
    QVERIFY(log_.contains("Notification permission denied"));
    auto rule = makeRule("Unseen", ShutdownAction::notifyOnly);
    QVERIFY(awaitTask(manager.executeRule(rule.get(), onBattery(), false)).value);
    // The log takes over when posting fails, so title and body are both there to read.
    QVERIFY(log_.contains("Notification: Orvik: Unseen — UPS is running on battery power."));
    QVERIFY(log_.join('\n').contains("Error sending notification: "));
}
