#include "app/MenuBarManager.h"

#include "app/MultiLineMenuStyle.h"
#include "app/WindowTable.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "monitor/MonitoringCoordinator.h"
#include "rules/ShutdownManager.h"
#include "ui/SymbolIcons.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MenuBarManager)
};
} // namespace

namespace {

// Where a menu item keeps its tag; its represented object is QAction::data().
constexpr const char* tagProperty = "tag";
// Set on the red warning items.
constexpr const char* warningProperty = "warning";

int tagOf(const QAction* action)
{
    return action->property(tagProperty).toInt();
}

QAction* actionWithTag(const QMenu* menu, int tag)
{
    for (QAction* action : menu->actions()) {
        if (tagOf(action) == tag) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

MenuBarManager::MenuBarManager(Commands commands, QObject* parent) : QObject(parent), commands_(std::move(commands)) {}

MenuBarManager::~MenuBarManager() = default;

void MenuBarManager::setup(MonitoringCoordinator* coordinator)
{
    coordinator_ = coordinator;
    trayIcon_ = std::make_unique<QSystemTrayIcon>();
    // Until the monitor sends its first list of servers, nothing is known either way.
    applyIcon({QStringLiteral("tray.disconnected"), QStringLiteral("Orvik")});
    // A left click (the panel's Activate) opens the status window, or raises it; the menu stays
    // on the right click.
    connect(trayIcon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            openStatus();
        }
    });
    buildMenu();
    isSetup_ = true;
    if (coordinator_) {
        connect(coordinator_, &MonitoringCoordinator::currentStatusesChanged, this, &MenuBarManager::showTrayIcon,
                Qt::SingleShotConnection);
    }
    QTimer::singleShot(firstShowWait, this, &MenuBarManager::showTrayIcon);
}

void MenuBarManager::showTrayIcon()
{
    if (!trayIcon_ || trayIcon_->isVisible()) {
        return;
    }
    trayIcon_->show();
    logLine(QStringLiteral("✓ Tray icon ready"));
}

// No shortcuts: a tray menu is opened by the panel, which offers no keyboard focus for them, so
// they would be shown and never work.
QAction* MenuBarManager::addCommand(const QString& title, void (MenuBarManager::*command)())
{
    QAction* action = menu_->addAction(title);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void MenuBarManager::buildMenu()
{
    if (!trayIcon_) {
        return;
    }
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("trayMenu"));
    menuStyle_ = std::make_unique<MultiLineMenuStyle>();
    menu_->setStyle(menuStyle_.get());
    // Shown while no server exists: the first step of a new user.
    addServer_ = menu_->addAction(Text::tr("Add Server..."));
    addServer_->setObjectName(QStringLiteral("addServerItem"));
    addServer_->setVisible(false);
    connect(addServer_, &QAction::triggered, this, [this] { showWindow(QStringLiteral("servers:add")); });
    // Hidden until a delayed shutdown is pending; then it leads the menu, where it is found at once.
    cancelShutdown_ = menu_->addAction(Text::tr("Cancel Shutdown"));
    cancelShutdown_->setObjectName(QStringLiteral("cancelShutdownItem"));
    connect(cancelShutdown_, &QAction::triggered, this, [this] {
        if (shutdowns_) {
            shutdowns_->cancelPendingShutdowns();
        }
    });
    cancelSeparator_ = menu_->addSeparator();
    QAction* loading = menu_->addAction(Text::tr("Loading..."));
    loading->setProperty(tagProperty, TrayMenu::statusRowTag);
    loading->setEnabled(false);
    menu_->addSeparator();
    auto* servers = new QMenu(Text::tr("Servers"), menu_.get());
    servers->setStyle(menuStyle_.get());
    servers->setObjectName(QStringLiteral("serversMenu"));
    QAction* serversItem = menu_->addMenu(servers);
    serversItem->setProperty(tagProperty, TrayMenu::serversItemTag);
    addCommand(Text::tr("Show Status..."), &MenuBarManager::openStatus);
    addCommand(Text::tr("History..."), &MenuBarManager::openHistory);
    addCommand(Text::tr("Refresh Status"), &MenuBarManager::refreshStatus);
    menu_->addSeparator();
    addCommand(Text::tr("Settings..."), &MenuBarManager::openSettings);
    addCommand(Text::tr("Manage Servers..."), &MenuBarManager::openManageServers);
    addCommand(Text::tr("Manage Rules..."), &MenuBarManager::openManageRules);
    menu_->addSeparator();
    addCommand(Text::tr("About Orvik"), &MenuBarManager::openAbout);
    // Entries this build cannot serve are left out: without an address built in there is nowhere
    // to go, and without an update source the package manager is the way.
    if (commands_.website.isValid() && !commands_.website.isRelative()) {
        addCommand(Text::tr("Visit Website..."), &MenuBarManager::openWebsite);
    }
    if (commands_.checkForUpdates) {
        addCommand(Text::tr("Check for Updates..."), &MenuBarManager::checkForUpdates);
    }
    menu_->addSeparator();
    addCommand(Text::tr("Quit"), &MenuBarManager::quitApp);
    for (QAction* action : menu_->actions()) {
        if (action != cancelShutdown_ && action != addServer_) {
            action->setObjectName(action->text());
        }
    }
    trayIcon_->setContextMenu(menu_.get());
    updateCancelItem();
    refreshMenu();
}

void MenuBarManager::watchShutdowns(ShutdownManager& shutdowns, Clock& clock)
{
    shutdowns_ = &shutdowns;
    clock_ = &clock;
    countdown_ = new QTimer(this);
    countdown_->setInterval(1000);
    connect(countdown_, &QTimer::timeout, this, &MenuBarManager::updateCancelItem);
    connect(&shutdowns, &ShutdownManager::pendingShutdownsChanged, this, &MenuBarManager::updateCancelItem);
    updateCancelItem();
}

void MenuBarManager::updateCancelItem()
{
    if (!cancelShutdown_) {
        return;
    }
    const std::optional<QUuid> next = shutdowns_ ? shutdowns_->nextPendingShutdown() : std::nullopt;
    const QString title = next ? Text::tr("Cancel Shutdown (%1)")
                                     .arg(countdownText(clock_->now(), shutdowns_->pendingShutdowns().value(*next)))
                               : Text::tr("Cancel Shutdown");
    // Panels fetch the menu again at every change: only a changed label is set.
    if (cancelShutdown_->text() != title) {
        cancelShutdown_->setText(title);
    }
    if (cancelShutdown_->isVisible() != next.has_value()) {
        cancelShutdown_->setVisible(next.has_value());
        updateLeadSeparator();
    }
    if (countdown_ && next && !countdown_->isActive()) {
        countdown_->start();
    } else if (countdown_ && !next) {
        countdown_->stop();
    }
}

// The separator under "Add Server..." and "Cancel Shutdown", shown with either.
void MenuBarManager::updateLeadSeparator()
{
    const bool shown = addServer_->isVisible() || cancelShutdown_->isVisible();
    if (cancelSeparator_->isVisible() != shown) {
        cancelSeparator_->setVisible(shown);
    }
}

void MenuBarManager::applyIcon(const TrayMenu::Icon& icon)
{
    if (!trayIcon_) {
        return;
    }
    // Only a change is sent: every new icon makes the panel redraw.
    if (icon.symbolName != iconSymbol_) {
        const QString symbol = SymbolIcons::has(icon.symbolName) ? icon.symbolName : QStringLiteral("tray.attention");
        trayIcon_->setIcon(SymbolIcons::icon(symbol));
        iconSymbol_ = symbol;
    }
    statusTooltip_ = icon.tooltip;
    applyTooltip();
}

void MenuBarManager::setStoreProblem(const QString& text)
{
    storeProblem_ = text;
    applyTooltip();
}

void MenuBarManager::applyTooltip()
{
    QString tooltip = storeProblem_.isEmpty() ? statusTooltip_ : statusTooltip_ + QLatin1Char('\n') + storeProblem_;
    // A tooltip that looks like markup is read as markup (by Qt's own tooltips and by panels): a
    // server's "<img ...>" in a UPS name or status word stays text with look-alike brackets.
    tooltip.replace(QLatin1Char('<'), QChar(0x2039)).replace(QLatin1Char('>'), QChar(0x203A));
    if (trayIcon_ && trayIcon_->toolTip() != tooltip) {
        trayIcon_->setToolTip(tooltip);
    }
}

void MenuBarManager::showStatus(const std::optional<UPSStatus>& status, bool connected)
{
    QMetaObject::invokeMethod(
        this,
        [this, status, connected] {
            currentStatus_ = status;
            connected_ = connected;
            updateIcon();
        },
        Qt::QueuedConnection);
}

void MenuBarManager::updateIcon()
{
    if (trayIcon_ && hasServerList_) {
        applyIcon(TrayMenu::icon(currentStatus_, connected_, state_));
    }
}

void MenuBarManager::updateServerList(const QHash<QUuid, UPSStatus>& statuses, const QList<NUTServer*>& servers,
                                      const std::optional<QUuid>& preferredServerId,
                                      const QHash<QUuid, Freshness>& freshness)
{
    // The records are read now: by the time the posted work runs, one may be gone.
    TrayMenu::State state{{}, statuses, freshness, preferredServerId};
    for (const NUTServer* server : servers) {
        state.servers.append({server->id(), server->name(), !server->isUPower()});
    }
    QMetaObject::invokeMethod(
        this,
        [this, state = std::move(state)] {
            state_ = state;
            state_.security = security_;
            hasServerList_ = true;
            if (addServer_ && addServer_->isVisible() != state_.servers.isEmpty()) {
                addServer_->setVisible(state_.servers.isEmpty());
                updateLeadSeparator();
            }
            refreshMenu();
            updateIcon();
        },
        Qt::QueuedConnection);
}

void MenuBarManager::updateSecurity(const QHash<QUuid, ConnectionSecurity>& security)
{
    // Read with the next server list, which follows at once.
    security_ = security;
}

QAction* MenuBarManager::makeAction(const TrayMenu::Item& item, QMenu* owner)
{
    auto* action = new QAction(item.title, owner);
    if (item.separator) {
        action->setSeparator(true);
        return action;
    }
    action->setProperty(tagProperty, item.tag);
    action->setData(item.data);
    if (item.warning) {
        action->setProperty(warningProperty, true);
        action->setIcon(SymbolIcons::tinted(QStringLiteral("exclamationmark.triangle.fill"), QColor(0xd7, 0x1f, 0x1f)));
    }
    if (item.submenu) {
        auto* submenu = new QMenu(item.title, owner);
        submenu->setStyle(menuStyle_.get());
        fillMenu(submenu, *item.submenu, 0);
        action->setMenu(submenu);
    }
    if (item.action == TrayMenu::ItemAction::SetPreferredServer) {
        connect(action, &QAction::triggered, this, [this, action] { setPreferredServer(action->data()); });
    }
    if (item.action == TrayMenu::ItemAction::OpenStatus) {
        connect(action, &QAction::triggered, this, &MenuBarManager::openStatus);
    }
    if (item.action == TrayMenu::ItemAction::OpenControls) {
        connect(action, &QAction::triggered, this, [this, action] {
            showWindow(QStringLiteral("controls:") + action->data().toUuid().toString(QUuid::WithoutBraces).toUpper());
        });
    }
    action->setEnabled(item.enabled);
    return action;
}

void MenuBarManager::fillMenu(QMenu* menu, const QList<TrayMenu::Item>& items, qsizetype at)
{
    const QList<QAction*> existing = menu->actions();
    QAction* before = at < existing.size() ? existing[at] : nullptr;
    for (const TrayMenu::Item& item : items) {
        menu->insertAction(before, makeAction(item, menu));
    }
}

void MenuBarManager::refreshMenu()
{
    if (!trayIcon_ || !menu_) {
        return;
    }
    QAction* firstRow = actionWithTag(menu_.get(), TrayMenu::statusRowTag);
    if (!firstRow) {
        return;
    }
    // Most ticks change nothing that the menu shows: then the menu is left alone, so panels are not
    // told to fetch it again every few seconds.
    const QList<TrayMenu::Item> rows = TrayMenu::statusRows(state_);
    const QList<TrayMenu::Item> serverItems = TrayMenu::serversSubmenu(state_);
    if (TrayMenu::sameItems(rows, shownRows_) && TrayMenu::sameItems(serverItems, shownServerItems_)) {
        return;
    }
    shownRows_ = rows;
    shownServerItems_ = serverItems;
    // The status rows: from the first tagged row up to the next separator.
    QList<QAction*> actions = menu_->actions();
    const qsizetype start = actions.indexOf(firstRow);
    for (qsizetype i = start; i < actions.size() && !actions[i]->isSeparator(); ++i) {
        menu_->removeAction(actions[i]);
        delete actions[i];
    }
    fillMenu(menu_.get(), rows, start);

    QAction* serversItem = actionWithTag(menu_.get(), TrayMenu::serversItemTag);
    QMenu* servers = serversItem ? serversItem->menu() : nullptr;
    if (!servers) {
        return;
    }
    for (QAction* action : servers->actions()) {
        servers->removeAction(action);
        delete action->menu();
        delete action;
    }
    fillMenu(servers, serverItems, 0);
}

void MenuBarManager::refreshStatus()
{
    if (coordinator_) {
        detach(coordinator_->refresh(), QStringLiteral("Refreshing status"));
    }
}

void MenuBarManager::setPreferredServer(const QVariant& serverId)
{
    const QUuid id = serverId.toUuid();
    if (!id.isNull() && coordinator_) {
        coordinator_->setPreferredServer(id);
    }
}

void MenuBarManager::openStatus()
{
    showWindow(QStringLiteral("status"));
}

void MenuBarManager::openHistory()
{
    showWindow(QStringLiteral("history"));
}

void MenuBarManager::openSettings()
{
    showWindow(QStringLiteral("settings"));
}

void MenuBarManager::openManageServers()
{
    logLine(QStringLiteral("Open manage servers requested"));
    showWindow(QStringLiteral("servers"));
}

void MenuBarManager::openManageRules()
{
    logLine(QStringLiteral("Open manage rules requested"));
    showWindow(QStringLiteral("rules"));
}

void MenuBarManager::openAbout()
{
    logLine(QStringLiteral("Open about requested"));
    if (commands_.showAbout) {
        commands_.showAbout();
    }
}

void MenuBarManager::openWebsite()
{
    logLine(QStringLiteral("Opening Orvik website"));
    if (commands_.website.isValid() && !commands_.website.isRelative()) {
        QDesktopServices::openUrl(commands_.website);
    }
}

void MenuBarManager::checkForUpdates()
{
    if (commands_.checkForUpdates) {
        commands_.checkForUpdates();
    }
}

void MenuBarManager::quitApp()
{
    logLine(QStringLiteral("Quit requested"));
    if (commands_.quit) {
        commands_.quit();
    }
}

void MenuBarManager::showWindow(const QString& identifier)
{
    if (!raiseOpenWindow(identifier)) {
        Q_EMIT commands_.windowRequests.openWindow(identifier);
    }
}
