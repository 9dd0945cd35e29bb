#pragma once

#include "app/WindowPlaces.h"
#include "app/WindowTable.h"
#include "core/NotificationService.h"
#include "platform/LaunchAtLogin.h"
#include "ui/HistoryChoice.h"
#include "ui/ShutdownTestPrompt.h"

#include <functional>
#include <memory>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

class DebugLogManager;
class NUTServer;
class MenuBarManager;
class ModelContext;
class MonitoringCoordinator;
class QMessageBox;
class QWidget;
struct AppServices;

// The tray application: starts everything in order, opens its windows on request, and stops the
// monitor when it ends. It holds no monitoring logic of its own.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Whether the application shows up in the task bar. "Accessory" is the tray-only application:
    // its windows are kept out of the task bar.
    enum class ActivationPolicy { Regular, Accessory };

    // Builds the content of a window of the table; the coordinator is there for the windows that
    // need it.
    using ContentFactory = std::function<QWidget*(const WindowSpec& spec, MonitoringCoordinator* coordinator)>;

    struct Options
    {
        QUrl website;
        // Whether a panel shows tray icons; without one the status window opens at start.
        std::function<bool()> trayAvailable;
        // Where the windows' sizes and places are kept; empty: not kept.
        QString windowPlacesFile = {};
        // Orvik's own data folder (store, history, window places), for "Forget All Orvik Data...".
        QString dataFolder = {};
        // What a login item starts; empty: this program.
        QString program = {};
    };

    AppDelegate(ModelContext& context, AppServices& services, Options options, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The settings window's view, with the services it needs.
    QWidget* makeSettingsView();
    // What History opens on: the latest event's server and period, or the user's last choice.
    HistoryChoice openingHistoryChoice() const;
    void rememberHistoryChoice(const HistoryChoice& choice);

    void applicationDidFinishLaunching();
    // Asks the monitor to stop; the clients say LOGOUT as they go. Safe to call more than once.
    void applicationWillTerminate();
    // Quit: stop monitoring, then leave the event loop once the goodbyes are on their way.
    void terminate();

    void handleOpenWindow(const QString& identifier);

    // "Forget All Orvik Data...": asks first, naming everything that goes; then forgets.
    void confirmForgettingAllData();
    // Deletes the keyring items and the autostart entry now, and quits; the data folder goes when
    // the application has closed its windows and monitor (removeDataFolder). Returns what could
    // not be deleted.
    QStringList forgetAllData();
    bool forgetsDataOnExit() const { return forgetOnExit_; }
    LaunchAtLogin& launchAtLogin() { return launchAtLogin_; }
    // Removes the data folder; the application calls it once its windows and monitor are gone.
    static bool removeDataFolder(const QString& folder);

    ActivationPolicy activationPolicy() const { return activationPolicy_; }
    void setActivationPolicy(ActivationPolicy policy);

    WindowRequests& windowRequests() { return windowRequests_; }
    MenuBarManager* menuBarManager() const { return menuBarManager_.get(); }
    MonitoringCoordinator* coordinator() const { return coordinator_.get(); }
    // The windows this delegate opened and that were still open at the last request.
    QList<QWidget*> windows() const;

    void showAbout();

private:
    QCoro::Task<void> quitAfterLastWords();
    void applyDockIconSetting();
    QCoro::Task<void> postStoreProblem(LocalNotification notification);
    void setupCoordinatorAndMenuBar();
    void openWindow(const WindowSpec& spec);
    NUTServer* serverWithId(const QString& id) const;
    // The Servers window, with the editor of one server open ("Add Credentials..." of its controls).
    void editServer(const QUuid& serverId);
    void applyPolicyTo(QWidget* window) const;

    ModelContext& context_;
    AppServices& services_;
    Options options_;
    WindowRequests windowRequests_;
    std::unique_ptr<MonitoringCoordinator> coordinator_;
    std::unique_ptr<MenuBarManager> menuBarManager_;
    QList<QPointer<QWidget>> windows_;
    ContentFactory contentFactory_;
    std::unique_ptr<DebugLogManager> debugLog_;
    LaunchAtLogin launchAtLogin_;
    ShutdownTestPrompt shutdownTestPrompt_;
    ActivationPolicy activationPolicy_ = ActivationPolicy::Accessory;
    QPointer<QMessageBox> aboutBox_;
    QPointer<QMessageBox> forgetBox_;
    bool forgetOnExit_ = false;
    WindowPlaces windowPlaces_;
};
