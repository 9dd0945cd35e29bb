/*
 * Sets up NUT for one USB UPS, and can undo or repair that set-up. run() finds the device,
 * installs the packages, saves the old files and unit states, writes the new files, triggers udev,
 * restarts the units and waits for upsd to answer; a failure after files were changed puts the old
 * state back. before_ and unitsBefore_ carry that state, so backUp() must come before writeFiles()
 * and restore(), while undo() fills them from the newest backup. The stages add to steps_, from
 * which result() builds the JSON answer.
 */
#include "setup/SetupRun.h"

#include "setup/NutConfigEdits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Draws 24 letters and digits from the system's generator, leaving out look-alikes such as O and
// 0. Length and alphabet fit what passwordOf() accepts, so a later run finds this password in
// upsd.users and keeps it.
QString randomPassword()
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString password;
    for (int i = 0; i < 24; ++i) {
        password += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    }
    return password;
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Writes `content` to `path` as a whole or not at all: a new file beside it, root:nut 0640 (when
// run as root), flushed to the disk, then renamed over the old one. Empty on success, else why not.
QString writeAtomically(const QString& path, const QByteArray& content, mode_t mode)
{
    // The new file lies in the target's own folder, because rename() can replace a file in one
    // step only within one file system.
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".orvik-new";
    ::unlink(temporary.constData()); // left by a run that was killed
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        return QStringLiteral("cannot create %1: %2").arg(QString::fromLocal8Bit(temporary), std::strerror(errno));
    }
    QString problem;
    qsizetype written = 0;
    while (written < content.size() && problem.isEmpty()) {
        const ssize_t size = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (size < 0 && errno != EINTR) {
            problem = QStringLiteral("cannot write %1: %2").arg(path, std::strerror(errno));
        }
        // write() may take only a part: of 5000 bytes it may take 4096, and the next round sends
        // the other 904. An interrupted call counts as 0 bytes and is tried again.
        written += size > 0 ? size : 0;
    }
    // Owner and group are set while the file still has its temporary name, so it has them from the
    // moment it appears at `path`. Without root the step is skipped, since an ordinary user may
    // not give files to root.
    if (problem.isEmpty() && ::geteuid() == 0) {
        const struct group* nut = ::getgrnam("nut");
        if (!nut || ::fchown(fd, 0, nut->gr_gid) != 0) {
            problem = QStringLiteral("cannot give %1 to root:nut").arg(path);
        }
    }
    // open() applied the umask to `mode`, and fchmod() sets it exactly. fsync() must come before
    // the rename, or a power cut could leave the final name on data that never reached the disk.
    if (problem.isEmpty() && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)) {
        problem = QStringLiteral("cannot finish %1: %2").arg(path, std::strerror(errno));
    }
    ::close(fd);
    if (problem.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0) {
        problem = QStringLiteral("cannot replace %1: %2").arg(path, std::strerror(errno));
    }
    if (!problem.isEmpty()) {
        ::unlink(temporary.constData());
    }
    return problem;
}

} // namespace

SetupRun::SetupRun(SetupPlan plan, SetupEnvironment environment)
    : plan_(std::move(plan)), environment_(std::move(environment))
{}

// These names serve as keys of before_, as file names below etc/nut and as names of the copies in
// a backup folder, so the three stay in step.
QStringList SetupRun::configFiles()
{
    return {QStringLiteral("ups.conf"), QStringLiteral("nut.conf"), QStringLiteral("upsd.conf"),
            QStringLiteral("upsd.users"), QStringLiteral("upsmon.conf")};
}

// The units whose state is saved and put back. readUnitStates() matches systemctl's answers to
// them by position, and undo() accepts no other names.
QStringList SetupRun::units()
{
    return {QStringLiteral("nut-driver.target"), QStringLiteral("nut-server.service"),
            QStringLiteral("nut-monitor.service")};
}

QString SetupRun::configPath(const QString& file) const
{
    return QDir(environment_.root).filePath(QStringLiteral("etc/nut/") + file);
}

// Records the outcome and hands it back, so that a stage can end with `return step(...)`. The
// stage named in failAt turns from success to failure after its work is done, which exercises the
// restore path.
bool SetupRun::step(const QString& name, bool ok, const QString& detail)
{
    const bool injected = ok && environment_.failAt == name;
    steps_.append({name, ok && !injected, injected ? QStringLiteral("failed on purpose (test)") : detail});
    return ok && !injected;
}

// Returns the exit code, or -1 when the program is missing, runs out of time or crashes. Lines go
// to progress as they arrive; the text, with normal and error output merged, goes to `output`,
// which may be null.
int SetupRun::runCommand(const QString& program, const QStringList& arguments, QByteArray* output, int timeoutSeconds)
{
    const QString path =
        environment_.commandsFromPath ? QStandardPaths::findExecutable(program) : QStringLiteral("/usr/bin/") + program;
    if (path.isEmpty() || !QFile::exists(path)) {
        return -1;
    }
    QProcess process;
    // This environment starts empty and inherits nothing but, with commandsFromPath, the PATH.
    // LC_ALL=C keeps messages in one language, and the noninteractive front end keeps debconf from
    // waiting for an answer.
    QProcessEnvironment env;
    env.insert("PATH", environment_.commandsFromPath ? qEnvironmentVariable("PATH")
                                                     : QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    env.insert("LC_ALL", "C");
    env.insert("DEBIAN_FRONTEND", "noninteractive");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    QByteArray text;
    QByteArray line;
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + qint64(timeoutSeconds) * 1000;
    while (process.state() != QProcess::NotRunning && QDateTime::currentMSecsSinceEpoch() < deadline) {
        // Waiting at most 200 ms at a time lets the loop check the deadline even when the program
        // prints nothing.
        process.waitForReadyRead(200);
        const QByteArray chunk = process.readAll();
        // Once 256 KiB are kept, left() takes 0 bytes, but reading goes on and progress still gets
        // its lines.
        text += chunk.left(std::max<qsizetype>(0, 256 * 1024 - text.size())); // bounded
        for (const char c : chunk) {
            if (c == '\n') {
                environment_.progress(QString::fromUtf8(line).trimmed());
                line.clear();
            } else if (line.size() < 400) {
                line += c;
            }
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    text += process.readAll();
    if (output) {
        *output = text;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QJsonObject SetupRun::run()
{
    // A failure in these three stages needs no restore, as no configuration file has been written
    // yet; && stops at the first stage that fails.
    const bool done = findDevice() && ensurePackages() && backUp();
    bool ok = done;
    if (done) {
        const QString driver = chooseDriver();
        ok = writeFiles(driver) && triggerUdev() && restartUnits() && waitForStatus();
        // Only a run that touched files restores. When everything was already as planned, a failed
        // restart leaves files and units as they are.
        if (!ok && changedFiles_) {
            restore();
        }
    }
    // A backup is kept for what changed, to undo it; a run that changed nothing, or whose
    // changes were all put back, leaves none behind.
    const bool restoreFailed = !steps_.isEmpty() && steps_.last().name == QLatin1String("restore") && !steps_.last().ok;
    // A failed restore keeps the folder too, as its copies are still needed to repair the files.
    // Clearing backupFolder_ after the removal keeps result() from naming a folder that is gone.
    if (!backupFolder_.isEmpty() && !(ok && changedFiles_) && !restoreFailed) {
        QDir(backupFolder_).removeRecursively();
        backupFolder_.clear();
    }
    return result(ok);
}

QJsonObject SetupRun::result(bool ok) const
{
    QJsonArray steps;
    for (const Step& step : std::as_const(steps_)) {
        steps.append(QJsonObject{{"step", step.name}, {"ok", step.ok}, {"detail", step.detail}});
    }
    QJsonObject result{{"ok", ok}, {"steps", steps}, {"upsName", plan_.upsName}};
    if (!backupFolder_.isEmpty()) {
        result.insert("backup", backupFolder_);
    }
    // The password is handed out only after success and only when writeFiles() set one; undo() and
    // repair() leave it empty, so their answers carry no login.
    if (ok && !orvikPassword_.isEmpty()) {
        result.insert("orvikUser", NutConfigEdits::orvikUser);
        result.insert("orvikPassword", orvikPassword_);
    }
    return result;
}

// Puts back the state saved in the newest backup: before_ and unitsBefore_ are rebuilt from its
// folder, and restore() does the rest. The folder is removed on success, so another undo goes one
// set-up further back; after a failure it stays for another try.
QJsonObject SetupRun::undo(const SetupEnvironment& environment)
{
    SetupRun run(SetupPlan{}, environment);
    const QDir backups(QDir(environment.root).filePath(QStringLiteral("var/backups/orvik-nut-setup")));
    const QStringList folders = backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (folders.isEmpty()) {
        run.step(QStringLiteral("backup"), false, QStringLiteral("there is no set-up to undo"));
        return run.result(false);
    }
    run.backupFolder_ = backups.filePath(folders.last()); // the latest: named by their time
    run.step(QStringLiteral("backup"), true, run.backupFolder_);
    const QStringList absent =
        QString::fromUtf8(readFile(QDir(run.backupFolder_).filePath(QStringLiteral("absent"))).value_or(QByteArray()))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& file : configFiles()) {
        run.before_.insert(file,
                           absent.contains(file) ? std::nullopt : readFile(QDir(run.backupFolder_).filePath(file)));
    }
    const QStringList unitStates =
        QString::fromUtf8(readFile(QDir(run.backupFolder_).filePath(QStringLiteral("units"))).value_or(QByteArray()))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : unitStates) {
        const QStringList words = line.split(QLatin1Char(' '));
        // A line such as "nut-server.service active enabled" becomes {true, true}. A unit without
        // a valid line stays out of the map, and restoreUnits() then neither stops nor disables
        // it.
        if (words.size() == 3 && units().contains(words[0])) { // only units of the fixed list
            run.unitsBefore_.insert(words[0],
                                    {words[1] == QLatin1String("active"), words[2] == QLatin1String("enabled")});
        }
    }
    // restore() leaves the units alone unless this is set, and this run has restarted none itself.
    run.restartedUnits_ = true;
    run.restore();
    const bool ok = run.steps_.last().ok;
    if (ok) {
        QDir(run.backupFolder_).removeRecursively();
    }
    return run.result(ok);
}

// Gets an existing set-up going again without writing any file: it checks that ups.conf has the
// UPS, triggers udev for its ids, restarts the units and waits for a status. Nothing is backed up,
// so a failure restores nothing.
QJsonObject SetupRun::repair(const SetupEnvironment& environment, const QString& upsName)
{
    SetupPlan plan;
    plan.upsName = upsName;
    SetupRun run(plan, environment);
    const QByteArray upsConf = readFile(run.configPath(QStringLiteral("ups.conf"))).value_or(QByteArray());
    if (!NutConfigEdits::hasSection(upsConf, upsName)) {
        run.step(QStringLiteral("ups"), false, QStringLiteral("NUT on this computer has no UPS %1").arg(upsName));
        return run.result(false);
    }
    // The ids as ups.conf has them ("051D" or "051d"), written back only when they are ids.
    const auto id = [&](const char* key) {
        const QString value =
            QString::fromUtf8(NutConfigEdits::sectionValue(upsConf, upsName, key).value_or(QByteArray())).toLower();
        return QRegularExpression(QStringLiteral("^[0-9a-f]{4}$")).match(value).hasMatch() ? value : QString();
    };
    run.plan_.vendorId = id("vendorid");
    run.plan_.productId = id("productid");
    run.step(QStringLiteral("ups"), true, QStringLiteral("ups.conf serves %1").arg(upsName));
    // Without both ids there is nothing to match the device by, so udev is skipped and counts as
    // passed.
    const bool udev = run.plan_.vendorId.isEmpty() || run.plan_.productId.isEmpty() || run.triggerUdev();
    const bool ok = udev && run.restartUnits() && run.waitForStatus();
    return run.result(ok);
}

bool SetupRun::findDevice()
{
    const QDir devices(QDir(environment_.sysfs).filePath(QStringLiteral("bus/usb/devices")));
    const auto attribute = [&](const QString& device, const char* name) {
        return QString::fromLatin1(readFile(devices.filePath(device + '/' + QLatin1String(name))).value_or(""))
            .trimmed();
    };
    for (const QString& device : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Exact comparison works because the plan's ids are lower case, as in sysfs. An empty
        // serial in the plan matches any device with those ids, and the first match ends the
        // search.
        if (attribute(device, "idVendor") == plan_.vendorId && attribute(device, "idProduct") == plan_.productId &&
            (plan_.serial.isEmpty() || attribute(device, "serial") == plan_.serial)) {
            return step(QStringLiteral("device"), true,
                        QStringLiteral("USB device %1 (%2:%3)").arg(device, plan_.vendorId, plan_.productId));
        }
    }
    return step(QStringLiteral("device"), false,
                QStringLiteral("No USB device %1:%2%3 is plugged in")
                    .arg(plan_.vendorId, plan_.productId,
                         plan_.serial.isEmpty() ? QString() : QStringLiteral(" with serial ") + plan_.serial));
}

bool SetupRun::ensurePackages()
{
    // The upsd program stands for both packages; when it is there, apt-get is not run.
    if (QFile::exists(QDir(environment_.root).filePath(QStringLiteral("lib/nut/upsd")))) {
        return step(QStringLiteral("packages"), true, QStringLiteral("nut-server and nut-client are installed"));
    }
    environment_.progress(QStringLiteral("Installing nut-server and nut-client..."));
    const int code = runCommand(QStringLiteral("apt-get"),
                                {"install", "-y", "--no-install-recommends", "nut-server", "nut-client"}, nullptr, 900);
    if (code != 0) {
        return step(QStringLiteral("packages"), false,
                    QStringLiteral("apt-get could not install nut-server and nut-client (exit %1); install them "
                                   "with \"sudo apt install nut-server nut-client\" and try again")
                        .arg(code));
    }
    return step(QStringLiteral("packages"), true, QStringLiteral("nut-server and nut-client installed"));
}

// A missing scanner or an answer without a usable driver is no failure: the choice falls back to
// usbhid-ups, NUT's driver for USB HID UPSes. waitForStatus() later shows whether the chosen
// driver serves the device.
QString SetupRun::chooseDriver()
{
    QByteArray output;
    if (runCommand(QStringLiteral("nut-scanner"), {"-U", "-N", "-q"}, &output, 60) == 0) {
        if (const std::optional<QString> driver = NutConfigEdits::scannedDriver(output, plan_)) {
            step(QStringLiteral("driver"), true, QStringLiteral("%1, as nut-scanner found").arg(*driver));
            return *driver;
        }
    }
    step(QStringLiteral("driver"), true, QStringLiteral("usbhid-ups (nut-scanner named none for the device)"));
    return QStringLiteral("usbhid-ups");
}

// Saves the old state twice: in before_ and unitsBefore_ for this run, and in a folder for a later
// undo(). It must finish before writeFiles(), which builds the new texts from before_.
bool SetupRun::backUp()
{
    backupFolder_ = QDir(environment_.root)
                        .filePath(QStringLiteral("var/backups/orvik-nut-setup/") +
                                  QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    // Root's alone: the copies hold upsd's passwords. The folder of the backups may be listed by
    // anyone, so that Orvik can tell that there is a set-up to undo.
    const QByteArray backups = QFile::encodeName(QFileInfo(backupFolder_).path());
    if (!QDir().mkpath(backupFolder_) ||
        ::chmod(backups.constData(), S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) != 0 ||
        ::chmod(QFile::encodeName(backupFolder_).constData(), S_IRWXU) != 0) {
        return step(QStringLiteral("backup"), false, QStringLiteral("cannot make %1").arg(backupFolder_));
    }
    QByteArray absent;
    for (const QString& file : configFiles()) {
        const std::optional<QByteArray> content = readFile(configPath(file));
        before_.insert(file, content);
        absent += content ? QByteArray() : file.toUtf8() + '\n';
        if (content) {
            const QString problem = writeAtomically(QDir(backupFolder_).filePath(file), *content, S_IRUSR | S_IWUSR);
            if (!problem.isEmpty()) {
                return step(QStringLiteral("backup"), false, problem);
            }
        }
    }
    // The files that were not there, so that undoing the set-up removes them again; and the units
    // that did not run or were not enabled, so that undoing it stops or disables them again.
    readUnitStates();
    QByteArray unitStates;
    for (const QString& unit : units()) {
        const auto [active, enabled] = unitsBefore_.value(unit);
        // undo() splits this line at its blanks and drops it unless it gets exactly three words,
        // so the format must match there.
        unitStates += unit.toUtf8() + (active ? " active" : " inactive") + (enabled ? " enabled\n" : " disabled\n");
    }
    for (const auto& [name, content] :
         {std::pair{QStringLiteral("absent"), absent}, {QStringLiteral("units"), unitStates}}) {
        const QString problem = writeAtomically(QDir(backupFolder_).filePath(name), content, S_IRUSR | S_IWUSR);
        if (!problem.isEmpty()) {
            return step(QStringLiteral("backup"), false, problem);
        }
    }
    return step(QStringLiteral("backup"), true, backupFolder_);
}

bool SetupRun::writeFiles(const QString& driver)
{
    using namespace NutConfigEdits;
    const QByteArray users = before_.value(QStringLiteral("upsd.users")).value_or(QByteArray());
    // A usable password already in upsd.users is kept, so a second run produces the same text. The
    // primary's password goes into both upsd.users and upsmon.conf and must be the same in both,
    // or upsmon cannot log in.
    const QString primaryPassword = passwordOf(users, primaryUser).value_or(randomPassword());
    orvikPassword_ = passwordOf(users, orvikUser).value_or(randomPassword());
    const auto old = [&](const QString& file) { return before_.value(file).value_or(QByteArray()); };
    const QList<std::pair<QString, QByteArray>> contents{
        {QStringLiteral("ups.conf"), withUpsSection(old(QStringLiteral("ups.conf")), plan_, driver)},
        {QStringLiteral("nut.conf"), withMode(old(QStringLiteral("nut.conf")), plan_.share)},
        {QStringLiteral("upsd.conf"), withListen(old(QStringLiteral("upsd.conf")), plan_.share)},
        {QStringLiteral("upsd.users"), withUsers(users, primaryPassword, orvikPassword_, plan_.orvikControls)},
        {QStringLiteral("upsmon.conf"),
         withMonitor(old(QStringLiteral("upsmon.conf")), plan_.upsName, primaryPassword, plan_.restartAfterOutage)},
    };
    QStringList changed;
    for (const auto& [file, content] : contents) {
        if (before_.value(file) == std::optional<QByteArray>(content)) {
            continue; // as it is: running the set-up again touches nothing
        }
        // Set before the write, so that run() restores even when this write fails.
        changedFiles_ = true;
        const QString problem = writeAtomically(configPath(file), content, S_IRUSR | S_IWUSR | S_IRGRP);
        if (!problem.isEmpty()) {
            return step(QStringLiteral("write"), false, problem);
        }
        changed << file;
    }
    return step(QStringLiteral("write"), true,
                changed.isEmpty() ? QStringLiteral("every file already as planned")
                                  : QStringLiteral("changed ") + changed.join(QStringLiteral(", ")));
}

bool SetupRun::triggerUdev()
{
    // The device is added again, so NUT's udev rule gives it to the nut group now, without re-plugging.
    const int code = runCommand(QStringLiteral("udevadm"), {"trigger", "--action=add", "--subsystem-match=usb",
                                                            "--attr-match=idVendor=" + plan_.vendorId,
                                                            "--attr-match=idProduct=" + plan_.productId});
    // trigger only requests the events; settle waits up to 10 s for the rules to finish, so that
    // the driver starts after the device has its new group.
    if (code != 0 || runCommand(QStringLiteral("udevadm"), {"settle", "--timeout=10"}) != 0) {
        return step(QStringLiteral("udev"), false, QStringLiteral("udevadm could not trigger the device"));
    }
    return step(QStringLiteral("udev"), true, QStringLiteral("the device was handed to NUT's udev rule again"));
}

bool SetupRun::restartUnits()
{
    // Set before the command, since a restart that fails may already have stopped or started some
    // units.
    restartedUnits_ = true;
    const QStringList units{QStringLiteral("nut-driver-enumerator.service"),
                            QStringLiteral("nut-driver@%1.service").arg(plan_.upsName),
                            QStringLiteral("nut-server.service"), QStringLiteral("nut-monitor.service")};
    QByteArray output;
    if (runCommand(QStringLiteral("systemctl"), QStringList{"restart"} + units, &output) != 0) {
        return step(QStringLiteral("restart"), false,
                    QStringLiteral("systemctl could not restart NUT: ") +
                        QString::fromUtf8(output.left(300)).trimmed());
    }
    // restart acts on the present only; enable makes the units start at boot as well.
    runCommand(QStringLiteral("systemctl"),
               {"enable", "nut-server.service", "nut-monitor.service", "nut-driver.target"});
    return step(QStringLiteral("restart"), true, units.join(QStringLiteral(", ")));
}

// Polls upsd until the UPS has a status, since the driver may need a while after the restart. The
// do loop makes at least one try, and the deadline is checked only between tries, so the wait can
// run a few seconds over.
bool SetupRun::waitForStatus()
{
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + qint64(environment_.statusTimeoutSeconds) * 1000;
    QString last = QStringLiteral("upsd did not answer");
    do {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), environment_.upsdPort);
        if (socket.waitForConnected(2000)) {
            socket.write("GET VAR " + plan_.upsName.toUtf8() + " ups.status\n");
            if (socket.waitForReadyRead(3000) || socket.canReadLine()) {
                const QByteArray reply = socket.readLine(512).trimmed();
                // A reply such as VAR ups ups.status "OL" shows that server and driver both work.
                // Another reply, such as an ERR while the driver is still connecting, is kept for
                // the final message and the question is asked again.
                if (reply.startsWith("VAR ")) {
                    return step(QStringLiteral("status"), true, QString::fromUtf8(reply));
                }
                last = QStringLiteral("upsd says ") + QString::fromUtf8(reply.left(80));
            }
            socket.write("LOGOUT\n");
            socket.waitForBytesWritten(500);
        }
        QThread::msleep(500);
    } while (QDateTime::currentMSecsSinceEpoch() < deadline);
    return step(
        QStringLiteral("status"), false,
        QStringLiteral("no status from upsd within %1 s (%2)").arg(environment_.statusTimeoutSeconds).arg(last));
}

// Works through all the files even when one fails, and gathers the problems. The files come first,
// because the units handled afterwards read them.
void SetupRun::restore()
{
    QStringList problems;
    for (const QString& file : configFiles()) {
        const std::optional<QByteArray> content = before_.value(file);
        if (content) {
            const QString problem = writeAtomically(configPath(file), *content, S_IRUSR | S_IWUSR | S_IRGRP);
            if (!problem.isEmpty()) {
                problems << problem;
            }
        } else if (QFile::exists(configPath(file)) && !QFile::remove(configPath(file))) {
            problems << QStringLiteral("cannot remove %1").arg(configPath(file));
        }
    }
    if (restartedUnits_) {
        restoreUnits();
    }
    // Appended directly and not through step(), so failAt cannot turn it into a failure. run() and
    // undo() read the outcome from this last entry.
    steps_.append(
        {QStringLiteral("restore"), problems.isEmpty(),
         problems.isEmpty() ? QStringLiteral("every file is as it was") : problems.join(QStringLiteral("; "))});
}

void SetupRun::readUnitStates()
{
    // One word per unit, in order: "active"/"inactive"..., "enabled"/"disabled"/"static"...
    const auto states = [this](const char* question) {
        QByteArray output;
        runCommand(QStringLiteral("systemctl"), QStringList{QLatin1String(question)} + units(), &output, 30);
        return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // The exit codes are not used: systemctl also signals stopped or disabled units through them,
    // yet still prints the words. A missing line gives an empty word and counts as false.
    const QStringList active = states("is-active");
    const QStringList enabled = states("is-enabled");
    for (qsizetype i = 0; i < units().size(); ++i) {
        unitsBefore_.insert(units()[i], {active.value(i).trimmed() == QLatin1String("active"),
                                         enabled.value(i).trimmed() == QLatin1String("enabled")});
    }
}

void SetupRun::restoreUnits()
{
    // The drivers' units follow ups.conf as it is again; then each unit goes back to how it was:
    // one the set-up started is stopped, one it enabled disabled, one that ran restarts on the
    // files as they were.
    runCommand(QStringLiteral("systemctl"), {"try-restart", "nut-driver-enumerator.service"});
    QStringList stop;
    QStringList disable;
    QStringList restart;
    for (const QString& unit : units()) {
        const auto before = unitsBefore_.constFind(unit);
        // try-restart leaves a stopped unit stopped, so a unit without a record is refreshed if it
        // runs but not started.
        if (before == unitsBefore_.cend() || before->first) {
            restart << unit;
        } else {
            stop << unit;
        }
        // Running and enabled are judged apart: a unit that was inactive and disabled lands in
        // both stop and disable.
        if (before != unitsBefore_.cend() && !before->second) {
            disable << unit;
        }
    }
    for (const auto& [verb, list] : {std::pair{"stop", stop}, {"disable", disable}, {"try-restart", restart}}) {
        if (!list.isEmpty()) {
            runCommand(QStringLiteral("systemctl"), QStringList{QLatin1String(verb)} + list);
        }
    }
}
