/*
 * Puts a settings view on top of a MonitorFixture, lets a test drive it by object name and reads
 * the outcome back from the database file. Callbacks through which the view reaches the rest of
 * the program end here: opened windows and dock icon calls go into lists, while a new refresh
 * interval goes on to the coordinator. Heartbeat, debug log and view share one manual clock, so
 * advancing it moves them together.
 */
#pragma once

#include "MonitorFixture.h"
#include "platform/LaunchAtLogin.h"
#include "Screenshots.h"
#include "services/AlertMessage.h"
#include "services/AlertSender.h"
#include "services/DebugLogManager.h"
#include "services/HeartbeatManager.h"
#include "ui/SettingsView.h"
#include "ui/ShutdownTestPrompt.h"
#include "WidgetLookup.h"

#include <memory>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The settings window over a monitor fixture's store and services, with its own clock, heartbeat,
// report builder and autostart folder.
struct SettingsFixture
{
    explicit SettingsFixture(QString reportEndpoint = {})
        : monitor(0), heartbeat(monitor.http, clock),
          debugLog(monitor.store->mainContext(), monitor.keychain, monitor.http, clock, std::move(reportEndpoint)),
          launchAtLogin(QStringLiteral("org.orvik.Orvik"), QStringLiteral("/usr/bin/orvik"))
    {
        // Changes the environment of the whole process, so two fixtures must not live at once. The
        // destructor unsets it again.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        monitor.shutdownManager.setTestDialog(&prompt);
        view = std::make_unique<SettingsView>(SettingsView::Services{
            monitor.store->mainContext(),
            monitor.push,
            heartbeat,
            monitor.shutdownManager,
            debugLog,
            launchAtLogin,
            clock,
            [this](bool on) { dockIconCalls << on; },
            [this](int seconds) { monitor.coordinator->applyRefreshInterval(seconds); },
            [this](const QString& identifier) { openedWindows << identifier; },
            {},
            &monitor.keychain,
            [this](AlertChannel channel, AlertChannelSecret secret) {
                return alertSender.send(std::move(channel), std::move(secret), testAlert(clock.now()), clock.now());
            }});
        view->resize(650, 750);
    }
    ~SettingsFixture()
    {
        // The view goes first, while the services and the callbacks that capture this are still
        // there for it.
        view.reset();
        // The prompt is declared after the monitor and so dies before it; the manager must not
        // keep its address.
        monitor.shutdownManager.setTestDialog(nullptr);
        qunsetenv("XDG_CONFIG_HOME");
    }

    AppSettings* record() const
    {
        const QList<AppSettings*> all = monitor.store->mainContext().fetch<AppSettings>();
        return all.isEmpty() ? nullptr : all.first();
    }
    // A column of the settings row as the file on disk holds it.
    QVariant stored(const QString& column) const
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "settings-peek");
        db.setDatabaseName(monitor.store->storePath());
        QVariant value;
        // A failed open, a failed query or an empty table leaves the value invalid: isNull() is
        // true and toInt() gives 0.
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT " + column + " FROM AppSettings") && query.next()) {
                value = query.value(0);
            }
        }
        db.close();
        // Qt wants no handle or query left on a connection when it is removed, so the handle is
        // dropped first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("settings-peek");
        return value;
    }
    // Types a text into a field as the user does, and leaves the field.
    void type(const char* field, const QString& text)
    {
        auto* edit = child<QLineEdit>(view.get(), field);
        edit->setFocus();
        edit->selectAll();
        // Backspace empties the selected field, so an empty text works too.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The whole page, as the team reviews it (the window itself scrolls).
    bool screenshot(const QString& name) { return saveScreenshot(child<QWidget>(view.get(), "settingsPage"), name); }

    QTemporaryDir config;
    MonitorFixture monitor;
    ManualClock clock;
    HeartbeatManager heartbeat;
    DebugLogManager debugLog;
    LaunchAtLogin launchAtLogin;
    ShutdownTestPrompt prompt;
    AlertSender alertSender{monitor.http, 2000};
    std::unique_ptr<SettingsView> view;
    QList<bool> dockIconCalls;
    QStringList openedWindows;
};
