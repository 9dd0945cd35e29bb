/*
 * Asks a privileged helper, started through pkexec, to set up, undo or repair NUT, and puts its
 * answer into words. A set-up sends its choices as JSON on the helper's standard input; the other
 * two requests are told apart by arguments and send no input. All three share one coroutine, which
 * passes standard error on line by line as progress and, after a normal exit, has the exit code
 * and the JSON on standard output judged by outcomeOf().
 */
#include "services/NutSetupRequest.h"

#include "setup/SetupPlan.h"

#include <chrono>
#include <QCoroProcess>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace NutSetupRequest {

bool isUpsName(const QString& name)
{
    return isSetupName(name);
}

QString upsNamePattern()
{
    return setupNamePattern;
}

// Each run of other characters becomes a single dash, and dashes at the ends go: "Office UPS (1500
// VA)" gives "office-ups-1500-va". The manufacturer stands in for a missing product.
QString suggestedName(const UsbUps& ups)
{
    QString name = (ups.product.isEmpty() ? ups.manufacturer : ups.product).toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_-]+")), QStringLiteral("-"));
    // Cutting comes before trimming, since the cut can itself leave a dash at the end.
    name = name.left(32);
    while (name.startsWith(QLatin1Char('-'))) {
        name.remove(0, 1);
    }
    while (name.endsWith(QLatin1Char('-'))) {
        name.chop(1);
    }
    // A name with no usable character, such as one wholly in another script, has nothing left by
    // now.
    return name.isEmpty() ? QStringLiteral("ups") : name;
}

QByteArray plan(const UsbUps& ups, const Choices& choices)
{
    // A serial that isWritableSerial() rejects is sent as empty instead of stopping the plan; the
    // vendor and product ids still go along.
    const bool serialFits = isWritableSerial(ups.serial);
    const QJsonObject object{{"vendorId", ups.vendorId},
                             {"productId", ups.productId},
                             {"serial", serialFits ? ups.serial : QString()},
                             {"upsName", choices.upsName},
                             {"share", choices.share},
                             {"orvikControls", choices.orvikControls},
                             {"restartAfterOutage", choices.restartAfterOutage}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The order of the checks matters: pkexec's own exit codes come first, because the helper has not
// run then and there is no result to read. After that come an unreadable result, a refusal,
// success, and last the search for the step that failed.
Outcome outcomeOf(int exitCode, const QByteArray& output, Request request)
{
    const bool undo = request == Request::undo;
    const bool repair = request == Request::repair;
    const QString what = undo     ? QStringLiteral("Removing the NUT set-up")
                         : repair ? QStringLiteral("Restarting NUT's driver")
                                  : QStringLiteral("The set-up");
    Outcome outcome;
    // pkexec's own answers: the dialog dismissed, or no authorisation.
    if (exitCode == 126) {
        outcome.message = QStringLiteral("%1 was cancelled: the administrator's password was not given.").arg(what);
        return outcome;
    }
    if (exitCode == 127) {
        outcome.message = QStringLiteral("%1 is not allowed: this user is not authorised to change NUT's "
                                         "configuration (or the helper is not installed).")
                              .arg(what);
        return outcome;
    }
    // Output that is empty, broken or not a JSON object gives an empty object here, so all of
    // these end in the same message.
    const QJsonObject result = QJsonDocument::fromJson(output.trimmed()).object();
    if (result.isEmpty()) {
        outcome.message = QStringLiteral("The set-up helper ended (exit %1) without saying what it did.").arg(exitCode);
        return outcome;
    }
    // Read before the refusal check, so that refused and failed requests also carry the name and
    // the steps.
    outcome.upsName = result.value("upsName").toString();
    outcome.steps = result.value("steps").toArray();
    if (exitCode == 2 || result.contains("refused")) {
        outcome.message = QStringLiteral("The set-up refused the request: ") + result.value("refused").toString();
        return outcome;
    }
    // Exit code and result must agree: an exit of 0 without a true "ok" counts as a failure.
    outcome.ok = exitCode == 0 && result.value("ok").toBool();
    if (outcome.ok && repair) {
        outcome.message = QStringLiteral("NUT's driver of %1 was restarted, and upsd answers with its status again.")
                              .arg(outcome.upsName);
        return outcome;
    }
    if (outcome.ok && undo) {
        outcome.message = QStringLiteral("NUT's files are as they were before Orvik's last set-up, and NUT's services "
                                         "run again only where they ran before.");
        return outcome;
    }
    // Only a set-up gets this far with success, as repair and undo have returned above.
    if (outcome.ok) {
        outcome.orvikPassword = result.value("orvikPassword").toString();
        outcome.message = QStringLiteral("NUT now serves %1 on this computer.").arg(outcome.upsName);
        return outcome;
    }
    for (const QJsonValue& step : std::as_const(outcome.steps)) {
        if (!step["ok"].toBool() &&
            (request != Request::setUp || step["step"].toString() != QLatin1String("restore"))) {
            outcome.message =
                QStringLiteral("%1 failed at \"%2\": %3").arg(what, step["step"].toString(), step["detail"].toString());
            break;
        }
    }
    // The helper can fail without listing a step that accounts for it; the message must not stay
    // empty then.
    if (outcome.message.isEmpty()) {
        outcome.message = QStringLiteral("%1 failed.").arg(what);
    }
    if (request == Request::setUp) {
        outcome.message += QStringLiteral(" NUT's files are as they were before.");
    }
    return outcome;
}

bool hasSetUpToUndo(const QString& backups)
{
    // Only subfolders count as backups, not loose files. A folder that does not exist lists
    // nothing and gives false.
    return !QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
}

namespace {

Outcome failure(const QString& message)
{
    Outcome outcome;
    outcome.message = message;
    return outcome;
}

QCoro::Task<Outcome> runHelper(QString pkexec, QStringList arguments, QByteArray input,
                               std::function<void(const QString&)> progress, Request request)
{
    QProcess process;
    QByteArray pending;
    // Connected before the start so that no early line is missed. The captured references hold
    // across the waits because they point into this coroutine's own frame.
    QObject::connect(&process, &QProcess::readyReadStandardError, [&process, &pending, &progress] {
        // The helper's progress: apt's lines and the steps, one per line.
        pending += process.readAllStandardError();
        // One read can bring several lines or part of one: "a\nb\nc" reports a and b, and keeps c
        // until its line break arrives. A long line is shown up to 1024 bytes but removed whole.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(std::min<qsizetype>(end, 1024))).trimmed();
            pending.remove(0, end + 1);
            if (progress && !line.isEmpty()) {
                progress(line);
            }
        }
        if (pending.size() > 4096) {
            pending.clear(); // a line without end is nobody's progress
        }
    });
    const bool started = co_await qCoro(process).start(pkexec, arguments);
    if (!started) {
        co_return failure(QStringLiteral("pkexec could not be started: install the pkexec package."));
    }
    process.write(input);
    // Closing the channel gives the helper an end of input; without it, a read to the end would
    // wait on.
    process.closeWriteChannel();
    // apt may install NUT first; the helper bounds each of its steps.
    const std::chrono::milliseconds limit = std::chrono::minutes(30);
    const bool finished = co_await qCoro(process).waitForFinished(limit);
    if (!finished) {
        process.kill();
        co_return failure(QStringLiteral("The set-up helper did not finish within 30 minutes."));
    }
    // The exit code means something only after a normal exit, so this comes before outcomeOf().
    if (process.exitStatus() != QProcess::NormalExit) {
        co_return failure(QStringLiteral("The set-up helper crashed."));
    }
    // Standard output has stayed in the process's buffer until now. A result longer than 64 KiB is
    // cut, no longer parses and is reported as no result.
    co_return outcomeOf(process.exitCode(), process.readAllStandardOutput().left(64 * 1024), request);
}

} // namespace

QCoro::Task<Outcome> run(QString pkexec, QString helper, QByteArray planText,
                         std::function<void(const QString&)> progress)
{
    // This is no coroutine itself: it hands on the task of runHelper(), so the arguments are moved
    // into that one's frame.
    return runHelper(std::move(pkexec), {std::move(helper)}, std::move(planText), std::move(progress), Request::setUp);
}

QCoro::Task<Outcome> undo(QString pkexec, QString helper, std::function<void(const QString&)> progress)
{
    return runHelper(std::move(pkexec), {std::move(helper), QStringLiteral("--undo")}, {}, std::move(progress),
                     Request::undo);
}

QCoro::Task<Outcome> repair(QString pkexec, QString helper, QString upsName,
                            std::function<void(const QString&)> progress)
{
    // The name travels as an argument of its own with no shell in between, so it needs no quoting.
    return runHelper(std::move(pkexec), {std::move(helper), QStringLiteral("--repair"), std::move(upsName)}, {},
                     std::move(progress), Request::repair);
}

} // namespace NutSetupRequest
