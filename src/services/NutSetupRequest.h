#pragma once

#include "services/UsbUpsDetection.h"

#include <functional>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QString>

// Orvik's side of serving this computer's USB UPS with NUT: the plan for the root helper
// (orvik-nut-setup), run through pkexec, and its answer in words.
namespace NutSetupRequest {

struct Choices
{
    QString upsName;
    bool share = false;
    bool orvikControls = false;
    bool restartAfterOutage = false;
};

struct Outcome
{
    bool ok = false;
    QString message; // for the user: what was done, or what went wrong
    QString upsName;
    QString orvikPassword; // for the keyring, never anywhere else
    QJsonArray steps;      // each step as the helper said it
};

// A name the set-up writes for the UPS, and its pattern: [a-z0-9_-], 1 to 32 characters.
bool isUpsName(const QString& name);
QString upsNamePattern();
// A UPS name NUT accepts, from the device's product name ("Eaton 5E" -> "eaton-5e").
QString suggestedName(const UsbUps& ups);
// The plan's JSON. A serial the helper would refuse is left out: the UPS is then found by its ids.
QByteArray plan(const UsbUps& ups, const Choices& choices);
enum class Request { setUp, undo, repair };
// The helper's exit code and output, in words.
Outcome outcomeOf(int exitCode, const QByteArray& output, Request request = Request::setUp);

// Where the helper keeps its backups: a folder of each set-up that changed something, which
// anyone may list (the backups themselves are root's).
inline const QString backupsFolder = QStringLiteral("/var/backups/orvik-nut-setup");
// Whether a set-up by Orvik is there to undo.
bool hasSetUpToUndo(const QString& backups = backupsFolder);

// Runs `helper` through `pkexec` with the plan; progress lines as they come.
QCoro::Task<Outcome> run(QString pkexec, QString helper, QByteArray planText,
                         std::function<void(const QString&)> progress = {});
// Runs `helper --undo` through `pkexec`: NUT's files and units back as before the last set-up.
QCoro::Task<Outcome> undo(QString pkexec, QString helper, std::function<void(const QString&)> progress = {});
// Runs `helper --repair upsName` through `pkexec`: udev, the UPS's driver and upsd again.
QCoro::Task<Outcome> repair(QString pkexec, QString helper, QString upsName,
                            std::function<void(const QString&)> progress = {});

} // namespace NutSetupRequest
