/*
 * Drives a real StatusWindow with a fake monitor and checks what its widgets show. A test adds
 * servers to a WindowFixture, shows the window, pushes statuses into the monitor and then reads
 * labels, buttons and frames by their object names, so renaming one in the window breaks the
 * tests. Changes made through the monitor reach the cards later, from the event loop, which is why
 * they are awaited with the QTRY macros before anything else is compared. The last test adds a
 * ShutdownManager with a hand-driven clock. Screenshots are saved at the states worth looking at.
 */
#include "StatusWindowTest.h"

#include "AsyncTest.h"
#include "FakeMonitor.h"
#include "QuietDesktop.h"
#include "rules/ShutdownManager.h"
#include "Screenshots.h"
#include "ui/StatusWindow.h"

#include <memory>
#include <QAction>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Goes through fromVariables instead of the setters, so the values start as text and are parsed on
// the way. The time is the current one, in UTC.
UPSStatus statusOf(const QMap<QString, QString>& variables)
{
    return UPSStatus::fromVariables(variables, QStringLiteral("ups1"), QDateTime::currentDateTimeUtc());
}

// Searches the whole widget tree below the window. The order is that of the child objects, which
// the tests rely on when they read a card by its index. No match gives an empty list, so a test
// can also wait for a label to appear.
QStringList texts(const QWidget* window, const QString& objectName)
{
    QStringList result;
    for (const QLabel* label : window->findChildren<QLabel*>(objectName)) {
        result << label->text();
    }
    return result;
}

// Handles the pending events once, so that showing and laying out are done before a test looks at
// the window.
void showAt(QWidget& window, const QSize& size)
{
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
}

} // namespace

void StatusWindowTest::emptyUntilTheMonitorHasStatuses()
{
    WindowFixture fixture;
    fixture.addServer("Office"); // a server, but nothing monitored yet
    // One fake stands behind both monitor parameters, so the requests the window makes and the
    // statuses it shows meet in the same object.
    StatusWindow window(fixture.context(), fixture.monitor, fixture.monitor);
    showAt(window, {400, 300});
    QCOMPARE(texts(&window, "emptyTitle"), QStringList{"No Active Monitors"});
    QCOMPARE(texts(&window, "emptyText"), QStringList{"No enabled server has answered yet"});
    QCOMPARE(window.findChild<QPushButton*>("emptyServersButton")->text(), "Manage Servers...");
    QCOMPARE(window.findChild<QAction*>("monitoringButton")->text(), "Start Monitoring");
    QVERIFY(saveScreenshot(&window, "status-window-empty"));
}

// A UPS's strings are shown as they are. Read as markup, "<img src=FIFO>" would have Qt open the
// FIFO on the main thread and wait there for ever: this test would hang.
void StatusWindowTest::serverTextIsNeverMarkup()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo");
    // Opening a FIFO for reading blocks until somebody opens it for writing, and nobody does here.
    // The result is compared because without the FIFO the test could no longer hang and would
    // prove less.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString image = "<img src=\"" + fifo + "\">";
    // Read as markup, the entity would shrink to a single & and the tags would vanish; as plain
    // text all of it stays visible.
    const QString link = "<a href=\"file:///etc/passwd\">click</a> &amp; <b>bold</b>";
    // One word of 10000 characters with no place to break. No comparison looks for it; the window
    // just has to lay it out and draw it.
    const QString longText = QString(10000, QLatin1Char('x'));
    WindowFixture fixture;
    const QUuid office = fixture.addServer("Office")->id();
    StatusWindow window(fixture.context(), fixture.monitor, fixture.monitor);
    showAt(window, {420, 900});
    fixture.monitor.setStatus(office, statusOf({{"ups.status", "OL <img src=\"" + fifo + "\">"},
                                                {"ups.model", image},
                                                {"ups.mfr", link},
                                                {"ups.serial", longText},
                                                {"battery.charge", "100"}}));
    QTRY_VERIFY(!texts(&window, "cardName").isEmpty());
    QStringList shown;
    // Looks at every label, whatever its name, so a label added to the card later is covered
    // without a change here. The format has to be set to plain text explicitly, since a QLabel
    // guesses from the text by default.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().contains('<') || label->text().contains('&')) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
            shown << label->text();
        }
    }
    // Without this the loop would also pass if no label showed the server's text at all.
    QVERIFY2(shown.join('\n').contains(image), qPrintable(shown.join('\n')));
    QVERIFY(saveScreenshot(&window, "status-window-server-text-as-is"));
}

void StatusWindowTest::cardsFollowTheMonitor()
{
    WindowFixture fixture;
    const QUuid office = fixture.addServer("Office")->id();
    const QUuid rack = fixture.addServer("Rack")->id();
    // Never gets a status. It stands between Rack and Lab in the store, so the order check below
    // also shows that a server without a card leaves no gap.
    fixture.addServer("Unreachable");
    const QUuid lab = fixture.addServer("Lab")->id();

    StatusWindow window(fixture.context(), fixture.monitor, fixture.monitor);
    showAt(window, {420, 900});
    // The same action starts and stops monitoring and changes its text at once, so no waiting is
    // needed here.
    window.findChild<QAction*>("monitoringButton")->trigger();
    QCOMPARE(fixture.monitor.asked, QStringList{"start"});
    QCOMPARE(window.findChild<QAction*>("monitoringButton")->text(), "Stop Monitoring");
    fixture.monitor.setStatus(office, statusOf({{"ups.status", "OL CHRG"},
                                                {"ups.model", "Back-UPS 900"},
                                                {"battery.charge", "100"},
                                                {"battery.runtime", "2400"},
                                                {"battery.voltage", "13.6"},
                                                {"input.voltage", "231.0"},
                                                {"output.voltage", "230.0"},
                                                {"ups.load", "23"},
                                                {"ups.realpower", "210"},
                                                {"ups.temperature", "27.5"},
                                                {"battery.date", "2024-03-01"}}));
    fixture.monitor.setStatus(rack, statusOf({{"ups.status", "OB DISCHRG"},
                                              {"ups.model", "Smart-UPS 1500"},
                                              {"battery.charge", "45"},
                                              {"battery.runtime", "900"},
                                              {"ups.load", "62"},
                                              {"ups.power", "720"},
                                              {"ups.temperature", "34.0"}}));
    // Three conditions at once: the overload wins over the low battery and over running on
    // battery. There is no model either, which is why only two model labels are expected below.
    fixture.monitor.setStatus(lab, statusOf({{"ups.status", "OB LB OVER"},
                                             {"battery.charge", "9"},
                                             {"battery.runtime", "300"},
                                             {"ups.load", "96"},
                                             {"ups.temperature", "41.0"},
                                             {"battery.temperature", "43.5"}}));
    // Once the third card is there, the remaining labels can be compared without waiting.
    QTRY_COMPARE(texts(&window, "cardName").size(), 3);
    // In store order; the server without a status has no card.
    QCOMPARE(texts(&window, "cardName"), (QStringList{"Office", "Rack", "Lab"}));
    QCOMPARE(texts(&window, "cardState"), (QStringList{"Online", "On Battery", "Overload"}));
    QCOMPARE(texts(&window, "cardModel"), (QStringList{"Back-UPS 900", "Smart-UPS 1500"}));
    QVERIFY(saveScreenshot(&window, "status-window-online-on-battery-overload"));

    // A power change reaches the card without reopening the window, and rebuilds that card only.
    QList<QPointer<QFrame>> before;
    // A QPointer turns null when its frame is deleted, so it tells a rebuilt card from a kept one.
    // A plain pointer could not, as a new frame may get the old address.
    for (QFrame* card : window.findChildren<QFrame*>("statusCard")) {
        before << card;
    }
    fixture.monitor.setStatus(office, statusOf({{"ups.status", "OB DISCHRG"}, {"battery.charge", "98"}}));
    // value(0) gives an empty string if the list is short while cards are being replaced; at(0)
    // would assert during such a poll.
    QTRY_COMPARE(texts(&window, "cardState").value(0), "On Battery");
    QVERIFY(before[0].isNull());
    // Rack and Lab must be the very same frames as before, and the new Office card must again come
    // first.
    QCOMPARE(window.findChildren<QFrame*>("statusCard").mid(1), (QList<QFrame*>{before[1], before[2]}));

    // A lost server keeps its card, shown as offline.
    fixture.monitor.setFreshness(rack, {DataState::Offline, QDateTime::currentDateTimeUtc(), "Connection refused"});
    // Rack's last status still says on battery; the lost connection takes precedence over it.
    QTRY_COMPARE(texts(&window, "cardState").value(1), "Offline");
    QVERIFY(saveScreenshot(&window, "status-window-offline-server"));

    // The server orders every computer on the UPS to shut down.
    fixture.monitor.setStatus(office, statusOf({{"ups.status", "FSD OL CHRG"}, {"battery.charge", "35"}}));
    // FSD wins even though the UPS is online and charging again.
    QTRY_COMPARE(texts(&window, "cardState").value(0), "Forced Shutdown");
    QVERIFY(saveScreenshot(&window, "status-window-forced-shutdown"));

    window.findChild<QAction*>("monitoringButton")->trigger();
    // Stopping removes the cards, although the servers are still in the store, and brings back the
    // empty page.
    QTRY_COMPARE(texts(&window, "emptyTitle"), QStringList{"No Active Monitors"});
    QCOMPARE(window.findChild<QAction*>("monitoringButton")->text(), "Start Monitoring");
    // The whole list of requests is compared: the status changes in between must not have made the
    // window ask for anything.
    QCOMPARE(fixture.monitor.asked, (QStringList{"start", "stop"}));
}

void StatusWindowTest::batteryAgeAndItsBadgeAreOnTheCard()
{
    WindowFixture fixture;
    NUTServer* rack = fixture.addServer("Rack");
    NUTServer* desk = fixture.addServer("Desk");
    // The date given for Rack is four years back plus ten days. If today were 2026-12-13 it would
    // be 2022-12-23: three full years and eleven full months, with the fourth year complete ten
    // days from now.
    const QDate today = QDate::currentDate();
    StatusWindow window(fixture.context(), fixture.monitor, fixture.monitor);
    showAt(window, {480, 900});
    // Due in ten days by the UPS's own date; the other UPS says junk and the user entered nothing.
    fixture.monitor.setStatus(rack->id(),
                              statusOf({{"ups.status", "OL"},
                                        {"battery.charge", "100"},
                                        {"battery.date", today.addYears(-4).addDays(10).toString("yyyy/MM/dd")}}));
    fixture.monitor.setStatus(desk->id(),
                              statusOf({{"ups.status", "OL"}, {"battery.charge", "99"}, {"battery.date", "CPS"}}));
    // Both cards carry an age line, also the one whose age is unknown.
    QTRY_COMPARE(texts(&window, "cardBatteryAge").size(), 2);
    const QStringList ages = texts(&window, "cardBatteryAge");
    // The text is matched only up to "replace by " because the date after it changes with the day
    // of the run.
    QVERIFY2(ages.filter("Battery 3 years 11 months old (battery.date); replace by ").size() == 1,
             qPrintable(ages.join('|')));
    QVERIFY(ages.contains("Battery age unknown: enter the day it was put in, in the server's settings"));
    // Exactly one such line: Rack's date can be read, slashes included, so only Desk complains.
    QCOMPARE(texts(&window, "cardBatteryJunk"), QStringList{"The UPS reports battery.date: \"CPS\" is not a date"});
    // An unknown age earns no badge, so only Rack has one. Its accessible name is what a screen
    // reader reads out.
    QCOMPARE(window.findChildren<QWidget*>("cardBatteryBadge").size(), 1);
    QCOMPARE(window.findChild<QWidget*>("cardBatteryBadge")->accessibleName(), "Replace soon");
    QVERIFY(saveScreenshot(&window, "status-window-battery-age-and-badge"));
    // The button says which record got a new battery.
    QSignalSpy replaced(&window, &StatusWindow::batteryReplaced);
    // The button is on both cards, not just on the one with the badge.
    QList<QPushButton*> buttons = window.findChildren<QPushButton*>("batteryReplacedButton");
    QCOMPARE(buttons.size(), 2);
    for (QPushButton* button : buttons) {
        button->click();
    }
    QCOMPARE(replaced.size(), 2);
    // Each entry of the spy is one emission and its first argument is the server's id. Two
    // different ids show that the buttons do not all report the same record.
    QVERIFY(replaced.at(0).at(0).value<QUuid>() != replaced.at(1).at(0).value<QUuid>());
}

void StatusWindowTest::pendingShutdownBannerCountsDownAndCancels()
{
    using namespace std::chrono_literals;
    WindowFixture fixture;
    // Time stands still for the manager and the banner until the test advances this clock, so the
    // countdown is exact however slow the machine is.
    ManualClock clock;
    RecordedNotifications notifications;
    CountedPower power;
    // Locals are destroyed in reverse order: the window goes before the manager, and the manager
    // before the notifications, power and clock it was given. Keep the declarations in this order.
    ShutdownManager shutdowns(notifications, power, clock, {});
    StatusWindow window(fixture.context(), fixture.monitor, fixture.monitor);
    window.showPendingShutdowns(shutdowns, clock);
    showAt(window, {480, 360});
    auto* banner = window.findChild<QWidget*>("pendingShutdownBanner");
    // The banner exists from the start and is only hidden, so it can be looked up once and checked
    // again later.
    QVERIFY(banner && !banner->isVisible());

    ShutdownRule rule("On Battery", ShutdownConditionType::onBattery, ShutdownAction::shutdownDelayed,
                      ComparisonOperator::equal);
    rule.setDelaySeconds(60);
    rule.setShowNotification(false);
    // The rule is run directly with an empty status, so no monitor is involved. The call returns
    // true while the shutdown is still waiting out its 60 seconds.
    QVERIFY(awaitTask(shutdowns.executeRule(&rule, UPSStatus{}, false)).value);
    QVERIFY(banner->isVisible());
    // 60 s minus 18 s leaves 42 s, shown as 0:42. The clock jumps at once but the label follows
    // from the event loop, hence the waiting comparison.
    clock.advance(18s);
    QTRY_COMPARE(texts(&window, "pendingShutdownText"),
                 QStringList{"This computer shuts down in 0:42 (rule 'On Battery')."});
    QVERIFY(saveScreenshot(&window, "status-window-shutdown-countdown"));

    QTest::mouseClick(window.findChild<QPushButton*>("cancelShutdownButton"), Qt::LeftButton);
    // Cancelling takes effect within the click: the pending list and the banner are checked
    // without waiting.
    QVERIFY(shutdowns.pendingShutdowns().isEmpty());
    QVERIFY(!banner->isVisible());
    // 18 s and 90 s make 108 s, well past the 60 s delay, so a shutdown that had survived the
    // click would now be due.
    clock.advance(90s);
    // Real time, for the event loop to deliver a late timer. Without it the count could be zero
    // merely because nothing had run yet.
    QTest::qWait(100);
    QCOMPARE(power.powerOffs, 0);
}
