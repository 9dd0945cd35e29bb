/*
 * Opens, tracks and closes the application's windows, and ties them to the monitor and the tray
 * from launch until quit. A window is asked for by a text identifier: handleOpenWindow() clears
 * out closed windows, raises a matching open one or settles on a spec, and openWindow() frames
 * what contentFactory_ builds and adds it to windows_. The tray and the settings page send their
 * requests through windowRequests_. applicationDidFinishLaunching() has to run first, since it
 * creates coordinator_ and menuBarManager_. Quitting stops monitoring before the last messages go
 * out, and the destructor takes down windows, coordinator and tray in that order.
 */
#include "app/AppDelegate.h"

#include "app/AppServices.h"
#include "app/MenuBarManager.h"
#include "core/BuildInfo.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "monitor/MonitoringCoordinator.h"
#include "services/DebugLogManager.h"
#include "services/LocalNutDiagnosis.h"
#include "services/NutSetupRequest.h"
#include "services/RestartSupport.h"
#include "services/ServerTls.h"
#include "services/UsbUpsDetection.h"
#include "ui/HistoryWindow.h"
#include "ui/PlaceholderView.h"
#include "ui/RulesWindow.h"
#include "ui/ServersWindow.h"
#include "ui/SettingsView.h"
#include "ui/StatusWindow.h"
#include "ui/SymbolIcons.h"
#include "ui/UpsControlsWindow.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AppDelegate)
};
} // namespace

// The content factory only captures `this` here; it runs later, from openWindow(), so it may use
// members that are initialised after it, such as debugLog_ and launchAtLogin_. It gets the
// coordinator as a pointer that can be null: the status, rules and servers branches then fall
// through to the placeholder at the end.
AppDelegate::AppDelegate(ModelContext& context, AppServices& services, Options options, QObject* parent)
    : QObject(parent), context_(context), services_(services), options_(std::move(options)),
      contentFactory_([this](const WindowSpec& spec, MonitoringCoordinator* coordinator) -> QWidget* {
          if (spec.identifier == QLatin1String("status") && coordinator) {
              auto* status = new StatusWindow(context_, *coordinator, *coordinator, services_.recorder.get());
              status->showPendingShutdowns(services_.shutdownManager, services_.clock);
              // The server travels inside the identifier, which handleOpenWindow() takes apart
              // again, so the prefix here must match the one tested there.
              connect(status, &StatusWindow::historyRequested, this, [this](const QUuid& serverId) {
                  handleOpenWindow(QStringLiteral("history:") + Record::uuidText(serverId));
              });
              connect(status, &StatusWindow::controlsRequested, this, [this](const QUuid& serverId) {
                  handleOpenWindow(QStringLiteral("controls:") + Record::uuidText(serverId));
              });
              connect(status, &StatusWindow::serversRequested, this, &AppDelegate::handleOpenWindow);
              connect(status, &StatusWindow::batteryReplaced, this, [this](const QUuid& serverId) {
                  // Looked up by id when the signal comes, not captured when the window is built:
                  // the server may have been removed in between, and then nothing is recorded.
                  NUTServer* server = context_.server(serverId);
                  if (server && services_.batteryWatch) {
                      services_.batteryWatch->recordReplacement(*server);
                  }
              });
              return status;
          }
          if (spec.identifier.startsWith(QLatin1String("controls:"))) {
              // "controls:" is nine characters, so "controls:{id}" leaves "{id}".
              NUTServer* server = serverWithId(spec.identifier.mid(9));
              // Null when the server is gone, when there is no coordinator, or when the
              // coordinator gives no connection; each of these ends in the placeholder below.
              std::unique_ptr<UpsControlsConnection> connection =
                  server && coordinator ? coordinator->controlsConnection(server->id()) : nullptr;
              if (connection) {
                  // The edit command keeps the id, not the pointer, and editServer() looks the
                  // server up again when it is used.
                  return new UpsControlsWindow(*server, std::move(connection),
                                               {[this, id = server->id()] { editServer(id); }, {}});
              }
              return new PlaceholderView(spec.title);
          }
          if (spec.identifier == QLatin1String("history")) {
              // Without a recorder there is nothing to read, so the window shows why history is
              // off. This check also guards openingHistoryChoice(), which dereferences the
              // recorder.
              if (!services_.recorder) {
                  return emptyStatePanel(QStringLiteral("exclamationmark.triangle"), Text::tr("History Is Off"),
                                         services_.historyProblem);
              }
              auto* history = new HistoryWindow(context_, *services_.recorder, services_.clock);
              // Applied before choiceChanged is connected, so that a signal sent while the opening
              // choice is set is not stored as a choice the user made.
              history->apply(openingHistoryChoice());
              connect(history, &HistoryWindow::choiceChanged, this, &AppDelegate::rememberHistoryChoice);
              return history;
          }
          if (spec.identifier == QLatin1String("rules") && coordinator) {
              return new RulesWindow(context_, *coordinator, services_.clock);
          }
          if (spec.identifier == QLatin1String("servers") && coordinator) {
              auto* servers =
                  new ServersWindow(context_, *coordinator, *coordinator, services_.keychain, services_.clock);
              connect(servers, &ServersWindow::controlsRequested, this, [this](const QUuid& serverId) {
                  handleOpenWindow(QStringLiteral("controls:") + Record::uuidText(serverId));
              });
              // The root helper, through pkexec and its own polkit action.
              const QString pkexec = QStringLiteral("/usr/bin/pkexec");
              const QString helper = QStringLiteral(ORVIK_NUT_SETUP_PATH);
              // These callbacks outlive this call, so they hold their own copies of the two paths;
              // a reference to the locals would dangle once the window is returned.
              servers->setNutSetup({[] { return UsbUpsDetection::detect(); },
                                    [pkexec, helper](QByteArray plan, std::function<void(const QString&)> progress) {
                                        return NutSetupRequest::run(pkexec, helper, std::move(plan),
                                                                    std::move(progress));
                                    },
                                    &LocalNutDiagnosis::describe, &RestartSupport::describe,
                                    [] { return NutSetupRequest::hasSetUpToUndo(); },
                                    [pkexec, helper] { return NutSetupRequest::undo(pkexec, helper); },
                                    [pkexec, helper](QString upsName) {
                                        return NutSetupRequest::repair(pkexec, helper, std::move(upsName));
                                    }});
              return servers;
          }
          if (spec.identifier == QLatin1String("settings")) {
              return makeSettingsView();
          }
          return new PlaceholderView(spec.title);
      }),
      debugLog_(std::make_unique<DebugLogManager>(context_, services_.keychain, services_.http, services_.clock,
                                                  BuildInfo::reportEndpoint())),
      launchAtLogin_(QStringLiteral(ORVIK_APP_ID),
                     options_.program.isEmpty() ? QCoreApplication::applicationFilePath() : options_.program),
      windowPlaces_(options_.windowPlacesFile)
{
    // The manager gets a bare pointer to a member of this object; the destructor takes it back.
    services_.shutdownManager.setTestDialog(&shutdownTestPrompt_);
}

// Gathers what openingChoice() decides from: the choice stored by rememberHistoryChoice(), if
// there is one, and the latest event that belongs to a server. Needs services_.recorder to be set.
HistoryChoice AppDelegate::openingHistoryChoice() const
{
    std::optional<HistoryChoice> remembered;
    // The time doubles as the mark that a choice was stored at all: a missing or unreadable one
    // gives an invalid QDateTime, and `remembered` stays empty.
    if (const QDateTime chosenAt = windowPlaces_.value(QStringLiteral("history/chosenAt")).toDateTime();
        chosenAt.isValid()) {
        // A missing or non-numeric value reads as 0. Whatever the number, it is used only if
        // historyRanges() lists it; otherwise the range becomes a day, so an old or edited
        // settings file cannot bring in an unknown range.
        const int range = windowPlaces_.value(QStringLiteral("history/range")).toInt();
        remembered = HistoryChoice{
            QUuid::fromString(windowPlaces_.value(QStringLiteral("history/server")).toString()),
            historyRanges().contains(HistoryRange(range)) ? HistoryRange(range) : HistoryRange::day, chosenAt};
    }
    // The newest event of a server; Orvik's own (start, stop) say nothing about a UPS.
    std::optional<HistoryEvent> latest;
    const QDateTime now = services_.clock.now();
    try {
        // Stops at the first event with a server id. If none has one, or the store throws,
        // `latest` stays empty and History still opens, on the remembered choice and the current
        // time alone.
        for (const HistoryEvent& event : services_.recorder->store().events({}, now.addDays(-400), now, 50)) {
            if (!event.serverId.isNull()) {
                latest = event;
                break;
            }
        }
    } catch (const HistoryError& error) {
        logLine(QStringLiteral("Could not read the latest event for History: ") + error.localizedDescription());
    }
    return openingChoice(latest, now, remembered);
}

// Writes the same three keys that openingHistoryChoice() reads; a key renamed in one place must be
// renamed in the other.
void AppDelegate::rememberHistoryChoice(const HistoryChoice& choice)
{
    windowPlaces_.setValue(QStringLiteral("history/server"), Record::uuidText(choice.serverId));
    windowPlaces_.setValue(QStringLiteral("history/range"), int(choice.range));
    windowPlaces_.setValue(QStringLiteral("history/chosenAt"), choice.chosenAt);
}

// Hands the settings page its services and a set of commands, so that the page itself needs to
// know neither this class nor the coordinator.
QWidget* AppDelegate::makeSettingsView()
{
    return new SettingsView(
        {context_, services_.push, services_.heartbeat, services_.shutdownManager, *debugLog_, launchAtLogin_,
         services_.clock,
         [this](bool showDockIcon) {
             setActivationPolicy(showDockIcon ? ActivationPolicy::Regular : ActivationPolicy::Accessory);
         },
         [this](int seconds) {
             // Checked at each call, as the page can be asked for when no coordinator exists; the
             // new interval is then simply not passed on.
             if (coordinator_) {
                 coordinator_->applyRefreshInterval(seconds);
             }
         },
         [this](const QString& identifier) { Q_EMIT windowRequests_.openWindow(identifier); },
         [this] { confirmForgettingAllData(); }, &services_.keychain,
         [this](AlertChannel channel, AlertChannelSecret secret) -> QCoro::Task<AlertAnswer> {
             // Read once, so that the test alert's text and its sending carry the same time. The
             // channel and its secret come by value because the coroutine moves them on into a
             // send that may outlast the caller's arguments.
             const QDateTime now = services_.clock.now();
             co_return co_await services_.alertSender.send(std::move(channel), std::move(secret), testAlert(now), now);
         }});
}

AppDelegate::~AppDelegate()
{
    // Withdrawn first, since shutdownTestPrompt_ dies with this object while the manager belongs
    // to the services.
    services_.shutdownManager.setTestDialog(nullptr);
    for (const QPointer<QWidget>& window : std::as_const(windows_)) {
        // Windows go before the coordinator because their contents were built with references to
        // it. One that has already closed has left a null pointer here, and deleting null does
        // nothing.
        delete window.data();
    }
    // The monitor lets go of the tray before either goes.
    if (coordinator_) {
        coordinator_->setMenuBar(nullptr);
    }
    coordinator_.reset();
    menuBarManager_.reset();
}

void AppDelegate::applicationDidFinishLaunching()
{
    // The order counts: the window policy is settled before any window opens, and the coordinator
    // and tray exist before the store problem is shown in the tray or a window asks for the
    // coordinator.
    applyDockIconSetting();
    setupCoordinatorAndMenuBar();
    if (const auto& problem = context_.storeProblem()) {
        // Said where the user looks, not only in the log: nothing they change will be kept.
        menuBarManager_->setStoreProblem(problem->text);
        LocalNotification notification;
        notification.identifier = QStringLiteral("store_problem");
        notification.title = Text::tr("⚠️ Settings Are Not Saved");
        notification.body = problem->text;
        // Posting is a coroutine; launch goes on without waiting for it.
        detach(postStoreProblem(std::move(notification)), QStringLiteral("Store problem notification"));
    }
    // Queued, so that a request made inside a menu's or a window's own handler is served only
    // after that handler has returned.
    connect(&windowRequests_, &WindowRequests::openWindow, this, &AppDelegate::handleOpenWindow, Qt::QueuedConnection);
    // This case wins over the missing tray: with no servers and no tray, only the Servers window
    // opens. An unset trayAvailable counts as a tray being there.
    if (context_.fetch<NUTServer>().isEmpty()) {
        // A first start: the one thing to do is to add a server, so that is what opens.
        logLine(QStringLiteral("No server is set up yet: opening the Servers window"));
        handleOpenWindow(QStringLiteral("servers"));
    } else if (options_.trayAvailable && !options_.trayAvailable()) {
        // A desktop without a tray host (plain GNOME, for one) would show nothing at all.
        logLine(QStringLiteral("No system tray is available (no StatusNotifierItem host): showing the status window"));
        handleOpenWindow(QStringLiteral("status"));
    }
    // The session's end stops monitoring as Quit does.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { applicationWillTerminate(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);
}

// Takes the notification by value, so that it lives in the coroutine's own frame until it is
// posted. A failure is only logged: the tray already shows the problem.
QCoro::Task<void> AppDelegate::postStoreProblem(LocalNotification notification)
{
    if (const std::optional<QString> error = co_await services_.notifications.post(std::move(notification))) {
        logLine(QStringLiteral("Could not show the notification about the configuration: ") + *error);
    }
}

// At launch no window is open yet, so this only sets activationPolicy_, which openWindow() then
// applies to each new window.
void AppDelegate::applyDockIconSetting()
{
    // The records are in memory once the store is open, so this read cannot fail (a store that
    // cannot be opened has already fallen back to one in memory).
    const AppSettings* record = context_.settingsRecord();
    // Without a record the default applies; the record is made by the settings window, not here.
    const bool showDockIcon = record ? record->showDockIcon() : AppSettings().showDockIcon();
    if (showDockIcon) {
        setActivationPolicy(ActivationPolicy::Regular);
        logLine(QStringLiteral("Windows are shown in the task bar"));
    } else {
        setActivationPolicy(ActivationPolicy::Accessory);
        logLine(QStringLiteral("Windows are kept out of the task bar (tray only)"));
    }
}

void AppDelegate::setupCoordinatorAndMenuBar()
{
    // The tray is set up from the coordinator, so the coordinator comes first; it is told of the
    // tray only in the last step, once the tray is fully set up. Each then knows the other by a
    // plain pointer, which is why the destructor unlinks them.
    coordinator_ = services_.startMonitor(context_);
    debugLog_->setHistory(services_.history.get(), services_.historyProblem);
    menuBarManager_ = std::make_unique<MenuBarManager>(MenuBarManager::Commands{
        windowRequests_, [this] { showAbout(); }, {}, [this] { terminate(); }, options_.website});
    menuBarManager_->setup(coordinator_.get());
    menuBarManager_->watchShutdowns(services_.shutdownManager, services_.clock);
    coordinator_->setMenuBar(menuBarManager_.get());
}

// Runs more than once on the way out: Quit calls it from terminate() and again through
// aboutToQuit, and forgetting all data has stopped the monitor once before that. stopMonitoring()
// therefore has to bear being repeated.
void AppDelegate::applicationWillTerminate()
{
    if (coordinator_) {
        coordinator_->stopMonitoring();
    }
}

// Returns at once; the application leaves later, when quitAfterLastWords() has finished.
void AppDelegate::terminate()
{
    applicationWillTerminate();
    detach(quitAfterLastWords(), QStringLiteral("Quitting"));
}

QCoro::Task<void> AppDelegate::quitAfterLastWords()
{
    // The alert channels hear that Orvik stops (a few seconds at most), and one more turn of the
    // loop lets the clients' LOGOUT go out before we leave.
    co_await services_.sayStopping();
    // Bound to qApp and capturing nothing, so the timer does not depend on this object still being
    // alive.
    QTimer::singleShot(100, qApp, [] { QCoreApplication::quit(); });
}

// Returns a list of its own, without the windows that have been deleted since they opened, so a
// caller can change windows while going through it.
QList<QWidget*> AppDelegate::windows() const
{
    QList<QWidget*> open;
    for (const QPointer<QWidget>& window : windows_) {
        if (window) {
            open << window.data();
        }
    }
    return open;
}

void AppDelegate::editServer(const QUuid& serverId)
{
    // Opens or raises the window first, so that the search below finds it. What windows_ holds is
    // the frame, hence findChild() for the page inside it. If the server no longer exists, the
    // window opens without an editor.
    handleOpenWindow(QStringLiteral("servers"));
    NUTServer* server = serverWithId(Record::uuidText(serverId));
    for (const QPointer<QWidget>& window : std::as_const(windows_)) {
        if (auto* servers = window ? window->findChild<ServersWindow*>() : nullptr; servers && server) {
            servers->openEditor(server);
        }
    }
}

// Null when no server has the id. Text that is not a UUID parses to the null id, so it finds
// nothing unless a server has that id itself.
NUTServer* AppDelegate::serverWithId(const QString& id) const
{
    const QUuid wanted = QUuid::fromString(id);
    const QList<NUTServer*> servers =
        context_.fetch<NUTServer>([&wanted](const NUTServer& server) { return server.id() == wanted; });
    return servers.isEmpty() ? nullptr : servers.first();
}

void AppDelegate::handleOpenWindow(const QString& identifier)
{
    // Closed windows are let go of.
    for (qsizetype i = windows_.size() - 1; i >= 0; --i) {
        // Walked from the end because removeAt() shifts what follows: of windows 0, 1 and 2,
        // removing 1 moves 2 into its place, and a loop counting up would step over it. A
        // minimised window still counts as visible in Qt, so it is kept.
        if (!windows_[i] || !windows_[i]->isVisible()) {
            if (windows_[i]) {
                windows_[i]->deleteLater();
            }
            windows_.removeAt(i);
        }
    }
    // "history:<id>": the History window, showing that server.
    if (identifier.startsWith(QLatin1String("history:"))) {
        // Calls itself with the plain name, so the window is either raised or built and is in
        // windows_ for the loop below. When history is off, the frame holds only a panel,
        // findChild() gives null and nothing is selected.
        handleOpenWindow(QStringLiteral("history"));
        const QUuid serverId = QUuid::fromString(identifier.mid(8));
        for (const QPointer<QWidget>& window : std::as_const(windows_)) {
            if (auto* history = window ? window->findChild<HistoryWindow*>() : nullptr) {
                history->selectServer(serverId);
            }
        }
        return;
    }
    // "servers:add": the Servers window with the editor of a new server.
    if (identifier == QLatin1String("servers:add")) {
        handleOpenWindow(QStringLiteral("servers"));
        for (const QPointer<QWidget>& window : std::as_const(windows_)) {
            if (auto* servers = window ? window->findChild<ServersWindow*>() : nullptr) {
                servers->openEditor(nullptr);
            }
        }
        return;
    }
    // Asked after the clearing above, so that a closed window does not stand in for an open one,
    // and before the controls branch, whose windows bear the whole identifier with the server's id
    // as their name.
    if (raiseOpenWindow(identifier)) {
        return;
    }
    // "controls:<id>": the controls of one server's UPS, a window per server.
    if (identifier.startsWith(QLatin1String("controls:"))) {
        // The title is made from the server's name, so an id without a server opens nothing.
        if (const NUTServer* server = serverWithId(identifier.mid(9))) {
            openWindow({identifier, Text::tr("UPS Controls: ") + server->name(), {640, 700}, true, false});
        }
        return;
    }
    const std::optional<WindowSpec> spec = windowSpec(identifier);
    // An unknown identifier is ignored, and so is a window that needs the coordinator before there
    // is one.
    if (!spec || (spec->needsCoordinator && !coordinator_)) {
        return;
    }
    openWindow(*spec);
}

// Does not look for a window already open under this identifier; handleOpenWindow() has done that.
// The frame has no parent: it is freed by its own closing or by the destructor.
void AppDelegate::openWindow(const WindowSpec& spec)
{
    // A main window, so that the desktop and assistive technology see a window (a frame).
    auto* window = new QMainWindow;
    window->setObjectName(spec.identifier);
    window->setWindowTitle(spec.title);
    window->setWindowIcon(SymbolIcons::applicationIcon());
    const auto& problem = context_.storeProblem();
    window->setCentralWidget(withStoreProblemBanner(contentFactory_(spec, coordinator_.get()),
                                                    problem ? std::optional(problem->text) : std::nullopt,
                                                    problem ? problem->folder : QString()));
    // A closed window goes at once: hidden, it would go on following the monitor for nothing.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // boundedTo() takes the smaller of each side: content of 640 x 700 gives a minimum of 480 x
    // 360, while content of 400 x 300 keeps 400 x 300, so the minimum never exceeds the size asked
    // for.
    if (spec.resizable) {
        // Small screens still fit the window: its content scrolls.
        window->setMinimumSize(spec.contentSize.boundedTo({480, 360}));
    } else {
        window->setFixedSize(spec.contentSize);
    }
    // Set before show(): changing the flags of a visible window hides it.
    applyPolicyTo(window);
    windowPlaces_.place(window, spec.identifier, spec.contentSize);
    window->show();
    window->raise();
    window->activateWindow();
    windows_.append(window);
}

void AppDelegate::setActivationPolicy(ActivationPolicy policy)
{
    // Stored before the loop, as applyPolicyTo() reads it, and kept for windows opened later.
    activationPolicy_ = policy;
    for (QWidget* window : windows()) {
        // Read before the flags change, because changing them hides the window; read afterwards it
        // would be false, and every open window would vanish.
        const bool visible = window->isVisible();
        applyPolicyTo(window);
        // New window flags take effect when the window is shown again.
        window->setVisible(visible);
    }
}

void AppDelegate::applyPolicyTo(QWidget* window) const
{
    // A tool window stays out of the task bar: the nearest thing to an application without a dock icon.
    window->setWindowFlag(Qt::Tool, activationPolicy_ == ActivationPolicy::Accessory);
}

void AppDelegate::showAbout()
{
    // A call while the box is open only brings it to the front. It is shown without blocking, so
    // monitoring goes on behind it.
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(QMessageBox::NoIcon, Text::tr("About Orvik"),
                                    QStringLiteral("<b>Orvik</b> %1").arg(QCoreApplication::applicationVersion()),
                                    QMessageBox::Ok);
        aboutBox_->setObjectName(QStringLiteral("aboutDialog"));
        aboutBox_->setInformativeText(
            Text::tr("Watches your UPS through NUT servers and shuts this computer down cleanly when the "
                     "power fails."));
        aboutBox_->setIconPixmap(SymbolIcons::applicationIcon().pixmap(64, 64));
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

// Only asks; nothing is deleted until the destructive button is clicked, which leads to
// forgetAllData().
void AppDelegate::confirmForgettingAllData()
{
    if (forgetBox_) {
        forgetBox_->raise();
        forgetBox_->activateWindow();
        return;
    }
    const QString folder = QDir::toNativeSeparators(options_.dataFolder);
    const int servers = int(context_.fetch<NUTServer>().size());
    forgetBox_ =
        new QMessageBox(QMessageBox::Warning, Text::tr("Forget All Orvik Data"),
                        Text::tr("Forget everything Orvik keeps on this computer, and quit?"), QMessageBox::Cancel);
    forgetBox_->setObjectName(QStringLiteral("forgetDataDialog"));
    // The three values go in with one arg() call, which replaces all places in one pass: a folder
    // name that itself contains "%2" is left as it is. One server has its own text; 0 or 5 become
    // "0 servers" or "5 servers".
    forgetBox_->setInformativeText(
        Text::tr("These go, and cannot be brought back:\n"
                 "• your settings, servers and rules, and the history of your UPSes, in %1\n"
                 "• the passwords of your servers in the keyring (%2)\n"
                 "• the entry that starts Orvik when you log in, %3\n\n"
                 "Orvik itself stays installed: it starts afresh next time.")
            .arg(folder.isEmpty() ? Text::tr("Orvik's data folder") : folder,
                 servers == 1 ? Text::tr("1 server") : Text::tr("%n servers", nullptr, int(servers)),
                 QDir::toNativeSeparators(launchAtLogin_.entryPath())));
    QPushButton* forget = forgetBox_->addButton(Text::tr("Forget and Quit"), QMessageBox::DestructiveRole);
    forget->setObjectName(QStringLiteral("forgetAndQuitButton"));
    // Enter pressed without thinking cancels instead of deleting.
    forgetBox_->setDefaultButton(QMessageBox::Cancel);
    forgetBox_->setAttribute(Qt::WA_DeleteOnClose);
    connect(forgetBox_, &QMessageBox::buttonClicked, this, [this, forget](QAbstractButton* clicked) {
        // Cancel sends buttonClicked too, so the button has to be compared.
        if (clicked == forget) {
            forgetAllData();
        }
    });
    forgetBox_->show();
    forgetBox_->raise();
    forgetBox_->activateWindow();
}

// Each step runs even if an earlier one failed, and the failures are collected, logged and
// returned. The data folder is not removed here: forgetOnExit_ only marks it to go, and the
// application then quits as usual.
QStringList AppDelegate::forgetAllData()
{
    logLine(QStringLiteral("Forgetting all Orvik data"));
    QStringList problems;
    // Nothing may write again while the data goes: monitoring stops first.
    if (coordinator_) {
        coordinator_->stopMonitoring();
    }
    // The keyring is asked by account name, and the names come from the server records, so they
    // are gathered while the records are still there.
    QStringList accounts;
    for (const NUTServer* server : context_.fetch<NUTServer>()) {
        accounts << server->keyringAccount();
    }
    try {
        const int deleted = services_.keychain.deleteEveryCredential(accounts);
        logLine(QStringLiteral("Deleted %1 keyring items").arg(deleted));
    } catch (const KeychainError& error) {
        problems << Text::tr("keyring: ") + error.localizedDescription();
    }
    if (!launchAtLogin_.update(false)) {
        problems << Text::tr("autostart entry: ") + launchAtLogin_.entryPath();
    }
    for (const QString& problem : std::as_const(problems)) {
        logLine(QStringLiteral("ERROR: Could not forget the ") + problem);
    }
    // Set even when there were problems: a keyring that refuses does not keep the rest of the
    // data. It must be set before terminate() starts the way out.
    forgetOnExit_ = true;
    terminate();
    return problems;
}

bool AppDelegate::removeDataFolder(const QString& folder)
{
    // An empty path would make QDir mean the current directory, hence the separate test below. The
    // name test looks at the last part only: "/home/user/data/Orvik" passes, "/home/user/data" is
    // refused.
    QDir data(folder);
    // Only Orvik's own folder is ever removed whole, never whatever a path happens to name.
    if (folder.isEmpty() || data.dirName() != QLatin1String("Orvik")) {
        logLine(QStringLiteral("ERROR: Not removing %1: not Orvik's data folder").arg(folder));
        return false;
    }
    // A folder that is not there counts as forgotten. removeRecursively() goes on past what it
    // cannot delete and then returns false, so after a failure part of the folder may already be
    // gone.
    if (!data.exists() || data.removeRecursively()) {
        logLine(QStringLiteral("Forgot the data folder ") + folder);
        return true;
    }
    logLine(QStringLiteral("ERROR: Could not remove all of ") + folder);
    return false;
}
