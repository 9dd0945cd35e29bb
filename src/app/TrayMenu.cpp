/*
 * Turns a State, the servers with their latest statuses, into the tray's icon and menu as plain
 * values, touching no widget. icon() pairs a symbol with lines of text, statusRows() makes one
 * block per server that has a status, and serversSubmenu() walks the same servers and hands each
 * known status to detailsSubmenu(). Readings are mostly optional, and one the UPS does not report
 * usually drops its line instead of showing a zero. Nothing is kept between calls. Two built menus
 * can be compared in depth with sameItems().
 */
#include "app/TrayMenu.h"

#include "core/PlatformTexts.h"
#include "core/Readings.h"
#include "monitor/TrayChoice.h"
#include "nut/StatusWords.h"
#include "ui/StatusCards.h"

#include <algorithm>
#include <array>
#include <QCoreApplication>
#include <QLocale>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    // The class name given here is the key under which translations are looked up, so renaming it
    // would leave the translated texts unfound.
    Q_DECLARE_TR_FUNCTIONS(TrayMenu)
};
} // namespace

namespace TrayMenu {
namespace {

bool has(const UPSStatus& status, const char* flag)
{
    return hasStatusFlag(status.upsStatus(), QLatin1String(flag));
}

// Minutes are not carried into hours and seconds are not padded: 3725 gives "62m 5s", and 45 gives
// "0m 45s".
QString runtimeText(qint64 seconds)
{
    return QString::number(seconds / 60) + QStringLiteral("m ") + QString::number(seconds % 60) + QStringLiteral("s");
}

// A line that only informs and cannot be chosen. The tag stays 0 unless the caller marks the item,
// as statusRows() does with its placeholders.
Item disabledText(const QString& title, int tag = 0)
{
    Item item = Item::text(title, tag);
    item.enabled = false;
    return item;
}

Item warningItem(const QString& title)
{
    Item item = Item::text(title);
    item.warning = true;
    return item;
}

// The main-menu block of one server: name, battery, status and load, one per line.
QString statusRowTitle(const QString& name, const UPSStatus& status, const Freshness& freshness)
{
    QStringList lines{name};
    // The battery line is there even without a charge, unlike the status and load lines. A UPS
    // that reports only a runtime of 600 seconds reads "Battery: N/A (10m 0s)".
    QString battery =
        Text::tr("Battery: ") + (status.batteryCharge() ? wholeNumberText(*status.batteryCharge(), QStringLiteral("%"))
                                                        : QStringLiteral("N/A"));
    if (status.batteryRuntime()) {
        battery += QStringLiteral(" (") + runtimeText(*status.batteryRuntime()) + QLatin1Char(')');
    }
    lines << battery;
    if (status.upsStatus()) {
        lines << Text::tr("Status: ") + statusDescription(*status.upsStatus());
    }
    if (status.upsLoad()) {
        lines << Text::tr("Load: ") + wholeNumberText(*status.upsLoad(), QStringLiteral("%"));
    }
    // Data that is not live gets its date, so old readings in the block can be told from current
    // ones.
    if (freshness.state != DataState::Live) {
        lines << updatedLine(status);
    }
    return lines.join(QLatin1Char('\n'));
}

// Only the first match gives a prefix, so the order is a ranking: "OB LB" gets the red circle, not
// the battery, and with RB added the warning sign replaces both. A plain "OL" gets none.
QString statusPrefix(const UPSStatus& status)
{
    if (has(status, "RB")) {
        return QStringLiteral("⚠️ ");
    }
    if (has(status, "LB") || has(status, "OVER")) {
        return QStringLiteral("🔴 ");
    }
    if (has(status, "OB")) {
        return QStringLiteral("🔋 ");
    }
    if (has(status, "CAL")) {
        return QStringLiteral("⚙️ ");
    }
    return {};
}

// Input, output, load and temperatures; empty when the UPS reports none of them.
QList<Item> powerLines(const UPSStatus& status)
{
    QList<Item> items;
    if (status.inputVoltage()) {
        QString text = Text::tr("Input: ") + decimalText(*status.inputVoltage(), 1, QStringLiteral("V"));
        if (status.inputFrequency()) {
            text += QStringLiteral(" @ ") + decimalText(*status.inputFrequency(), 1, QStringLiteral("Hz"));
        }
        items << disabledText(text);
    }
    if (status.outputVoltage()) {
        QString text = Text::tr("Output: ") + decimalText(*status.outputVoltage(), 1, QStringLiteral("V"));
        if (status.outputCurrent()) {
            text += QStringLiteral(" @ ") + decimalText(*status.outputCurrent(), 2, QStringLiteral("A"));
        }
        if (status.outputFrequency()) {
            text += QStringLiteral(" (") + decimalText(*status.outputFrequency(), 1, QStringLiteral("Hz")) +
                    QLatin1Char(')');
        }
        items << disabledText(text);
    }
    if (status.upsLoad()) {
        QString text = Text::tr("Load: ") + wholeNumberText(*status.upsLoad(), QStringLiteral("%"));
        // Real power in watts is preferred, and apparent power in volt-amperes stands in only when
        // the UPS reports no real power. The two are never shown together.
        if (status.upsRealPower()) {
            text += QStringLiteral(" - ") + wholeNumberText(*status.upsRealPower(), QStringLiteral("W"));
        } else if (status.upsPower()) {
            text += QStringLiteral(" - ") + wholeNumberText(*status.upsPower(), QStringLiteral("VA"));
        }
        if (status.upsPowerNominal()) {
            text = Text::tr("%1 of %2").arg(text, wholeNumberText(*status.upsPowerNominal(), QStringLiteral("W")));
        }
        items << disabledText(text);
    }
    if (status.upsTemperature()) {
        items << disabledText(Text::tr("Temperature: ") +
                              decimalText(*status.upsTemperature(), 1, QStringLiteral("°C")));
    }
    // The battery's own temperature only when it says something the UPS's does not.
    if (status.batteryTemperature() && status.batteryTemperature() != status.upsTemperature()) {
        items << disabledText(Text::tr("Battery Temp: ") +
                              decimalText(*status.batteryTemperature(), 1, QStringLiteral("°C")));
    }
    return items;
}

} // namespace

// Goes through the submenus by way of sameItems(), which calls back here for each nested item.
// Comparing has_value() first makes sure that both submenus exist before they are dereferenced. A
// field added to Item has to be added here too, or menus that differ only in it count as the same.
bool Item::operator==(const Item& other) const
{
    return title == other.title && separator == other.separator && enabled == other.enabled &&
           warning == other.warning && tag == other.tag && action == other.action && data == other.data &&
           submenu.has_value() == other.submenu.has_value() && (!submenu || sameItems(*submenu, *other.submenu));
}

// Order counts. Passing both end iterators makes lists of different lengths unequal, where the
// form with three iterators would read past the end of a shorter second list.
bool sameItems(const QList<Item>& a, const QList<Item>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend());
}

// Has its own ranking, apart from traySymbolName(): here RB and OVER come before LB and OB, while
// the tray icon puts the low battery and the battery supply first. "OB LB RB" therefore gives the
// battery to replace here and the low battery in the tray.
QString statusSymbolName(const UPSStatus& status)
{
    if (!status.upsStatus()) {
        return QStringLiteral("questionmark.circle");
    }
    // First match wins: an ordered shutdown, a battery to replace or an overload matters more
    // than being on battery.
    if (has(status, "FSD")) {
        return QStringLiteral("power");
    }
    if (has(status, "RB")) {
        return QStringLiteral("exclamationmark.battery");
    }
    if (has(status, "OVER")) {
        return QStringLiteral("exclamationmark.triangle.fill");
    }
    if (has(status, "LB")) {
        return QStringLiteral("battery.0");
    }
    if (has(status, "OB")) {
        return QStringLiteral("bolt.slash");
    }
    if (has(status, "CAL")) {
        return QStringLiteral("gear");
    }
    if (has(status, "BYPASS")) {
        return QStringLiteral("arrow.triangle.branch");
    }
    if (has(status, "OL")) {
        // Charging hides a voltage correction: "OL CHRG TRIM" gives the bolt, and the arrow
        // appears only once CHRG is gone.
        if (has(status, "CHRG")) {
            return QStringLiteral("bolt.fill");
        }
        if (has(status, "TRIM")) {
            return QStringLiteral("arrow.down.to.line");
        }
        if (has(status, "BOOST")) {
            return QStringLiteral("arrow.up.to.line");
        }
        return QStringLiteral("bolt.fill");
    }
    if (has(status, "OFF")) {
        return QStringLiteral("power");
    }
    // Reached by a status with none of the flags above, for example one that consists of ALARM
    // alone.
    return QStringLiteral("questionmark.circle");
}

QString statusDescription(const QString& upsStatus)
{
    return statusWords(upsStatus);
}

QString traySymbolName(const std::optional<UPSStatus>& status, bool connected)
{
    // A lost connection outranks every flag, so a last known "OB LB" is not shown as if it were
    // still going on.
    if (!status || !connected) {
        return QStringLiteral("tray.disconnected");
    }
    if (has(*status, "FSD")) {
        return QStringLiteral("tray.forced-shutdown");
    }
    // LB has to be tested before OB, since a UPS running low usually reports both as "OB LB" and
    // would otherwise show as merely on battery.
    if (has(*status, "LB")) {
        return QStringLiteral("tray.low-battery");
    }
    if (has(*status, "OB")) {
        return QStringLiteral("tray.on-battery");
    }
    // Anything not plainly well ends here, including a missing status and one without OL. The
    // online symbol is left for OL with none of these flags: "OL CHRG" is online, while "OL RB"
    // and a lone "BYPASS" ask for attention.
    if (!status->upsStatus() || has(*status, "RB") || has(*status, "OVER") || has(*status, "OFF") ||
        has(*status, "ALARM") || !has(*status, "OL")) {
        return QStringLiteral("tray.attention");
    }
    return QStringLiteral("tray.online");
}

Icon icon(const std::optional<UPSStatus>& status, bool connected, const State& state)
{
    // Comes before any look at the status, so with no servers set up a status passed in is
    // ignored.
    if (state.servers.isEmpty()) {
        return {QStringLiteral("tray.not-set-up"), Text::tr("No UPS set up")};
    }
    const QString symbol = traySymbolName(status, connected);
    if (!status) {
        return {symbol, Text::tr("No UPS connected")};
    }
    // The status comes without its server's id, so the server is found by comparing whole
    // statuses, and the first equal one in list order gives the name. The status's own name
    // remains when none is equal.
    QString name = status->name();
    for (const Server& server : state.servers) {
        const auto shown = state.statuses.constFind(server.id);
        if (shown != state.statuses.cend() && *shown == *status) {
            name = server.name;
            break;
        }
    }
    QStringList lines{name};
    // Returns before the status and battery lines: once disconnected, the text holds just the
    // name, the state and the time of the last update.
    if (!connected) {
        lines << Text::tr("Disconnected") << updatedLine(*status);
        return {symbol, lines.join(QLatin1Char('\n'))};
    }
    if (status->upsStatus()) {
        lines << statusDescription(*status->upsStatus());
    }
    if (status->batteryCharge()) {
        QString battery = Text::tr("Battery: ") + wholeNumberText(*status->batteryCharge(), QStringLiteral("%"));
        // The runtime is part of the charge's line, so without a charge it is left out here,
        // although statusRowTitle() still shows it.
        if (status->batteryRuntime()) {
            battery += QStringLiteral(", ") + Text::tr("%1 left").arg(runtimeText(*status->batteryRuntime()));
        }
        lines << battery;
    }
    return {symbol, lines.join(QLatin1Char('\n'))};
}

// The time is turned into local time and written in the default locale's short format, so its look
// follows the locale and not a fixed pattern.
QString updatedLine(const UPSStatus& status)
{
    return Text::tr("Updated: ") + QLocale().toString(status.lastUpdated().toLocalTime(), QLocale::ShortFormat);
}

// Never returns an empty list: with no servers, or none with a status yet, a single disabled line
// takes the place of the rows. It carries the same tag as they do.
QList<Item> statusRows(const State& state)
{
    if (state.servers.isEmpty()) {
        return {disabledText(Text::tr("No servers configured"), statusRowTag)};
    }
    // Sorts a copy, which leaves the order in State as it was for serversSubmenu().
    QList<Server> sorted = state.servers;
    // A UPS on battery leads (low battery first), as the icon chooses, then plain code-point order
    // of the names.
    std::stable_sort(sorted.begin(), sorted.end(), [&state](const Server& a, const Server& b) {
        // The smaller number leads. A server without a status is ranked by a default one, which
        // does no harm because the loop below skips it. With equal urgency "Zeta" comes before
        // "alpha", as capitals have lower code points.
        const int left = trayUrgency(state.statuses.value(a.id));
        const int right = trayUrgency(state.statuses.value(b.id));
        return left != right ? left < right : QString::compare(a.name, b.name) < 0;
    });
    QList<Item> rows;
    for (const Server& server : sorted) {
        const auto status = state.statuses.constFind(server.id);
        if (status == state.statuses.cend()) {
            continue;
        }
        // A block reads as text, not as a greyed-out item; choosing it opens the status window.
        Item row = Item::text(statusRowTitle(server.name, *status, state.freshness.value(server.id)), statusRowTag);
        row.action = ItemAction::OpenStatus;
        // RB and OVER do not mark the row; they get warning lines of their own in
        // detailsSubmenu().
        row.warning = has(*status, "OB") || has(*status, "LB") || has(*status, "FSD");
        rows << row;
    }
    if (rows.isEmpty()) {
        return {disabledText(Text::tr("No UPS connected"), statusRowTag)};
    }
    return rows;
}

// Keeps the servers in the order State has them, and lists those without a status too, which
// statusRows() leaves out.
QList<Item> serversSubmenu(const State& state)
{
    if (state.servers.isEmpty()) {
        return {disabledText(Text::tr("No servers configured"))};
    }
    QList<Item> items;
    for (const Server& server : state.servers) {
        const bool preferred = state.preferredServerId == server.id;
        QString title = preferred ? QStringLiteral("⭐ ") + server.name : server.name;
        const auto status = state.statuses.constFind(server.id);
        if (status == state.statuses.cend()) {
            items << disabledText(title + Text::tr(" (Offline)"));
            continue;
        }
        // A lost server keeps the details of its last status, dated, so it is never taken for live.
        const Freshness freshness = state.freshness.value(server.id);
        // Every state but Offline reads as connected. Where such data is not live either, the
        // "Updated" line at the end of the submenu tells its age.
        title += freshness.state == DataState::Offline ? Text::tr(" (Offline)") : Text::tr(" (Connected)");
        Item item = Item::text(title);
        item.submenu = detailsSubmenu(server.id, *status, preferred, freshness, state.security.value(server.id),
                                      server.hasControls);
        items << item;
    }
    return items;
}

// Builds the lines from top to bottom: battery, identity, power readings, warnings, then what can
// be chosen. The server's id goes along as the data of both actions, so that whoever handles them
// knows which server is meant.
QList<Item> detailsSubmenu(const QUuid& serverId, const UPSStatus& status, bool preferred, const Freshness& freshness,
                           const ConnectionSecurity& security, bool hasControls)
{
    QList<Item> items;
    if (status.batteryCharge()) {
        QString text = Text::tr("Battery: ") + wholeNumberText(*status.batteryCharge(), QStringLiteral("%"));
        if (has(status, "CHRG")) {
            text += QStringLiteral(" ⚡");
        }
        if (status.batteryVoltage()) {
            text += QStringLiteral(" @ ") + decimalText(*status.batteryVoltage(), 1, QStringLiteral("V"));
        }
        items << disabledText(text);
    }
    if (status.batteryRuntime()) {
        items << disabledText(Text::tr("Runtime: ") + runtimeText(*status.batteryRuntime()));
    }
    // The separator is added only when a battery line stands above it, so the submenu does not
    // open with a bare line.
    if (!items.isEmpty()) {
        items << Item::line();
    }
    if (status.upsStatus()) {
        items << disabledText(statusPrefix(status) + Text::tr("Status: ") + statusDescription(*status.upsStatus()));
    }
    if (status.upsModel()) {
        items << disabledText(Text::tr("Model: ") + *status.upsModel());
    }
    if (status.upsType()) {
        items << disabledText(Text::tr("Type: ") + *status.upsType());
    }
    if (status.upsManufacturer()) {
        items << disabledText(Text::tr("Manufacturer: ") + *status.upsManufacturer());
    }
    if (const std::optional<QString> line = StatusCards::securityText(security)) {
        items << disabledText(*line);
    }
    items << Item::line();
    const QList<Item> power = powerLines(status);
    if (!power.isEmpty()) {
        items << power << Item::line();
    }
    items << Item::line();
    if (has(status, "RB")) {
        items << warningItem(Text::tr("⚠️ Battery Replacement Needed"));
    }
    if (has(status, "OVER")) {
        items << warningItem(Text::tr("⚠️ UPS Overloaded"));
    }
    if (hasControls) {
        Item controls = Item::text(Text::tr("Controls..."));
        controls.action = ItemAction::OpenControls;
        controls.data = serverId;
        items << controls;
    }
    // The preferred server keeps this item and its action, and only the title changes to show the
    // tick.
    Item choice = Item::text(preferred ? Text::tr("✓ %1 Icon").arg(PlatformWords::tray())
                                       : Text::tr("Set as %1 Icon").arg(PlatformWords::tray()));
    choice.action = ItemAction::SetPreferredServer;
    choice.data = serverId;
    items << choice;
    // Any state but live adds the date, so readings kept from a lost server are not taken for
    // current ones.
    if (freshness.state != DataState::Live) {
        items << disabledText(updatedLine(status));
    }
    return items;
}

} // namespace TrayMenu
