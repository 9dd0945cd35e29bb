#include "WindowRoutingTest.h"

#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "app/MenuBarManager.h"
#include "core/Log.h"
#include "DBusMock.h"
#include "model/AppSettings.h"
#include "model/ModelContainerManager.h"
#include "monitor/HistoryRecorder.h"
#include "monitor/MonitoringCoordinator.h"
#include "Screenshots.h"
#include "TestLanguage.h"
#include "ui/HistoryWindow.h"
#include "ui/ServersWindow.h"
#include "ui/UpsControlsWindow.h"
#include "WidgetLookup.h"

#include <memory>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWidget>

// Lets a test table hold a column of this type, which matchingRules fetches back. It specialises a
// Qt template, so it has to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(QList<WindowIdentity>)

namespace {

// Lines caught by the log sink, in order. It is shared by the tests, so init empties it before
// each one.
QStringList logged;

// The application with one disabled server, or on its first start with none.
struct Application
{
    // The tray answer is captured by value, since the delegate may ask long after the
    // constructor's argument is gone. With firstStart the store is left empty; otherwise it gets
    // one server that is disabled, so a server exists without being one to connect to.
    explicit Application(bool trayAvailable = true, bool firstStart = false)
        : store(dataHome.path()), services([] {}),
          delegate(store.mainContext(), services,
                   {QUrl(), [trayAvailable] { return trayAvailable; }, dataHome.filePath("Windows.ini"),
                    dataHome.filePath("Orvik")})
    {
        services.historyPath = dataHome.filePath("History.sqlite");
        if (!firstStart) {
            auto* spare = new NUTServer("Spare", "127.0.0.1", 1, "ups");
            spare->setIsEnabled(false);
            store.mainContext().insert(spare);
            store.mainContext().save();
        }
    }
    // The order of these members matters: the folder must exist before the store opens in it, and
    // the delegate takes references into the store and the services. Destruction runs backwards,
    // so the delegate goes first and the folder is removed last.
    QTemporaryDir dataHome;
    ModelContainerManager store;
    AppServices services;
    AppDelegate delegate;
};

// Returns null both when no window has the identifier and when two have it, so a check that the
// result is not null also proves there is no duplicate. The whole object name is compared, so
// "history" does not find "history:..." and the other way round.
QWidget* onlyWindow(const AppDelegate& delegate, const QString& identifier)
{
    QWidget* found = nullptr;
    for (QWidget* window : delegate.windows()) {
        if (window->objectName() == identifier) {
            if (found) {
                return nullptr; // two of a kind
            }
            found = window;
        }
    }
    return found;
}

} // namespace

void WindowRoutingTest::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the tests of this class, so without the mocks
    // none of them touches the user's real session.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void WindowRoutingTest::init()
{
    logged.clear();
    setLogSink([](const QString& line) { logged << line; });
}

void WindowRoutingTest::cleanup()
{
    // Qt Test calls this after a failed test too, so the sink never outlives the test that it was
    // set for.
    setLogSink({});
}

void WindowRoutingTest::startsInOrder_data()
{
    QTest::addColumn<int>("storedDockIcon"); // -1: no settings record
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("dockLine");

    // Windows are in the task bar unless the user took them out.
    QTest::newRow("no settings yet, tray")
        << -1 << true << int(AppDelegate::ActivationPolicy::Regular) << "Windows are shown in the task bar";
    QTest::newRow("task bar off, no tray") << 0 << false << int(AppDelegate::ActivationPolicy::Accessory)
                                           << "Windows are kept out of the task bar (tray only)";
    QTest::newRow("task bar on") << 1 << true << int(AppDelegate::ActivationPolicy::Regular)
                                 << "Windows are shown in the task bar";
}

void WindowRoutingTest::startsInOrder()
{
    QFETCH(int, storedDockIcon);
    QFETCH(bool, trayAvailable);
    QFETCH(int, policy);
    QFETCH(QString, dockLine);

    Application app(trayAvailable);
    ModelContext& context = app.store.mainContext();
    if (storedDockIcon >= 0) {
        context.currentSettings()->setShowDockIcon(storedDockIcon == 1);
        context.save();
    }
    logged.clear();
    app.delegate.applicationDidFinishLaunching();
    QCOMPARE(int(app.delegate.activationPolicy()), policy);
    // The settings record is the settings window's to make, not start-up's.
    QCOMPARE(context.fetch<AppSettings>().size(), storedDockIcon >= 0 ? 1 : 0);

    QStringList expected{dockLine, "No credentials found to migrate"};
    if (!trayAvailable) {
        expected << "No system tray is available (no StatusNotifierItem host): showing the status window";
    }
    QCOMPARE(logged.mid(0, expected.size()), expected);
    // The tray item follows, once the monitor has read a status (here it has no server).
    QTRY_VERIFY(logged.contains("✓ Tray icon ready"));
    QVERIFY(app.delegate.menuBarManager()->isSetup());
    QVERIFY(app.delegate.coordinator());
    // Without a tray the user still sees Orvik: its status window.
    QCOMPARE(app.delegate.windows().size(), trayAvailable ? 0 : 1);
    // Monitoring starts without being awaited.
    QTRY_VERIFY(app.delegate.coordinator()->isMonitoring());
    app.delegate.applicationWillTerminate();
    QVERIFY(!app.delegate.coordinator()->isMonitoring());
}

// With no server, the one thing to do is offered: the Servers window opens with "Add Server..."
// as its default button, the tray menu leads with "Add Server...", and the empty status window
// has the same way there.
void WindowRoutingTest::firstStartLeadsToAddingAServer()
{
    // A new Application each time, so the second pass is a first start as well. One window is
    // expected in both: without a tray, the Servers window stands in for the status window that
    // startsInOrder sees.
    for (const bool trayAvailable : {true, false}) {
        Application app(trayAvailable, true);
        app.delegate.applicationDidFinishLaunching();
        QCOMPARE(app.delegate.windows().size(), 1);
        QWidget* servers = onlyWindow(app.delegate, "servers");
        QVERIFY(servers);
        auto* add = servers->findChild<QPushButton*>("emptyAddServerButton");
        QVERIFY(add && add->isDefault());
        QCOMPARE(add->text(), "Add Server...");
        // Waits, unlike the checks before it, so the menu may be brought up to date after start-up
        // has returned.
        QTRY_VERIFY(app.delegate.menuBarManager()->addServerItem()->isVisible());
        QCOMPARE(app.delegate.menuBarManager()->trayIcon()->toolTip(), "No UPS set up");
        if (trayAvailable) {
            QVERIFY(saveScreenshot(servers, "first-start-servers-window"));
        }
        // Closed so that the Servers window looked for after the click below can only be one that
        // the status window's button opened.
        servers->close();

        app.delegate.handleOpenWindow("status");
        QWidget* status = onlyWindow(app.delegate, "status");
        QCOMPARE(child<QLabel>(status, "emptyTitle")->text(), "No UPS Set Up");
        child<QPushButton>(status, "emptyServersButton")->click();
        // "servers:add": the Servers window with the editor of a new server.
        QTRY_VERIFY(onlyWindow(app.delegate, "servers"));
        QVERIFY(onlyWindow(app.delegate, "servers")->findChild<ServersWindow*>()->editor());
        app.delegate.applicationWillTerminate();
    }
}

// "Forget All Orvik Data...": asked first, naming each thing; then the keyring items and the
// login entry go at once and Orvik quits, and its folder goes once the application is closed.
void WindowRoutingTest::forgettingAllDataLeavesNothing()
{
    Application app;
    NUTServer* spare = app.store.mainContext().fetch<NUTServer>().first();
    // Gives the keyring and the login entry something to lose; otherwise the checks after the
    // confirmation would pass without anything having been removed.
    spare->storeCredentials(QString("monitor"), QString("pw"), app.services.keychain);
    QVERIFY(app.delegate.launchAtLogin().update(true));
    app.delegate.applicationDidFinishLaunching();
    // Shows the folder is there to begin with, so that its absence at the end means something.
    QVERIFY(QDir(app.dataHome.filePath("Orvik")).exists());
    app.delegate.handleOpenWindow("settings");
    QWidget* settings = onlyWindow(app.delegate, "settings");
    child<QPushButton>(settings, "forgetDataButton")->click();
    QMessageBox* confirm = nullptr;
    // The question is not in the delegate's window list, so it is looked for among all top-level
    // widgets. Reaching this loop also shows that the click returned while the dialog was still
    // open; a dialog that blocked the click would hang the test here.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "forgetDataDialog" && widget->isVisible()) {
            confirm = qobject_cast<QMessageBox*>(widget);
        }
    }
    QVERIFY(confirm);
    QVERIFY2(confirm->informativeText().contains(app.dataHome.filePath("Orvik")) &&
                 confirm->informativeText().contains("(1 server)") &&
                 confirm->informativeText().contains(app.delegate.launchAtLogin().entryPath()),
             qPrintable(confirm->informativeText()));
    QVERIFY(saveScreenshot(confirm, "forget-all-orvik-data"));
    // Nothing goes until the user says so.
    QVERIFY(app.services.keychain.retrieveCredentials(spare->idText()));
    // The checks that follow do not wait: keyring item, login entry and monitoring must be gone or
    // stopped by the time the click returns.
    child<QPushButton>(confirm, "forgetAndQuitButton")->click();
    QVERIFY(!app.services.keychain.retrieveCredentials(spare->idText()));
    QVERIFY(!app.delegate.launchAtLogin().isRegistered());
    QVERIFY(app.delegate.forgetsDataOnExit());
    QVERIFY(!app.delegate.coordinator()->isMonitoring());
    // The folder: Orvik's own only.
    QVERIFY(!AppDelegate::removeDataFolder(app.dataHome.path()));
    // The test removes the folder itself, as the application is still alive here and has only
    // noted the wish in forgetsDataOnExit. The parent folder was refused just before, while both
    // still existed.
    QVERIFY(AppDelegate::removeDataFolder(app.dataHome.filePath("Orvik")));
    QVERIFY(!QDir(app.dataHome.filePath("Orvik")).exists());
}

void WindowRoutingTest::opensEachWindowOfTheTable_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("title");
    // The size wanted on a screen with enough room. Resizable windows may open smaller, as
    // opensEachWindowOfTheTable works out; the settings window has to keep its size.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("resizable");
    QTest::newRow("servers") << "servers"
                             << "Servers" << QSize(600, 400) << true;
    QTest::newRow("rules") << "rules"
                           << "Shutdown Rules" << QSize(700, 500) << true;
    QTest::newRow("status") << "status"
                            << "Orvik Status" << QSize(560, 560) << true;
    QTest::newRow("settings") << "settings"
                              << "Orvik Settings" << QSize(650, 750) << false;
    QTest::newRow("history") << "history"
                             << "Orvik History" << QSize(900, 760) << true;
}

void WindowRoutingTest::historyAndControlsOfOneServer()
{
    Application app;
    QList<QUuid> ids;
    for (const char* name : {"Office", "Rack"}) {
        auto* server = new NUTServer(name, "127.0.0.1", 1, "ups");
        app.store.mainContext().insert(server);
        ids << server->id();
    }
    app.store.mainContext().save();
    app.delegate.applicationDidFinishLaunching();
    QVERIFY(app.services.recorder);
    // An outage of Rack just happened: History opens on it, though Office comes first by name.
    UPSStatus onBattery;
    onBattery.setName("ups");
    onBattery.setUpsStatus("OB DISCHRG");
    onBattery.setBatteryCharge(71);
    onBattery.setLastUpdated(app.services.clock.now());
    app.services.recorder->record(ids[1], onBattery);
    app.services.recorder->addEvent(HistoryEvent::Kind::onBattery, ids[1]);
    QVERIFY(app.services.recorder->flush(true));
    app.delegate.handleOpenWindow("history");
    QWidget* latest = onlyWindow(app.delegate, "history");
    QVERIFY(latest);
    QCOMPARE(latest->findChild<HistoryWindow*>()->selectedServer(), ids[1]);
    QVERIFY(saveScreenshot(latest, "history-opened-on-the-latest-outage"));
    latest->close();
    for (const QUuid& id : {ids[1], ids[0]}) {
        app.delegate.handleOpenWindow("history:" + Record::uuidText(id));
        QWidget* window = onlyWindow(app.delegate, "history");
        QVERIFY(window); // one window, shown again on the asked server
        QCOMPARE(window->findChild<HistoryWindow*>()->selectedServer(), id);
    }
    // The controls: a window per server, raised when asked again.
    const QString rackControls = "controls:" + Record::uuidText(ids[1]);
    app.delegate.handleOpenWindow(rackControls);
    app.delegate.handleOpenWindow(rackControls);
    QWidget* controls = onlyWindow(app.delegate, rackControls);
    QVERIFY(controls);
    QCOMPARE(controls->windowTitle(), "UPS Controls: Rack");
    QVERIFY(controls->findChild<UpsControlsWindow*>());
    // Without credentials in the keyring, "Add Credentials..." opens that server's editor.
    controls->findChild<QPushButton*>("addCredentialsButton")->click();
    QWidget* servers = onlyWindow(app.delegate, "servers");
    QVERIFY(servers);
    QVERIFY(servers->findChild<ServersWindow*>()->editor());
    app.delegate.handleOpenWindow("controls:" + QUuid::createUuid().toString()); // no such server: nothing
    QVERIFY(!onlyWindow(app.delegate, "controls:"));
}

void WindowRoutingTest::opensEachWindowOfTheTable()
{
    QFETCH(QString, identifier);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, resizable);

    Application app;
    app.delegate.applicationDidFinishLaunching();
    // Requests travel as one application-wide signal.
    Q_EMIT app.delegate.windowRequests().openWindow(identifier);
    // Waits for the window, so the test holds whether the signal is delivered at once or through
    // the event loop.
    QTRY_VERIFY(onlyWindow(app.delegate, identifier));
    QWidget* window = onlyWindow(app.delegate, identifier);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), title);
    // No larger than the screen leaves room for (the test screen is smaller than History).
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(40, 60);
    // On a screen with 800 by 600 available, room is 760 by 540: History's 900 by 760 becomes 760
    // by 540, Status's 560 by 560 becomes 560 by 540, and Servers keeps 600 by 400.
    QCOMPARE(window->size(), resizable ? size.boundedTo(room) : size);
    // Equal minimum and maximum sizes are what makes a window fixed, so they must be equal for the
    // settings window and differ for the others.
    QCOMPARE(window->minimumSize() == window->maximumSize(), !resizable);
    // Windows are in the task bar by default; a tray-only application keeps them out of it.
    QVERIFY(!window->windowFlags().testFlag(Qt::Tool));
    // Qt hides a widget when its window flags are changed, so the delegate has to show an open
    // window again. That is why visibility is checked once more after the switch.
    app.delegate.setActivationPolicy(AppDelegate::ActivationPolicy::Accessory);
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->isVisible());
}

void WindowRoutingTest::findsAnOpenWindowInsteadOfOpeningAnother()
{
    Application app;
    app.delegate.applicationDidFinishLaunching();
    app.delegate.handleOpenWindow("status");
    app.delegate.handleOpenWindow("status");
    QCOMPARE(app.delegate.windows().size(), 1);
    // A window the delegate did not open is found by its title.
    QWidget rules;
    rules.setWindowTitle("Shutdown Rules");
    rules.show();
    // "Shutdown Rules" contains "rules" when case is ignored, so this window is the match. The
    // delegate's list therefore still holds just the status window.
    app.delegate.handleOpenWindow("rules");
    QCOMPARE(app.delegate.windows().size(), 1);
}

void WindowRoutingTest::closedWindowIsDroppedAndOpenedAnew()
{
    Application app;
    app.delegate.applicationDidFinishLaunching();
    app.delegate.handleOpenWindow("servers");
    // A QPointer turns null when its widget is deleted, which lets the end of the test see the
    // deletion without touching freed memory.
    QPointer<QWidget> first = onlyWindow(app.delegate, "servers");
    QVERIFY(first);
    // Differs from the 600 by 400 of the window table, so the second window can only have this
    // size if it was remembered.
    first->resize(710, 455);
    first->close();
    // No events are processed between closing and reopening, so the first window may still await
    // deletion. It must already be off the delegate's list, or it would be raised again and the
    // count or the pointer check would fail.
    app.delegate.handleOpenWindow("servers");
    QCOMPARE(app.delegate.windows().size(), 1);
    QWidget* second = onlyWindow(app.delegate, "servers");
    QVERIFY(second && second != first.data() && second->isVisible());
    // It opens as large as it was closed.
    QCOMPARE(second->size(), QSize(710, 455));
    // The closed one is let go of.
    QTRY_VERIFY(!first);
}

void WindowRoutingTest::aboutSaysWhatIsInstalled()
{
    Application app;
    QCoreApplication::setApplicationVersion("0.1.0");
    app.delegate.showAbout();
    app.delegate.showAbout(); // raised again, not a second box
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden boxes are passed over, as the widget list covers the whole process and may hold
        // some from elsewhere.
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
            boxes << box;
        }
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->objectName(), "aboutDialog");
    QCOMPARE(boxes.first()->text(), "<b>Orvik</b> 0.1.0");
    QVERIFY(saveScreenshot(boxes.first(), "about-orvik"));
    // Closed so that it is not left visible for later tests that search the top-level widgets.
    boxes.first()->close();
}

void WindowRoutingTest::unknownOrUnavailableWindowsOpenNothing()
{
    // Start-up is left out on purpose: the checks below are about a delegate that has no monitor
    // yet.
    Application app;
    app.delegate.handleOpenWindow("preferences");
    QCOMPARE(app.delegate.windows().size(), 0);
    // Before start-up there is no monitor: only the settings window can open.
    app.delegate.handleOpenWindow("status");
    QCOMPARE(app.delegate.windows().size(), 0);
    app.delegate.handleOpenWindow("settings");
    QCOMPARE(app.delegate.windows().size(), 1);
}

void WindowRoutingTest::matchingRules_data()
{
    QTest::addColumn<QList<WindowIdentity>>("windows");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("match"); // -1: none

    const QList<WindowIdentity> open{{"", "Orvik Status"}, {"rules", "Rules"}, {"settings", "Orvik Settings"}};
    QTest::newRow("by identifier") << open << "rules" << 1;
    // No identifier here equals "status", but the title "Orvik Status" contains it when case is
    // ignored, which gives index 0.
    QTest::newRow("by title, lower case") << open << "status" << 0;
    QTest::newRow("title contains") << open << "settings" << 2;
    // Windows are tried in order, each by identifier or title. The title at index 0 contains
    // "rules", so it wins over the exact identifier at index 1.
    QTest::newRow("first match wins") << QList<WindowIdentity>{{"", "Servers and rules"}, {"rules", "Rules"}} << "rules"
                                      << 0;
    QTest::newRow("identifier is exact") << QList<WindowIdentity>{{"Rules", "Editor"}} << "rules" << -1;
    QTest::newRow("none") << open << "servers" << -1;
}

void WindowRoutingTest::matchingRules()
{
    QFETCH(QList<WindowIdentity>, windows);
    QFETCH(QString, identifier);
    QFETCH(int, match);
    // A missing match becomes -1, as in the table, so that both sides are plain numbers.
    const std::optional<qsizetype> found = matchingWindow(windows, identifier);
    QCOMPARE(found ? int(*found) : -1, match);
}

// A configuration that cannot be opened is said where the user looks, not only in the log: a
// notification at start, the tray's tooltip and a banner over every window, with the folder to open.
void WindowRoutingTest::unreadableStoreIsSaidInEveryWindow()
{
    QTemporaryDir dataHome;
    QVERIFY(QDir(dataHome.path()).mkpath("Orvik"));
    QFile garbage(dataHome.filePath("Orvik/Orvik.sqlite"));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // 15 bytes repeated 200 times, 3000 in all: enough for SQLite to read a full header and reject
    // it. The file is closed before the store is built, so that everything is on disk by then.
    garbage.write(QByteArray("not a database\n").repeated(200));
    garbage.close();
    ModelContainerManager store(dataHome.path());
    QVERIFY(store.isInMemory());
    const QString expected = QString("Your configuration could not be opened: %1 (file is not a database). Changes "
                                     "are not saved.")
                                 .arg(garbage.fileName());
    // The mock keeps calls from earlier tests, so the new notification is recognised by the count
    // going up by exactly one.
    const qsizetype notifiedBefore = DBusMock::notifications().calls("Notify").size();
    AppServices services([] {});
    AppDelegate delegate(store.mainContext(), services, {QUrl(), [] { return true; }});
    delegate.applicationDidFinishLaunching();

    QTRY_COMPARE(DBusMock::notifications().calls("Notify").size(), notifiedBefore + 1);
    const QVariantList notice = DBusMock::notifications().calls("Notify").last();
    // In a Notify call, argument 3 is the summary and argument 4 the body.
    QCOMPARE(notice.at(3).toString(), QString("⚠️ Settings Are Not Saved"));
    QCOMPARE(notice.at(4).toString(), expected);
    QVERIFY(delegate.menuBarManager()->trayIcon()->toolTip().endsWith("\n" + expected));

    for (const QString identifier : {"servers", "rules", "status", "settings"}) {
        delegate.handleOpenWindow(identifier);
        QWidget* window = onlyWindow(delegate, identifier);
        QVERIFY(window);
        QCOMPARE(child<QLabel>(window, "storeProblemText")->text(), expected);
        QCOMPARE(child<QPushButton>(window, "openStoreFolderButton")->toolTip(), dataHome.filePath("Orvik"));
        QVERIFY(saveScreenshot(window, identifier + "-configuration-not-saved"));
    }
    // The user's file must be left as it was found, still 3000 bytes, not replaced by a new empty
    // store.
    QCOMPARE(garbage.size(), QByteArray("not a database\n").repeated(200).size());
}

void WindowRoutingTest::firstStartAndDialogsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("pseudo-language") << "pseudo";
}

// The first start, the About box and the question before forgetting everything, as pictures in
// other languages (with Qt's own buttons in them where Qt has the language).
void WindowRoutingTest::firstStartAndDialogsInEachLanguage()
{
    QFETCH(QString, language);
    const TestLanguage speaking(language);
    QVERIFY(speaking.isLoaded());
    Application app(true, true);
    app.delegate.applicationDidFinishLaunching();
    QWidget* servers = onlyWindow(app.delegate, "servers");
    QVERIFY(servers);
    QVERIFY(saveScreenshot(servers, language + "/first-start-servers-window"));
    servers->close();

    app.delegate.showAbout();
    QMessageBox* about = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "aboutDialog" && widget->isVisible()) {
            about = qobject_cast<QMessageBox*>(widget);
        }
    }
    QVERIFY(about);
    QVERIFY(saveScreenshot(about, language + "/about-orvik"));
    about->close();

    app.delegate.handleOpenWindow("settings");
    child<QPushButton>(onlyWindow(app.delegate, "settings"), "forgetDataButton")->click();
    QMessageBox* confirm = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == "forgetDataDialog" && widget->isVisible()) {
            confirm = qobject_cast<QMessageBox*>(widget);
        }
    }
    QVERIFY(confirm);
    QVERIFY(saveScreenshot(confirm, language + "/forget-all-orvik-data"));
    confirm->reject(); // nothing is forgotten
    QVERIFY(QDir(app.dataHome.filePath("Orvik")).exists());
    app.delegate.applicationWillTerminate();
}
