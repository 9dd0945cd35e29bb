/*
 * Runs MenuBarManager offscreen and checks the tray icon, tooltip, menu titles and submenus it
 * produces, saving pictures of many states. The tests play the monitor's part: those that need a
 * UPS hand statuses to showStatus and the server list to updateServerList, then wait, because both
 * calls post their work to the event loop. What the menu asks for comes back through the Tray
 * struct, as counters for callbacks and as the openWindow signal for windows. Log lines gather in
 * one file-wide list, which init empties and attaches before a test and cleanup detaches after it.
 */
#include "MenuBarManagerTest.h"

#include "app/MenuBarManager.h"
#include "app/TrayMenu.h"
#include "app/WindowTable.h"
#include "AsyncTest.h"
#include "core/Log.h"
#include "QuietDesktop.h"
#include "rules/ShutdownManager.h"
#include "Screenshots.h"
#include "services/UPowerStatus.h"
#include "TestLanguage.h"
#include "ui/SymbolIcons.h"

#include <memory>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

// The manager under test together with what its commands point at. The manager is declared last,
// so the requests object and the counters exist before it and outlive it. The callbacks capture
// this, so a Tray has to stay where it was built.
struct Tray
{
    // The three callbacks are, in order, about, update check and quit. An empty website is the
    // default and leaves the menu without its "Visit Website..." item.
    explicit Tray(const QUrl& website = {})
        : manager(MenuBarManager::Commands{requests, [this] { ++aboutShown; }, [this] { ++updateChecks; },
                                           [this] { ++quits; }, website})
    {
        // No monitor is passed, so nothing arrives unless the test sends it.
        manager.setup(nullptr);
    }
    WindowRequests requests;
    int aboutShown = 0;
    int updateChecks = 0;
    int quits = 0;
    MenuBarManager manager;
};

// The visible titles from top to bottom, with separators as "---", so one comparison covers
// wording, order and grouping together.
QStringList titles(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible()) {
            result << (action->isSeparator() ? QStringLiteral("---") : action->text());
        }
    }
    return result;
}

// What a panel shows: the actions that are not hidden.
QList<QAction*> shownActions(const QMenu* menu)
{
    QList<QAction*> shown;
    for (QAction* action : menu->actions()) {
        if (action->isVisible()) {
            shown << action;
        }
    }
    return shown;
}

// Finds an item by its exact title in this menu alone, not in its submenus. Hidden actions are
// found too, so a null result means that the item does not exist, not just that it is hidden.
QAction* actionTitled(const QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == title) {
            return action;
        }
    }
    return nullptr;
}

// The caller owns the record. updateServerList gets bare pointers to such records, so a test keeps
// them alive while the manager works with them.
std::unique_ptr<NUTServer> server(const QString& name)
{
    return std::make_unique<NUTServer>(name, QStringLiteral("127.0.0.1"), 3493, QStringLiteral("ups"));
}

UPSStatus status(const QString& flags, double charge, qint64 runtime)
{
    UPSStatus status;
    status.setName(QStringLiteral("ups"));
    status.setUpsStatus(flags);
    status.setBatteryCharge(charge);
    status.setBatteryRuntime(runtime);
    status.setBatteryVoltage(13.4);
    status.setUpsLoad(31);
    status.setUpsRealPower(280);
    status.setUpsPowerNominal(900);
    // Without line power the input is 0 V: "OB DISCHRG" gives 0, "FSD OL CHRG" gives 231.2.
    status.setInputVoltage(flags.contains(QLatin1String("OL")) ? 231.2 : 0);
    status.setOutputVoltage(230);
    status.setOutputFrequency(50);
    status.setUpsModel(QStringLiteral("Back-UPS 900"));
    status.setUpsManufacturer(QStringLiteral("Acme Power"));
    status.setUpsTemperature(29.5);
    // A fixed time in UTC, so the status does not carry the moment of the test run.
    status.setLastUpdated(QDateTime(QDate(2026, 12, 13), QTime(4, 30), Qt::UTC));
    return status;
}

// At file scope because the log sink is a lambda without captures.
QList<QString> logged;

} // namespace

// Emptied before the sink is attached, so lines of an earlier test or data row cannot satisfy or
// upset a comparison.
void MenuBarManagerTest::init()
{
    logged.clear();
    setLogSink([](const QString& line) { logged << line; });
}

void MenuBarManagerTest::cleanup()
{
    // Replaces the recording lambda, so nothing more is added to the list once a test is over.
    setLogSink({});
}

// The menu as setup alone leaves it, before a status or server list has been sent, and how the
// website and update items depend on the commands given.
void MenuBarManagerTest::fixedMenu()
{
    Tray tray;
    QVERIFY(tray.manager.isSetup());
    // Shown to the panel at the monitor's first status; with no monitor, after a short wait.
    QVERIFY(!tray.manager.trayIcon()->isVisible());
    QTRY_VERIFY(tray.manager.trayIcon()->isVisible());
    QVERIFY(logged.contains("✓ Tray icon ready"));
    // This is the state before the first report. The "tray.not-set-up" symbol comes once an empty
    // server list has been sent, as the "no servers" row of menuFollowsTheMonitor expects.
    QCOMPARE(tray.manager.iconSymbolName(), "tray.disconnected");
    QCOMPARE(tray.manager.trayIcon()->toolTip(), "Orvik");
    QVERIFY(!tray.manager.trayIcon()->icon().isNull());
    const QMenu* menu = tray.manager.menu();
    QCOMPARE(tray.manager.trayIcon()->contextMenu(), menu);
    // Before the monitor says anything, refreshMenu has already put the no-servers row in place.
    QCOMPARE(titles(menu), (QStringList{"No servers configured", "---", "Servers", "Show Status...", "History...",
                                        "Refresh Status", "---", "Settings...", "Manage Servers...", "Manage Rules...",
                                        "---", "About Orvik", "Check for Updates...", "---", "Quit"}));
    // Positions count visible actions, separators included: 0 is the status row, 1 the separator
    // below it and 2 the Servers item.
    const QList<QAction*> actions = shownActions(menu);
    QCOMPARE(actions[0]->property("tag").toInt(), 100);
    QVERIFY(!actions[0]->isEnabled());
    QCOMPARE(actions[2]->property("tag").toInt(), 101);
    QVERIFY(actions[2]->menu());
    QCOMPARE(titles(actions[2]->menu()), QStringList{"No servers configured"});
    QVERIFY(!actions[2]->menu()->actions().first()->isEnabled());
    // A panel's menu takes no shortcuts: none is shown that would not work.
    for (const QAction* action : shownActions(menu)) {
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    }
    // No website built in: nothing to visit; no update source: no update check. Neither is shown.
    QVERIFY(!actionTitled(menu, "Visit Website..."));
    Tray withWebsite(QUrl(QStringLiteral("https://orvik.example.org/")));
    QVERIFY(actionTitled(withWebsite.manager.menu(), "Visit Website...")->isEnabled());
    WindowRequests requests;
    // The empty callbacks stand for about, update check and quit; the second one is what removes
    // "Check for Updates...".
    MenuBarManager withoutUpdates(MenuBarManager::Commands{requests, {}, {}, {}, {}});
    withoutUpdates.setup(nullptr);
    QVERIFY(!actionTitled(withoutUpdates.menu(), "Check for Updates..."));
}

// The picture column names the screenshot files. An empty firstRow marks a row that carries a date
// and is therefore checked by its beginning.
void MenuBarManagerTest::menuFollowsTheMonitor_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("serverCount");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("connectedState"); // -1: no statuses; else a DataState
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("firstRow");

    const QString office = QStringLiteral("Office\n");
    // The tooltip's battery line has its own wording, "97%, 38m 20s left", while the menu row
    // writes the same readings as "97% (38m 20s)".
    const QString battery = QStringLiteral("\nBattery: 97%, 38m 20s left");
    QTest::newRow("online") << "tray-menu-online" << 2 << "OL CHRG" << int(DataState::Live) << "tray.online"
                            << office + "Online, charging" + battery
                            << "Office\nBattery: 97% (38m 20s)\nStatus: Online, charging\nLoad: 31%";
    QTest::newRow("on battery") << "tray-menu-on-battery" << 2 << "OB DISCHRG" << int(DataState::Live)
                                << "tray.on-battery" << office + "On battery, discharging" + battery
                                << "Office\nBattery: 97% (38m 20s)\nStatus: On battery, discharging\nLoad: 31%";
    // Flags have a rank for the icon: LB wins over OB here, and FSD wins over OL in the next row.
    QTest::newRow("low battery") << "tray-menu-low-battery" << 2 << "OB DISCHRG LB" << int(DataState::Live)
                                 << "tray.low-battery" << office + "On battery, discharging, low battery" + battery
                                 << "Office\nBattery: 97% (38m 20s)\nStatus: On battery, discharging, low battery\n"
                                    "Load: 31%";
    QTest::newRow("forced shutdown")
        << "tray-menu-forced-shutdown" << 2 << "FSD OL CHRG" << int(DataState::Live) << "tray.forced-shutdown"
        << office + "Forced shutdown, online, charging" + battery
        << "Office\nBattery: 97% (38m 20s)\nStatus: Forced shutdown, online, charging\nLoad: 31%";
    // The tooltip drops the last known flags and says "Disconnected" with the date. The expected
    // date line is taken from updatedLine, so this table does not fix how a time is written.
    QTest::newRow("offline") << "tray-menu-offline" << 2 << "OL" << int(DataState::Offline) << "tray.disconnected"
                             << office + "Disconnected\n" + TrayMenu::updatedLine(status("OL", 97.4, 2300)) << "";
    // Servers that have not reported differ from having no servers: here "No UPS connected", in
    // the next row "No UPS set up".
    QTest::newRow("servers without statuses") << "tray-menu-connecting" << 2 << "" << -1 << "tray.disconnected"
                                              << "No UPS connected"
                                              << "No UPS connected";
    QTest::newRow("no servers") << "tray-menu-no-servers" << 0 << "" << -1 << "tray.not-set-up"
                                << "No UPS set up"
                                << "No servers configured";
}

// Sends one status and one server list, waits for the tooltip to change, then compares icon, first
// row, fixed items and the Servers submenu. Of two servers only "Office" gets a status, so "Rack"
// has to show as offline.
void MenuBarManagerTest::menuFollowsTheMonitor()
{
    QFETCH(QString, picture);
    QFETCH(int, serverCount);
    QFETCH(QString, flags);
    QFETCH(int, connectedState);
    QFETCH(QString, symbol);
    QFETCH(QString, tooltip);
    QFETCH(QString, firstRow);

    Tray tray;
    // Owns the servers; the list below holds plain pointers into it. Those stay valid as the
    // vector grows, because only the unique_ptrs move, not the servers.
    std::vector<std::unique_ptr<NUTServer>> records;
    QList<NUTServer*> servers;
    // mid(0, 0) is empty and mid(0, 2) gives both names, so serverCount picks how many servers are
    // made.
    for (const QString& name : QStringList{"Office", "Rack"}.mid(0, serverCount)) {
        records.push_back(server(name));
        servers << records.back().get();
    }
    QHash<QUuid, UPSStatus> statuses;
    QHash<QUuid, Freshness> freshness;
    std::optional<UPSStatus> chosen;
    if (connectedState >= 0) {
        chosen = status(flags, 97.4, 2300);
        statuses.insert(servers[0]->id(), *chosen);
        freshness.insert(servers[0]->id(), Freshness{DataState(connectedState), chosen->lastUpdated(), "refused"});
    }
    // The test for -1 comes first, so that marker is not taken for a DataState. Live gives true;
    // Offline and -1 give false.
    const bool connected = connectedState >= 0 && DataState(connectedState) != DataState::Offline;
    tray.manager.showStatus(chosen, connected);
    tray.manager.updateServerList(statuses, servers, servers.isEmpty() ? std::nullopt : std::optional(servers[0]->id()),
                                  freshness);
    // Both only post their work.
    QCOMPARE(tray.manager.trayIcon()->toolTip(), "Orvik");
    // Waiting for the tooltip runs the event loop and with it the posted updates; the comparisons
    // after it do not wait again.
    QTRY_COMPARE(tray.manager.trayIcon()->toolTip(), tooltip);
    QCOMPARE(tray.manager.iconSymbolName(), symbol);
    QCOMPARE(tray.manager.currentStatus().has_value(), chosen.has_value());

    QMenu* menu = tray.manager.menu();
    // With no server, "Add Server..." and its separator lead the menu.
    const qsizetype lead = serverCount == 0 ? 2 : 0;
    QCOMPARE(tray.manager.addServerItem()->isVisible(), serverCount == 0);
    if (serverCount == 0) {
        QCOMPARE(shownActions(menu).first(), tray.manager.addServerItem());
    }
    // With no server, index 0 is "Add Server...", 1 its separator and 2 the status row; otherwise
    // the status row is index 0.
    const QString row = shownActions(menu).at(lead)->text();
    if (firstRow.isEmpty()) { // a lost server's row is dated
        QVERIFY2(row.startsWith("Office\nBattery: 97% (38m 20s)\nStatus: Online\nLoad: 31%\nUpdated: "),
                 qPrintable(row));
    } else {
        QCOMPARE(row, firstRow);
    }
    // The fixed part of the menu is untouched by the refresh.
    QCOMPARE(titles(menu).mid(lead + 1),
             (QStringList{"---", "Servers", "Show Status...", "History...", "Refresh Status", "---", "Settings...",
                          "Manage Servers...", "Manage Rules...", "---", "About Orvik", "Check for Updates...", "---",
                          "Quit"}));
    QVERIFY(saveScreenshot(menu, picture));

    // Two places after the status row: the separator comes between them.
    QMenu* serversMenu = shownActions(menu).at(lead + 2)->menu();
    // Without statuses no server has details to open, so the submenu is checked just for the rows
    // that sent one.
    if (serverCount > 0 && connectedState >= 0) {
        const QString state = DataState(connectedState) == DataState::Offline ? " (Offline)" : " (Connected)";
        QCOMPARE(titles(serversMenu), (QStringList{"⭐ Office" + state, "Rack (Offline)"}));
        QMenu* details = serversMenu->actions().first()->menu();
        QVERIFY(details);
        QVERIFY(saveScreenshot(details, picture + "-details"));
        QVERIFY(saveScreenshot(serversMenu, picture + "-servers"));
        // "Office" was sent as the preferred server, hence the star before its name and the check
        // mark here. The item's data holds the server's id.
        QAction* choice = actionTitled(details, "✓ Tray Icon");
        QVERIFY(choice && choice->isEnabled());
        QCOMPARE(choice->data().toUuid(), servers[0]->id());
    }
}

// A server's text in the tooltip is never markup: its brackets are shown as look-alikes.
// The UPS of this computer's UPower beside a NUT server's: a block of its own with what UPower
// knows (no load), and its details in the Servers submenu.
void MenuBarManagerTest::upsOfThisComputerInTheMenu()
{
    Tray tray;
    std::unique_ptr<NUTServer> desk(NUTServer::forUPowerDevice("Desk UPS", "Model 1500", "AB12"));
    std::unique_ptr<NUTServer> office = server("Office");
    // 1500 seconds to empty is shown as "25m 0s". The reading has no load, so the expected row
    // ends after its status line.
    UPowerReading reading;
    reading.type = UPowerReading::upsType;
    reading.state = UPowerReading::State::discharging;
    reading.percentage = 64;
    reading.timeToEmpty = 1500;
    reading.isPresent = true;
    reading.vendor = "Maker";
    reading.model = "Model 1500";
    reading.serial = "AB12";
    const UPSStatus deskStatus = upowerStatus(reading, "Model 1500", QDateTime::currentDateTimeUtc());
    const QHash<QUuid, UPSStatus> statuses{{desk->id(), deskStatus}, {office->id(), status("OL CHRG", 100, 2700)}};
    tray.manager.showStatus(deskStatus, true);
    // No freshness is given for either server. A status without an entry counts as live, which is
    // why both are expected as "(Connected)".
    tray.manager.updateServerList(statuses, {desk.get(), office.get()}, std::nullopt, {});
    QMenu* menu = tray.manager.menu();
    QTRY_COMPARE(shownActions(menu).at(0)->text(), "Desk UPS\nBattery: 64% (25m 0s)\nStatus: On battery, discharging");
    QVERIFY(saveScreenshot(menu, "tray-menu-this-computers-ups"));
    // Both servers have a status and so a row: rows at 0 and 1, the separator at 2, Servers at 3.
    QMenu* serversMenu = shownActions(menu).at(3)->menu();
    QVERIFY(titles(serversMenu).contains("Desk UPS (Connected)"));
    QMenu* details = actionTitled(serversMenu, "Desk UPS (Connected)")->menu();
    QVERIFY(!actionTitled(details, "Controls...")); // UPower offers no commands or settings
    QVERIFY(actionTitled(actionTitled(serversMenu, "Office (Connected)")->menu(), "Controls..."));
    QVERIFY(saveScreenshot(details, "tray-menu-this-computers-ups-details"));
}

// Both the server's name and its status text carry tags. Qt shows a tooltip that looks like rich
// text as rich text, so such tags could otherwise be rendered on the desktop, with the image they
// name.
void MenuBarManagerTest::tooltipIsNeverMarkup()
{
    Tray tray;
    const auto record = server("<b>Office</b>");
    const UPSStatus hostile = status("OL <img src=\"/dev/zero\">", 97.4, 2300);
    tray.manager.showStatus(hostile, true);
    tray.manager.updateServerList({{record->id(), hostile}}, {record.get()}, std::nullopt, {});
    // The tooltip starts as "Orvik", so the name "Office" appearing in it shows that the posted
    // update has run.
    QTRY_VERIFY(tray.manager.trayIcon()->toolTip().contains("Office"));
    const QString tooltip = tray.manager.trayIcon()->toolTip();
    QVERIFY2(!tooltip.contains('<') && !tooltip.contains('>'), qPrintable(tooltip));
    // The flags are put into words first: "OL" becomes "Online", and the unknown word "<img" is
    // kept and comes out as "‹img".
    QVERIFY2(tooltip.startsWith("‹b›Office‹/b›\nOnline, ‹img"), qPrintable(tooltip));
}

// Triggers the commands one by one and compares the log lines and window requests each one causes.
// About, the update check and quit open no window through the requests, so their counters are
// checked at the end.
void MenuBarManagerTest::commandsLogAndAskForWindows()
{
    // The address names a local file that does not exist, so the website command can be triggered
    // without loading a page.
    Tray tray(QUrl(QStringLiteral("file:///nonexistent/orvik-website.html")));
    QSignalSpy requests(&tray.requests, &WindowRequests::openWindow);
    const QMenu* menu = tray.manager.menu();
    struct Case
    {
        QString item;
        QString logLine; // empty: none
        QString window;  // empty: none asked for
    };
    const QList<Case> cases{
        {"Show Status...", "", "status"},
        {"History...", "", "history"},
        {"Settings...", "", "settings"},
        {"Manage Servers...", "Open manage servers requested", "servers"},
        {"Manage Rules...", "Open manage rules requested", "rules"},
        {"About Orvik", "Open about requested", ""},
        {"Visit Website...", "Opening Orvik website", ""},
        {"Check for Updates...", "", ""},
        {"Quit", "Quit requested", ""},
    };
    // Log and spy are emptied for each item, so the comparisons are exact: an extra log line or a
    // second request fails as well as a missing one.
    for (const Case& c : cases) {
        logged.clear();
        requests.clear();
        actionTitled(menu, c.item)->trigger();
        QCOMPARE(logged, c.logLine.isEmpty() ? QList<QString>{} : QList<QString>{c.logLine});
        QCOMPARE(requests.size(), c.window.isEmpty() ? 0 : 1);
        if (!c.window.isEmpty()) {
            QCOMPARE(requests.first().first().toString(), c.window);
        }
    }
    // A left click on the icon opens the status window, like "Show Status...".
    requests.clear();
    // Emitted by hand, in place of a panel reporting the click.
    Q_EMIT tray.manager.trayIcon()->activated(QSystemTrayIcon::Trigger);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().first().toString(), "status");
    // One each after the whole loop: no other item, nor the click on the icon, reached these
    // callbacks.
    QCOMPARE(tray.aboutShown, 1);
    QCOMPARE(tray.updateChecks, 1);
    QCOMPARE(tray.quits, 1);
    // Without a monitor, refreshing and choosing a server do nothing (and do not crash).
    actionTitled(menu, "Refresh Status")->trigger();
    tray.manager.setPreferredServer(QStringLiteral("not a server id"));
}

namespace {

// A sheet of symbols at panel sizes, on a light panel above and a dark one below.
void drawSheet(const QStringList& symbols, const QString& picture)
{
    const QList<int> sizes{16, 24, 48};
    // The three sizes add up to 88 pixels and the four gaps to 32, so a band is 120 high and the
    // sheet 240.
    const int bandHeight = 16 + 24 + 48 + 4 * 8;
    // A column is 56 wide, the largest symbol and a gap of 8; seven symbols need 7 × 56 + 8 = 400
    // pixels.
    QPixmap sheet(int(symbols.size()) * 56 + 8, 2 * bandHeight);
    QPainter painter(&sheet);
    // A new pixmap has undefined content. The two fills together cover the whole sheet, so they
    // have to come before the symbols.
    painter.fillRect(0, 0, sheet.width(), bandHeight, QColor(0xf2, 0xf2, 0xf2));
    painter.fillRect(0, bandHeight, sheet.width(), bandHeight, QColor(0x23, 0x26, 0x29));
    for (int i = 0; i < symbols.size(); ++i) {
        // A failed check returns from this helper alone. The test is marked as failed, but the
        // caller goes on with its next line.
        QVERIFY2(SymbolIcons::has(symbols[i]), qPrintable(symbols[i]));
        const QIcon icon = SymbolIcons::icon(symbols[i]);
        // Runs through 8, 32 and 64 for the three sizes; the second drawing adds bandHeight to
        // reach the dark band.
        int y = 8;
        for (int size : sizes) {
            const QPixmap pixmap = icon.pixmap(size, size);
            // QIcon may return a pixmap smaller than asked for, so the size is checked.
            QCOMPARE(pixmap.size(), QSize(size, size));
            painter.drawPixmap(8 + i * 56, y, pixmap);
            painter.drawPixmap(8 + i * 56, bandHeight + y, pixmap);
            y += size + 8;
        }
    }
    // Painting has to be finished before the pixmap is saved.
    painter.end();
    QDir().mkpath(screenshotDirectory());
    QVERIFY(sheet.save(screenshotDirectory() + "/" + picture + ".png"));
}

} // namespace

// The first sheet holds the names used for the tray icon, the second the symbols for statuses. An
// unknown name must give a null icon, not a substitute.
void MenuBarManagerTest::everySymbolIsDrawn()
{
    drawSheet({"tray.online", "tray.on-battery", "tray.low-battery", "tray.forced-shutdown", "tray.attention",
               "tray.disconnected", "tray.not-set-up"},
              "tray-icons-on-light-and-dark-panels");
    drawSheet({"questionmark.circle", "exclamationmark.battery", "exclamationmark.triangle.fill", "battery.0",
               "bolt.slash", "gear", "arrow.triangle.branch", "bolt.fill", "arrow.down.to.line", "arrow.up.to.line",
               "power", "caution"},
              "tray-symbols-on-light-and-dark-panels");
    QVERIFY(!SymbolIcons::has("no.such.symbol"));
    QVERIFY(SymbolIcons::icon("no.such.symbol").isNull());
    QVERIFY(!SymbolIcons::applicationIcon().isNull());
}

// showWindow looks for an open window first and sends a request when it finds none. The two
// widgets cover both ways of finding one: the first has just a title, the second just an object
// name.
void MenuBarManagerTest::anOpenWindowIsRaisedNotReopened()
{
    Tray tray;
    QSignalSpy requests(&tray.requests, &WindowRequests::openWindow);
    QWidget rules;
    rules.setWindowTitle("Shutdown Rules"); // found by its title
    rules.show();
    QWidget settings;
    settings.setObjectName("settings"); // found by its identifier
    settings.show();
    tray.manager.showWindow("rules");
    tray.manager.showWindow("settings");
    QCOMPARE(requests.size(), 0);
    // close() hides the widget but the object lives on, so the request below shows that a hidden
    // window does not count as open.
    settings.close();
    tray.manager.showWindow("settings");
    QCOMPARE(requests.size(), 1);
}

void MenuBarManagerTest::cancelShutdownLeadsTheMenuWhilePending()
{
    using namespace std::chrono_literals;
    Tray tray;
    ManualClock clock;
    RecordedNotifications notifications;
    CountedPower power;
    ShutdownManager shutdowns(notifications, power, clock, {});
    // Has to come before the rule is executed for the menu to follow the shutdown from its first
    // second.
    tray.manager.watchShutdowns(shutdowns, clock);
    const QMenu* menu = tray.manager.menu();
    QCOMPARE(titles(menu).first(), "No servers configured");

    ShutdownRule rule("On Battery", ShutdownConditionType::onBattery, ShutdownAction::shutdownDelayed,
                      ComparisonOperator::equal);
    rule.setDelaySeconds(60);
    // Turns off the rule's own notification; the one about the cancellation is still expected
    // below.
    rule.setShowNotification(false);
    QVERIFY(awaitTask(shutdowns.executeRule(&rule, UPSStatus{}, false)).value);
    // 60 seconds read as "1:00". The cancel item brings its own separator and pushes the status
    // row to third place.
    QCOMPARE(titles(menu).mid(0, 3), (QStringList{"Cancel Shutdown (1:00)", "---", "No servers configured"}));
    // 60 − 18 leaves 42 seconds, shown as "0:42".
    clock.advance(18s);
    QTRY_COMPARE(titles(menu).first(), "Cancel Shutdown (0:42)"); // counts down by itself, every second
    QVERIFY(saveScreenshot(const_cast<QMenu*>(menu), "tray-menu-shutdown-countdown"));

    // The effect is immediate: the pending list and the menu are compared without waiting.
    tray.manager.cancelShutdownItem()->trigger();
    QVERIFY(shutdowns.pendingShutdowns().isEmpty());
    QCOMPARE(titles(menu).first(), "No servers configured");
    QVERIFY(notifications.titles.contains("Orvik: Shutdown Cancelled"));
    QCOMPARE(notifications.withdrawn, QStringList{ShutdownManager::delayedShutdownIdentifier});
    // With the earlier 18 seconds this makes 108, well past the 60 of the rule. The short real
    // wait then lets posted work run, so a shutdown still pending would be counted.
    clock.advance(90s);
    QTest::qWait(100);
    QCOMPARE(power.powerOffs, 0);
}

// The translated title of Quit tells the test that the menu really is in that language.
void MenuBarManagerTest::menuInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("quit");
    QTest::newRow("German") << "de"
                            << "Beenden";
    QTest::newRow("Japanese") << "ja"
                              << "終了";
    QTest::newRow("pseudo-language") << "pseudo"
                                     << "[Qûîţ~~]";
}

// The menu and a UPS's submenu of details in other languages, as pictures; in the pseudo-language
// every item is bracketed but the UPS's own words (its name, model and maker).
void MenuBarManagerTest::menuInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, quit);
    // Declared before the Tray, so the language is in place when setup creates the fixed items and
    // stays until the Tray is gone.
    const TestLanguage speaking(language);
    QVERIFY(speaking.isLoaded());
    Tray tray;
    const auto office = server("Office");
    const QList<NUTServer*> servers{office.get()};
    const UPSStatus online = status("OL CHRG", 97.4, 2300);
    tray.manager.showStatus(online, true);
    tray.manager.updateServerList({{office->id(), online}}, servers, office->id(),
                                  {{office->id(), Freshness{DataState::Live, online.lastUpdated(), {}}}});
    QMenu* menu = tray.manager.menu();
    // The rows are posted: the details' submenu is there once they are built.
    const auto detailsMenu = [menu]() -> QMenu* {
        // Returns null while a level is still missing, so the wait below can call it again and
        // again without reaching into an empty list.
        const QList<QAction*> shown = shownActions(menu);
        QMenu* serversMenu = shown.size() > 2 ? shown.at(2)->menu() : nullptr;
        return serversMenu && !serversMenu->actions().isEmpty() ? serversMenu->actions().first()->menu() : nullptr;
    };
    QTRY_VERIFY(detailsMenu() && actionTitled(menu, quit));
    QMenu* details = detailsMenu();
    QVERIFY(saveScreenshot(menu, language + "/tray-menu"));
    QVERIFY(saveScreenshot(details, language + "/tray-menu-details"));
    if (language == "pseudo") {
        // Text that comes from the UPS or the user, and the star mark, which no translation
        // changes.
        const QStringList data{"Back-UPS 900", "Acme Power", "Office", "⭐"};
        QStringList escaped;
        for (const QMenu* shown : {menu, details}) {
            for (const QAction* action : shownActions(shown)) {
                // Collects the offending titles instead of stopping at the first, so a failure
                // lists them together.
                if (escapesPseudoLanguage(action->text(), data)) {
                    escaped << action->text();
                }
            }
        }
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join('\n')));
    }
}
