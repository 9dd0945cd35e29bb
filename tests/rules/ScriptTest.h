/*
 * Declares the fixture for the script tests; its services are built anew around each test.
 */
#pragma once

#include "platform/DBusNotificationService.h"
#include "platform/LogindPowerControl.h"
#include "rules/PowerActions.h"

#include <memory>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

// User scripts run by a rule, with their output and failures reported.
class ScriptTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void scriptThatSucceedsLogsTwoLines();
    void missingScriptUnderHomeShowsBothPaths();
    void directoryPathFailsWithExitCode();
    void floodOfOutputKeepsABoundedHead();
    void nonZeroExitIsNotified();

private:
    QString writeScript(const QString& name, const QByteArray& body);
    // Number of Notify calls the mock held before the current test.
    qsizetype notifyBase_ = 0;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<DBusNotificationService> notifications_;
    std::unique_ptr<LogindPowerControl> power_;
    // Works on *power_ and *notifications_, so it must be destroyed before them; being declared
    // after them ensures that by default.
    std::unique_ptr<PowerActions> actions_;
    QStringList log_;
};
