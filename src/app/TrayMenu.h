#pragma once

#include "monitor/DataFreshness.h"
#include "monitor/MonitorAccess.h"
#include "nut/UPSStatus.h"

#include <optional>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

// What the tray shows, worked out from the monitor's statuses without any widget: the icon and
// its tooltip, the status rows of the main menu and the Servers submenu. MenuBarManager only
// puts the result on screen, so every text and rule here is tested without a tray.
namespace TrayMenu {

// Menu item tags: the status rows of the main menu, and the item carrying the Servers submenu.
constexpr int statusRowTag = 100;
constexpr int serversItemTag = 101;

// The one menu action that a computed item can carry.
enum class ItemAction {
    None,
    SetPreferredServer, // data: the server's id
    OpenControls,       // data: the server's id
    OpenStatus,
};

struct Item
{
    QString title;
    bool separator = false;
    bool enabled = true;
    bool warning = false; // shown in red
    int tag = 0;
    ItemAction action = ItemAction::None;
    QVariant data;
    std::optional<QList<Item>> submenu;

    static Item text(const QString& title, int tag = 0)
    {
        Item item;
        item.title = title;
        item.tag = tag;
        return item;
    }
    static Item line()
    {
        Item item;
        item.separator = true;
        return item;
    }
    bool operator==(const Item& other) const;
};

// Whether two menus show the same (QList's own comparison cannot see through the nested submenus).
bool sameItems(const QList<Item>& a, const QList<Item>& b);

struct Icon
{
    QString symbolName;
    QString tooltip;
};

// A server as the menu needs it.
struct Server
{
    QUuid id;
    QString name;
    bool hasControls = true; // a NUT server's UPS; UPower offers no commands or settings
};

struct State
{
    QList<Server> servers; // in the monitor's order
    QHash<QUuid, UPSStatus> statuses;
    QHash<QUuid, Freshness> freshness; // for servers with a status; absent means live
    std::optional<QUuid> preferredServerId;
    QHash<QUuid, ConnectionSecurity> security = {};
};

// The symbol of the UPS state, by the first matching flag.
QString statusSymbolName(const UPSStatus& status);
// The flags of a NUT status text in words ("OL CHRG" -> "Online, Charging"); the text itself when
// no flag is known.
QString statusDescription(const QString& upsStatus);
// The tray icon's symbol for a UPS state: its shape tells the states apart in one colour too.
QString traySymbolName(const std::optional<UPSStatus>& status, bool connected);
// The tray icon and its tooltip for the chosen status, named after its server in `state`;
// `connected` is false for the last status of a lost server. With no server at all, nothing is set up.
Icon icon(const std::optional<UPSStatus>& status, bool connected, const State& state);

QList<Item> statusRows(const State& state);
QList<Item> serversSubmenu(const State& state);
// The details of one server's status; its last items choose the server for the tray icon.
QList<Item> detailsSubmenu(const QUuid& serverId, const UPSStatus& status, bool preferred, const Freshness& freshness,
                           const ConnectionSecurity& security = {}, bool hasControls = true);

// "Updated: " and the local time of a status that is no longer live.
QString updatedLine(const UPSStatus& status);

} // namespace TrayMenu
