#pragma once

#include "app/TrayMenu.h"
#include "monitor/MenuBarDisplay.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <QObject>
#include <QPointer>
#include <QUrl>

class Clock;
class MonitoringCoordinator;
class QTimer;
class ShutdownManager;
class MultiLineMenuStyle;
class QAction;
class QMenu;
class QSystemTrayIcon;
class WindowRequests;

// The tray icon and its menu. The monitor feeds it through MenuBarDisplay; TrayMenu works out
// every text, and this class only puts them on a QSystemTrayIcon and its QMenu.
class MenuBarManager : public QObject, public MenuBarDisplay
{
    Q_OBJECT
public:
    struct Commands
    {
        WindowRequests& windowRequests;
        std::function<void()> showAbout;
        std::function<void()> checkForUpdates; // may be empty: the item is left out then
        std::function<void()> quit;
        QUrl website; // may be empty: the item is left out
    };

    explicit MenuBarManager(Commands commands, QObject* parent = nullptr);
    ~MenuBarManager() override;

    // Creates the tray icon and its menu; the coordinator is the target of refresh and of the
    // menu-bar server choice. The item is shown to the panel once the coordinator has read its
    // first status, or after `firstShowWait` when none comes that soon (no server, or none
    // answering): registering with the panel never holds up the monitor's first requests, and
    // the first icon the panel shows is already the UPS's.
    void setup(MonitoringCoordinator* coordinator);
    static constexpr std::chrono::milliseconds firstShowWait{250};
    bool isSetup() const { return isSetup_; }
    const std::optional<UPSStatus>& currentStatus() const { return currentStatus_; }

    // MenuBarDisplay. Both only post their work: it runs on the next turn of the event loop.
    void showStatus(const std::optional<UPSStatus>& status, bool connected) override;
    void updateServerList(const QHash<QUuid, UPSStatus>& statuses, const QList<NUTServer*>& servers,
                          const std::optional<QUuid>& preferredServerId,
                          const QHash<QUuid, Freshness>& freshness) override;
    void updateSecurity(const QHash<QUuid, ConnectionSecurity>& security) override;
    void refreshMenu();

    QSystemTrayIcon* trayIcon() const { return trayIcon_.get(); }
    QMenu* menu() const { return menu_.get(); }
    // The symbol the icon shows now.
    QString iconSymbolName() const { return iconSymbol_; }
    // A sentence the tooltip carries under the status for as long as the application runs (the
    // configuration that could not be opened).
    void setStoreProblem(const QString& text);

    // The menu's commands.
    void refreshStatus();
    void setPreferredServer(const QVariant& serverId);
    void openStatus();
    void openHistory();
    void openSettings();
    void openManageServers();
    void openManageRules();
    void openAbout();
    void openWebsite();
    void checkForUpdates();
    void quitApp();

    // Raises the open window of that identifier, or asks the application to open it.
    void showWindow(const QString& identifier);

    // While a delayed shutdown is pending, the menu's first item is "Cancel Shutdown (0:42)",
    // counting down; it cancels every pending shutdown.
    void watchShutdowns(ShutdownManager& shutdowns, Clock& clock);
    QAction* cancelShutdownItem() const { return cancelShutdown_; }
    // "Add Server...", the first item while no server exists.
    QAction* addServerItem() const { return addServer_; }

private:
    void showTrayIcon();
    void buildMenu();
    void updateCancelItem();
    void applyIcon(const TrayMenu::Icon& icon);
    void updateIcon();
    void updateLeadSeparator();
    void applyTooltip();
    void fillMenu(QMenu* menu, const QList<TrayMenu::Item>& items, qsizetype at);
    QAction* makeAction(const TrayMenu::Item& item, QMenu* owner);
    QAction* addCommand(const QString& title, void (MenuBarManager::*command)());

    Commands commands_;
    QPointer<MonitoringCoordinator> coordinator_;
    // Declared before the menus, which use it until they go.
    std::unique_ptr<MultiLineMenuStyle> menuStyle_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> trayIcon_;
    bool isSetup_ = false;
    std::optional<UPSStatus> currentStatus_;
    bool connected_ = false;
    bool hasServerList_ = false;
    TrayMenu::State state_;
    QHash<QUuid, ConnectionSecurity> security_;
    // What the menu shows now.
    QList<TrayMenu::Item> shownRows_;
    QList<TrayMenu::Item> shownServerItems_;
    QString iconSymbol_;
    QString statusTooltip_;
    QString storeProblem_;
    ShutdownManager* shutdowns_ = nullptr;
    Clock* clock_ = nullptr;
    QAction* addServer_ = nullptr;
    QAction* cancelShutdown_ = nullptr;
    QAction* cancelSeparator_ = nullptr;
    QTimer* countdown_ = nullptr;
};
