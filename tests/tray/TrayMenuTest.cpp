/*
 * Checks the values that the TrayMenu functions build from a UPSStatus or a State: symbol names,
 * wording, tooltips and lists of menu items, without showing a menu or an icon. The table tests
 * come in pairs, where the _data function fills the rows and its partner runs once per row. Item
 * lists are flattened to text by describe, which makes order, titles and marks comparable at once;
 * tags, actions and data are checked separately. States start from twoServers and get statuses,
 * freshness and a preferred server added as a row needs them.
 */
#include "TrayMenuTest.h"

#include "app/TrayMenu.h"
#include "ui/SymbolIcons.h"

#include <cmath>
#include <QTest>

using namespace TrayMenu;

// Lets the test tables carry these types as columns. The macro has to stand outside any namespace,
// hence its place before the anonymous one.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(TrayMenu::State)

namespace {

// Fixed ids, so the same server can be named in the server list, statuses, freshness and preferred
// server of a State.
const QUuid alphaId = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
const QUuid betaId = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000b}"));

// A status with just a name, a time and the flags. Passing nullopt means that the server sent no
// status text, which is not the same as an empty one.
UPSStatus statusWith(const std::optional<QString>& flags)
{
    UPSStatus status;
    status.setName(QStringLiteral("ups"));
    status.setUpsStatus(flags);
    status.setLastUpdated(QDateTime(QDate(2026, 12, 13), QTime(4, 30), Qt::UTC));
    return status;
}

// The load of 23.9 appears as "23%" in the expected rows: percentages are cut, not rounded.
UPSStatus online(double charge, qint64 runtime)
{
    UPSStatus status = statusWith(QStringLiteral("OL"));
    status.setBatteryCharge(charge);
    status.setBatteryRuntime(runtime);
    status.setUpsLoad(23.9);
    return status;
}

// One line per item: its title, "---" for a separator, " [off]" when disabled, " >" with a
// submenu, " [red]" for a warning. "Updated: *" stands for any "Updated: " line.
QStringList describe(const QList<Item>& items)
{
    QStringList lines;
    for (const Item& item : items) {
        if (item.separator) {
            lines << QStringLiteral("---");
            continue;
        }
        // Just a title that begins with "Updated: " is replaced. A status row has its date on its
        // last line, so it stays as it is and is compared with the real updatedLine.
        QString line = item.title.startsWith(QLatin1String("Updated: ")) ? QStringLiteral("Updated: *") : item.title;
        if (!item.enabled) {
            // The marks are added in a fixed order, "[off]", "[red]", then ">", and the expected
            // texts have to follow it.
            line += QStringLiteral(" [off]");
        }
        if (item.warning) {
            line += QStringLiteral(" [red]");
        }
        if (item.submenu) {
            line += QStringLiteral(" >");
        }
        lines << line;
    }
    return lines;
}

// beta is listed before Alpha on purpose: status rows are sorted and the Servers submenu is not,
// and this order makes the difference visible.
State twoServers()
{
    return State{{{betaId, QStringLiteral("beta")}, {alphaId, QStringLiteral("Alpha")}}, {}, {}, std::nullopt};
}

} // namespace

// Many rows hold two flags to fix which one wins: RB over OB, LB over OB, and OVER, CAL or BYPASS
// over a plain OL.
void TrayMenuTest::symbolOfTheStatus_data()
{
    QTest::addColumn<std::optional<QString>>("flags");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("no status text") << std::optional<QString>() << "questionmark.circle";
    QTest::newRow("replace battery before on battery") << std::optional<QString>("RB OB") << "exclamationmark.battery";
    QTest::newRow("overload") << std::optional<QString>("OL OVER") << "exclamationmark.triangle.fill";
    QTest::newRow("low battery") << std::optional<QString>("OB LB") << "battery.0";
    // "DISCHRG" contains "CHRG", yet the expected symbol is not the charging one: flags are
    // matched as whole words.
    QTest::newRow("on battery") << std::optional<QString>("OB DISCHRG") << "bolt.slash";
    QTest::newRow("calibrating") << std::optional<QString>("OL CAL") << "gear";
    QTest::newRow("bypass") << std::optional<QString>("OL BYPASS") << "arrow.triangle.branch";
    QTest::newRow("charging") << std::optional<QString>("OL CHRG") << "bolt.fill";
    QTest::newRow("trim") << std::optional<QString>("OL TRIM") << "arrow.down.to.line";
    QTest::newRow("boost") << std::optional<QString>("OL BOOST") << "arrow.up.to.line";
    QTest::newRow("charging before trim") << std::optional<QString>("OL CHRG TRIM") << "bolt.fill";
    // Plain line power shares its symbol with charging.
    QTest::newRow("online") << std::optional<QString>("OL") << "bolt.fill";
    QTest::newRow("off") << std::optional<QString>("OFF") << "power";
    // Flags that are not known end up with the same symbol as a missing status text.
    QTest::newRow("unknown flags") << std::optional<QString>("XYZ") << "questionmark.circle";
}

void TrayMenuTest::symbolOfTheStatus()
{
    QFETCH(std::optional<QString>, flags);
    QFETCH(QString, symbol);
    QCOMPARE(statusSymbolName(statusWith(flags)), symbol);
}

// The words follow the order of the function's own table, and the first phrase gets the capital
// letter: "OL" alone is "Online", but after FSD it is "online".
void TrayMenuTest::statusInWords_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("words");
    QTest::newRow("online, charging") << "OL CHRG"
                                      << "Online, charging";
    // Whole words: "CHRG" inside "DISCHRG" is no charging.
    QTest::newRow("on battery, discharging") << "OB DISCHRG"
                                             << "On battery, discharging";
    QTest::newRow("on battery, low") << "OB LB"
                                     << "On battery, low battery";
    QTest::newRow("low battery on line power") << "OL CHRG LB"
                                               << "Online, charging, low battery";
    QTest::newRow("forced shutdown first") << "OL FSD"
                                           << "Forced shutdown, online";
    // The input order LB, OB, FSD comes out as FSD, OB, LB, so the most urgent state is read
    // first.
    QTest::newRow("table order, not text order") << "LB OB FSD"
                                                 << "Forced shutdown, on battery, low battery";
    QTest::newRow("bypass") << "BYPASS"
                            << "On bypass";
    QTest::newRow("output off") << "OFF"
                                << "Output off";
    // Eight flags give eight phrases. HB is last in the input and first in the result, another
    // sign that the table decides the order.
    QTest::newRow("every other flag")
        << "RB TRIM BOOST CAL OVER TEST ALARM HB"
        << "High battery, replace battery, overloaded, lowering high input voltage, raising low input voltage, "
           "calibrating, self-test running, alarm";
    // A word without a translation is kept as the UPS sent it, after the known ones, so no
    // information is lost.
    QTest::newRow("unknown words kept") << "OL ECO"
                                        << "Online, ECO";
    QTest::newRow("unknown text unchanged") << "XYZ"
                                            << "XYZ";
    QTest::newRow("empty") << ""
                           << "";
}

void TrayMenuTest::statusInWords()
{
    QFETCH(QString, flags);
    QFETCH(QString, words);
    QCOMPARE(statusDescription(flags), words);
}

// The tray icon has fewer states than the status symbol. RB, OVER, OFF, BYPASS and a missing
// status text share "tray.attention", and charging looks the same as online.
void TrayMenuTest::trayIconOfTheState_data()
{
    QTest::addColumn<std::optional<QString>>("flags");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("online") << std::optional<QString>("OL") << true << "tray.online";
    QTest::newRow("online, charging") << std::optional<QString>("OL CHRG") << true << "tray.online";
    QTest::newRow("on battery") << std::optional<QString>("OB DISCHRG") << true << "tray.on-battery";
    QTest::newRow("low battery") << std::optional<QString>("OB LB") << true << "tray.low-battery";
    // Line power does not hide a low battery: LB wins over OL and CHRG.
    QTest::newRow("low battery on line power") << std::optional<QString>("OL CHRG LB") << true << "tray.low-battery";
    QTest::newRow("forced shutdown") << std::optional<QString>("FSD OL") << true << "tray.forced-shutdown";
    QTest::newRow("replace battery") << std::optional<QString>("OL RB") << true << "tray.attention";
    QTest::newRow("overloaded") << std::optional<QString>("OL OVER") << true << "tray.attention";
    QTest::newRow("output off") << std::optional<QString>("OFF") << true << "tray.attention";
    QTest::newRow("bypass") << std::optional<QString>("BYPASS") << true << "tray.attention";
    QTest::newRow("no status text") << std::optional<QString>() << true << "tray.attention";
    // "DISCHRG" holds "CHRG", and "OBX" holds "OB": neither is a flag.
    QTest::newRow("unknown words") << std::optional<QString>("OL OBX") << true << "tray.online";
    // The last status of a lost server is never shown as live.
    QTest::newRow("lost while on battery") << std::optional<QString>("OB") << false << "tray.disconnected";
}

void TrayMenuTest::trayIconOfTheState()
{
    QFETCH(std::optional<QString>, flags);
    QFETCH(bool, connected);
    QFETCH(QString, symbol);
    QCOMPARE(traySymbolName(statusWith(flags), connected), symbol);
    // The name must also be one that SymbolIcons can draw, since an unknown name yields a null
    // icon and the tray would show nothing.
    QVERIFY2(SymbolIcons::has(symbol), qPrintable(symbol));
}

// The tooltip without a status, with a live one and with a lost one. Without a status, the server
// list alone decides between "No UPS set up" and "No UPS connected".
void TrayMenuTest::trayTooltip()
{
    QCOMPARE(icon(std::nullopt, false, State{}).tooltip, "No UPS set up");
    QCOMPARE(icon(std::nullopt, false, State{}).symbolName, "tray.not-set-up");
    QCOMPARE(icon(std::nullopt, false, twoServers()).tooltip, "No UPS connected");

    State state = twoServers();
    // 64.4 is shown as "64%", and 725 seconds as "12m 5s", since 725 = 12 × 60 + 5.
    UPSStatus onBattery = online(64.4, 725);
    onBattery.setUpsStatus(QStringLiteral("OB DISCHRG"));
    state.statuses.insert(alphaId, onBattery);
    state.statuses.insert(betaId, online(100, 3600));
    // No server is preferred and beta comes first in the list, yet the tooltip must name Alpha,
    // whose status is the one passed in.
    const Icon live = icon(onBattery, true, state);
    QCOMPARE(live.symbolName, "tray.on-battery");
    QCOMPARE(live.tooltip, "Alpha\nOn battery, discharging\nBattery: 64%, 12m 5s left");
    // The same status, no longer connected: flags and battery give way to "Disconnected" and the
    // date of the last data.
    const Icon lost = icon(onBattery, false, state);
    QCOMPARE(lost.tooltip, "Alpha\nDisconnected\n" + updatedLine(onBattery));
}

void TrayMenuTest::statusRows_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no servers") << State{} << QStringList{"No servers configured [off]"};
    QTest::newRow("servers, no statuses") << twoServers() << QStringList{"No UPS connected [off]"};

    State runtime = twoServers();
    // 125 seconds are 2 × 60 + 5, and 80.9 is cut to 80.
    runtime.statuses.insert(alphaId, online(80.9, 125));
    QTest::newRow("runtime 125 s is 2m 5s")
        << runtime << QStringList{"Alpha\nBattery: 80% (2m 5s)\nStatus: Online\nLoad: 23%"};

    State missing = twoServers();
    // No flags, charge or load at all. The status and load lines are left out, but the battery
    // line stays with "N/A".
    UPSStatus bare = statusWith(std::nullopt);
    missing.statuses.insert(betaId, bare);
    UPSStatus broken = statusWith(QStringLiteral("OB"));
    // Here the readings exist but are not finite numbers. The load line then stays and says "N/A",
    // unlike a load that is missing.
    broken.setBatteryCharge(std::nan(""));
    broken.setUpsLoad(INFINITY);
    missing.statuses.insert(alphaId, broken);
    // Sorted by code point: "Alpha" before "beta"; a missing or non-finite reading is "N/A".
    QTest::newRow("missing and non-finite readings")
        << missing << QStringList{"Alpha\nBattery: N/A\nStatus: On battery\nLoad: N/A [red]", "beta\nBattery: N/A"};

    State outage = twoServers();
    outage.statuses.insert(alphaId, online(100, 60));
    // beta sorts after Alpha by name, so its place at the top can come just from being on battery.
    // The same state also marks the row as a warning.
    UPSStatus draining = online(70, 60);
    draining.setUpsStatus(QStringLiteral("OB DISCHRG"));
    outage.statuses.insert(betaId, draining);
    QTest::newRow("the UPS on battery first")
        << outage
        << QStringList{"beta\nBattery: 70% (1m 0s)\nStatus: On battery, discharging\nLoad: 23% [red]",
                       "Alpha\nBattery: 100% (1m 0s)\nStatus: Online\nLoad: 23%"};

    State notLive = twoServers();
    notLive.statuses.insert(alphaId, online(50, 60));
    notLive.statuses.insert(betaId, online(40, 60));
    // The time in Freshness is left empty: the date shown is that of the status itself.
    notLive.freshness.insert(alphaId, Freshness{DataState::Offline, {}, QStringLiteral("Connection refused")});
    notLive.freshness.insert(betaId, Freshness{DataState::Stale, {}, QStringLiteral("Data is stale")});
    // One status serves for both expected dates, because statusWith gives every status the same
    // time.
    const UPSStatus status = notLive.statuses.value(alphaId);
    QTest::newRow("offline and stale are dated")
        << notLive
        << QStringList{"Alpha\nBattery: 50% (1m 0s)\nStatus: Online\nLoad: 23%\n" + updatedLine(status),
                       "beta\nBattery: 40% (1m 0s)\nStatus: Online\nLoad: 23%\n" + updatedLine(status)};
}

// Besides the text, checks what a row does: one with a status is enabled and opens the status
// window, while a placeholder such as "No servers configured" is disabled and has no action.
void TrayMenuTest::statusRows()
{
    QFETCH(State, state);
    QFETCH(QStringList, rows);
    const QList<Item> items = TrayMenu::statusRows(state);
    QCOMPARE(describe(items), rows);
    for (const Item& item : items) {
        QCOMPARE(item.tag, statusRowTag);
        QCOMPARE(item.action, item.enabled ? ItemAction::OpenStatus : ItemAction::None);
    }
}

// A server without a status is disabled and has no submenu. One with a status gets its details,
// whatever its freshness.
void TrayMenuTest::serversSubmenu_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("no servers") << State{} << QStringList{"No servers configured [off]"};
    // In the monitor's order, not sorted.
    QTest::newRow("no statuses") << twoServers() << QStringList{"beta (Offline) [off]", "Alpha (Offline) [off]"};

    State preferred = twoServers();
    // Without a freshness entry the status counts as live, hence "(Connected)".
    preferred.statuses.insert(alphaId, online(100, 1800));
    preferred.preferredServerId = alphaId;
    QTest::newRow("preferred and connected")
        << preferred << QStringList{"beta (Offline) [off]", "⭐ Alpha (Connected) >"};

    // Builds on the previous state, so Alpha keeps its status and stays the preferred server.
    State lost = preferred;
    lost.statuses.insert(betaId, online(90, 1800));
    lost.freshness.insert(betaId, Freshness{DataState::Offline, {}, QStringLiteral("Connection refused")});
    lost.freshness.insert(alphaId, Freshness{DataState::Stale, {}, QStringLiteral("Data is stale")});
    // A lost server keeps its details; a stale one stays connected.
    QTest::newRow("offline with a last status, stale")
        << lost << QStringList{"beta (Offline) >", "⭐ Alpha (Connected) >"};
}

void TrayMenuTest::serversSubmenu()
{
    QFETCH(State, state);
    QFETCH(QStringList, items);
    const QList<Item> menu = TrayMenu::serversSubmenu(state);
    QCOMPARE(describe(menu), items);
    for (const Item& item : menu) {
        if (!item.submenu) {
            continue;
        }
        // Titles carry a star and a state around the name, so the server is recognised by the name
        // within.
        const QUuid id = item.title.contains(QLatin1String("Alpha")) ? alphaId : betaId;
        const QList<Item>& details = *item.submenu;
        // value() returns a default Freshness for a server without an entry, and its state
        // compares as Live.
        const bool live = state.freshness.value(id).state == DataState::Live;
        // The last line dates a status that is not live; before it, the menu-bar choice.
        const Item& choice = details.at(details.size() - (live ? 1 : 2));
        QCOMPARE(choice.title, state.preferredServerId == id ? "✓ Tray Icon" : "Set as Tray Icon");
        QCOMPARE(choice.action, ItemAction::SetPreferredServer);
        QCOMPARE(choice.data.toUuid(), id);
        QVERIFY(choice.enabled);
        // Before it, the way to the UPS's controls.
        const Item& controls = details.at(details.size() - (live ? 2 : 3));
        QCOMPARE(controls.title, "Controls...");
        QCOMPARE(controls.action, ItemAction::OpenControls);
        QCOMPARE(controls.data.toUuid(), id);
        QCOMPARE(details.last().title.startsWith(QLatin1String("Updated: ")), !live);
    }
}

// A UPS that reports nearly everything, to fix the layout and number formats. Percentages and
// watts are cut (99.7 to 99, 512.9 to 512), while voltages, currents and frequencies are rounded
// (13.56 to 13.6, 1.234 to 1.23, 49.96 to 50.0).
void TrayMenuTest::detailsOfAWellEquippedUps()
{
    UPSStatus status = statusWith(QStringLiteral("OL CHRG"));
    status.setBatteryCharge(99.7);
    status.setBatteryVoltage(13.56);
    status.setBatteryRuntime(125);
    status.setUpsModel(QStringLiteral("Smart 1500"));
    status.setUpsType(QStringLiteral("online"));
    status.setUpsManufacturer(QStringLiteral("Acme"));
    status.setInputVoltage(229.94);
    status.setInputFrequency(50.04);
    status.setOutputVoltage(230);
    status.setOutputCurrent(1.234);
    status.setOutputFrequency(49.96);
    status.setUpsLoad(41.8);
    status.setUpsRealPower(512.9);
    status.setUpsPower(600);
    status.setUpsPowerNominal(1500);
    status.setUpsTemperature(31.25);
    status.setBatteryTemperature(28);
    // The third argument says whether this server is the preferred one; false gives "Set as Tray
    // Icon". The two separators in a row are part of the list as it is built.
    QCOMPARE(
        describe(detailsSubmenu(alphaId, status, false, {})),
        (QStringList{"Battery: 99% ⚡ @ 13.6V [off]", "Runtime: 2m 5s [off]", "---", "Status: Online, charging [off]",
                     "Model: Smart 1500 [off]", "Type: online [off]", "Manufacturer: Acme [off]", "---",
                     "Input: 229.9V @ 50.0Hz [off]", "Output: 230.0V @ 1.23A (50.0Hz) [off]",
                     "Load: 41% - 512W of 1500W [off]", "Temperature: 31.2°C [off]", "Battery Temp: 28.0°C [off]",
                     "---", "---", "Controls...", "Set as Tray Icon"}));

    // Apparent power when there is no real power; the battery's temperature only when it differs.
    status.setUpsRealPower(std::nullopt);
    // Equal temperatures are shown once, so the battery's line disappears.
    status.setBatteryTemperature(status.upsTemperature());
    const QStringList lines = describe(detailsSubmenu(alphaId, status, true, {}));
    // The unit follows the reading used: 600 VA of apparent power, still set against the nominal
    // 1500 W.
    QVERIFY(lines.contains("Load: 41% - 600VA of 1500W [off]"));
    QVERIFY(!lines.join('\n').contains("Battery Temp"));
    QCOMPARE(lines.last(), "✓ Tray Icon");

    // The lock of an encrypted connection, after what the UPS is.
    const QStringList encrypted = describe(
        detailsSubmenu(alphaId, status, false, {}, {ConnectionSecurity::Kind::Encrypted, QStringLiteral("TLSv1.3")}));
    // If the manufacturer line were missing, indexOf would give -1 and the comparison would look
    // at the first line and fail, without reading outside the list.
    QCOMPARE(encrypted.at(encrypted.indexOf("Manufacturer: Acme [off]") + 1), "🔒 Encrypted (TLSv1.3) [off]");
}

// The mark before "Status:" follows the most serious flag: a warning sign for RB and OVER although
// the UPS is also on battery. The two faults also get lines of their own, which are not disabled.
void TrayMenuTest::detailsOfAFailingUps()
{
    // Nothing but the flags: no battery block, no power block, the warnings in red.
    QCOMPARE(describe(detailsSubmenu(alphaId, statusWith(QStringLiteral("OB RB OVER")), false, {})),
             (QStringList{"⚠️ Status: On battery, replace battery, overloaded [off]", "---", "---",
                          "⚠️ Battery Replacement Needed [red]", "⚠️ UPS Overloaded [red]", "Controls...",
                          "Set as Tray Icon"}));
    // LB turns the battery mark of a plain OB, checked next, into a red one.
    QCOMPARE(describe(detailsSubmenu(alphaId, statusWith(QStringLiteral("OB LB")), false, {})).first(),
             "🔴 Status: On battery, low battery [off]");
    QCOMPARE(describe(detailsSubmenu(alphaId, statusWith(QStringLiteral("OB")), false, {})).first(),
             "🔋 Status: On battery [off]");
    // Calibrating has its own mark even on line power, whereas "OL CHRG" in the test above has
    // none.
    QCOMPARE(describe(detailsSubmenu(alphaId, statusWith(QStringLiteral("OL CAL")), false, {})).first(),
             "⚙️ Status: Online, calibrating [off]");
}
