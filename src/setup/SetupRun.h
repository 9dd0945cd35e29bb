#pragma once

#include "setup/SetupPlan.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// Where the set-up works. The defaults are this computer's; the tests point them at a folder
// tree of their own (and then run as an ordinary user).
struct SetupEnvironment
{
    QString root = QStringLiteral("/"); // NUT's files are under root/etc/nut
    QString sysfs = QStringLiteral("/sys");
    bool commandsFromPath = false; // false: only the fixed programs under /usr/bin
    quint16 upsdPort = 3493;
    int statusTimeoutSeconds = 60;
    QString failAt; // tests: the step that fails on purpose
    // Progress for the user (apt's lines, each step as it starts).
    std::function<void(const QString&)> progress = [](const QString&) {};
};

// One run of the set-up: each step in order, each said in the result; when one fails after the
// files were changed, every file goes back to what it was.
class SetupRun
{
public:
    struct Step
    {
        QString name;
        bool ok = false;
        QString detail;
    };

    SetupRun(SetupPlan plan, SetupEnvironment environment);
    // Runs every step; the result as the helper prints it.
    QJsonObject run();
    // Puts NUT's files back as they were before the last set-up that changed them (its backup,
    // which then goes), and restarts NUT's units on them.
    static QJsonObject undo(const SetupEnvironment& environment);
    // The fix for a driver that cannot claim the device, stopped or reads stale data: udev hands
    // the UPS of ups.conf's section `upsName` to NUT again, the driver and upsd restart, and upsd
    // must answer its status. No file is changed.
    static QJsonObject repair(const SetupEnvironment& environment, const QString& upsName);

    // The files the set-up may change, relative to the root.
    static QStringList configFiles();
    // The units it starts and enables.
    static QStringList units();

private:
    bool findDevice();
    bool ensurePackages();
    QString chooseDriver();
    bool backUp();
    bool writeFiles(const QString& driver);
    bool triggerUdev();
    bool restartUnits();
    bool waitForStatus();
    // Which of NUT's units ran and were enabled before the set-up, as systemctl says.
    void readUnitStates();
    void restore();
    void restoreUnits();
    QJsonObject result(bool ok) const;

    bool step(const QString& name, bool ok, const QString& detail);
    // A program of the fixed list with its arguments, no shell; its exit code (-1: it did not run)
    // and output.
    int runCommand(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
                   int timeoutSeconds = 120);
    QString configPath(const QString& file) const;

    SetupPlan plan_;
    SetupEnvironment environment_;
    QList<Step> steps_;
    // What each file held before (absent: there was no such file).
    QHash<QString, std::optional<QByteArray>> before_;
    QString backupFolder_;
    QString orvikPassword_;
    // unit -> {was active, was enabled}; empty: not known (a backup from before it was kept).
    QHash<QString, std::pair<bool, bool>> unitsBefore_;
    bool changedFiles_ = false;
    bool restartedUnits_ = false;
};
