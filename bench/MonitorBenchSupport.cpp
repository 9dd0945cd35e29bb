/*
 * Builds the pieces a monitor benchmark runs and measures: an in-process monitor, an upsmon child
 * process set up from generated files, and readings from /proc. BenchMonitor fills its own store
 * with servers and rules, which its coordinator and responders then work on. Upsmon writes its
 * configuration and a notify script into a temporary directory; the script appends events to a
 * file that notifications() parses. Each Upsmon also enters its process in a shared list, so that
 * a termination signal can stop the children when destructors will not run.
 */
#include "MonitorBenchSupport.h"

#include "core/TerminationSignals.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"

#include <cstdlib>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <sys/resource.h>
#include <unistd.h>

namespace ChildProcesses {
namespace {
// The list is created at first use and does not own its processes, so an entry has to be removed
// before its QProcess is destroyed.
QList<QProcess*>& running()
{
    static QList<QProcess*> processes;
    return processes;
}
} // namespace

void add(QProcess* process)
{
    running().append(process);
}

void remove(QProcess* process)
{
    running().removeAll(process);
}

void stopOnTermination()
{
    handleTerminationSignals([](int signalNumber) {
        const QList<QProcess*> processes = running();
        // All are asked to stop before any is waited for, so they shut down side by side instead
        // of one after another.
        for (QProcess* process : processes) {
            process->terminate();
        }
        for (QProcess* process : processes) {
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(1000);
            }
        }
        // Leaves at once without running destructors or exit handlers, hence the stopping above.
        // The status follows the shell convention: SIGINT (2) gives 130.
        std::_Exit(128 + signalNumber);
    });
}
} // namespace ChildProcesses

BenchMonitor::BenchMonitor(SecretStore* keyring, PowerDeviceSource* powerDevices)
    : keychain(keyring ? *keyring : static_cast<SecretStore&>(noSecrets)),
      shutdownManager(notifications, power, Clock::system(), [] {})
{
    // The order matters: the coordinator takes the store's context, and the responders take both.
    // Members are destroyed in reverse order of declaration, so responders and coordinator go
    // before the store.
    store = std::make_unique<ModelContainerManager>(dataHome.path());
    coordinator = std::make_unique<MonitoringCoordinator>(
        store->mainContext(), nullptr,
        MonitoringCoordinator::Services{notifications, shutdownManager, keychain, Clock::system(), powerDevices});
    responders = std::make_unique<MonitorResponders>(
        *coordinator, *coordinator, store->mainContext(),
        MonitorResponders::Services{notifications, shutdownManager, push, Clock::system()});
}

void BenchMonitor::addServer(const QString& name, const QString& host, quint16 port, const QString& upsName)
{
    store->mainContext().insert(new NUTServer(name, host, port, upsName));
}

void BenchMonitor::addPoweringServer(const QString& name, const QString& host, quint16 port, const QString& upsName,
                                     const QString& user, const QString& password)
{
    auto* server = new NUTServer(name, host, port, upsName);
    server->setPowersThisComputer(true);
    store->mainContext().insert(server);
    // The item is named after the server's own id, so each powering server has separate
    // credentials.
    keychain.saveCredentials(user, password, server->idText());
}

void BenchMonitor::addWatchedServer(const QString& name, const QString& host, quint16 port, const QString& upsName,
                                    const QString& account, const QString& user, const QString& password)
{
    auto* server = new NUTServer(name, host, port, upsName);
    server->setCredentialsAccount(account);
    store->mainContext().insert(server);
    // Servers may share an account: the first one's user and password are kept, and those passed
    // for later ones are ignored.
    if (!keychain.retrieveCredentials(account)) {
        keychain.saveCredentials(user, password, account);
    }
}

void BenchMonitor::addOnBatteryRule(const QString& name)
{
    ModelContext& context = store->mainContext();
    auto* rule =
        new ShutdownRule(name, ShutdownConditionType::onBattery, ShutdownAction::notifyOnly, ComparisonOperator::equal);
    rule->setMinimumDuration(0);
    // At least one server must have been added before, since first() needs a non-empty list.
    rule->setServer(context.fetch<NUTServer>().first());
    context.insert(rule);
}

QString confQuote(QString value)
{
    // Backslashes go first; otherwise those added for quotes and hashes would be doubled. For
    // example, a#b\c becomes "a\#b\\c".
    value.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    value.replace(QLatin1String("\""), QLatin1String("\\\""));
    value.replace(QLatin1String("#"), QLatin1String("\\#"));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

Upsmon::Upsmon(const QList<Monitor>& monitors, bool tls)
{
    const QDir dir(dir_.path());
    QFile notify(dir.filePath("notify.sh"));
    notify.open(QIODevice::WriteOnly);
    // Each event becomes one line, milliseconds then type, such as "1700000000123 ONBATT";
    // notifications() relies on that single space.
    notify.write("#!/bin/sh\necho \"$(date +%s%3N) $NOTIFYTYPE\" >> '" + dir.filePath("events").toUtf8() + "'\n");
    notify.close();
    notify.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QFile conf(dir.filePath("upsmon.conf"));
    conf.open(QIODevice::WriteOnly);
    QString text;
    for (const Monitor& monitor : monitors) {
        // One arg() call with all three values replaces them in a single pass, so a password
        // containing %1 stays intact.
        text += QStringLiteral("MONITOR %1 1 %2 %3 secondary\n")
                    .arg(monitor.ups, confQuote(monitor.user), confQuote(monitor.password));
    }
    // The defaults of NUT's sample configuration: a poll every 5 seconds, on battery too.
    text += QStringLiteral("MINSUPPLIES 1\nSHUTDOWNCMD \"/bin/true\"\nPOLLFREQ 5\nPOLLFREQALERT 5\n"
                           "DEADTIME 15\nRBWARNTIME 43200\nNOCOMMWARNTIME 300\nFINALDELAY 5\n");
    text += QStringLiteral("POWERDOWNFLAG %1\nNOTIFYCMD %2\n").arg(dir.filePath("killpower"), notify.fileName());
    // Only these two events run the script, so no others reach the events file.
    text += QStringLiteral("NOTIFYFLAG ONBATT EXEC\nNOTIFYFLAG ONLINE EXEC\n");
    if (tls) {
        text += QStringLiteral("FORCESSL 1\nCERTVERIFY 0\n");
    }
    conf.write(text.toUtf8());
    conf.close();
    conf.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("NUT_CONFPATH", dir_.path());
    environment.insert("NUT_STATEPATH", dir_.path());
    environment.insert("NUT_ALTPIDPATH", dir_.path());
    process_.setProcessEnvironment(environment);
    // upsmon names every UPS it watches on start-up: its words go to a file, not between the figures.
    process_.setStandardOutputFile(dir.filePath("upsmon.log"));
    // Both streams share one log; appending keeps this one from truncating it.
    process_.setStandardErrorFile(dir.filePath("upsmon.log"), QIODevice::Append);
    // With -F and -p upsmon stays in the foreground as a single process, so pid() and terminate()
    // apply to the process that does the monitoring.
    process_.start("/lib/nut/upsmon", {"-F", "-p"});
    ChildProcesses::add(&process_);
    process_.waitForStarted();
}

Upsmon::~Upsmon()
{
    // Taken off the list first, so the signal handler cannot meet a pointer to a destroyed
    // process.
    ChildProcesses::remove(&process_);
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

QList<QPair<qint64, QString>> Upsmon::notifications() const
{
    QList<QPair<qint64, QString>> events;
    QFile file(QDir(dir_.path()).filePath("events"));
    // The file appears with the first event; until then the result is empty.
    if (!file.open(QIODevice::ReadOnly)) {
        return events;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        // Skips the empty piece that split() leaves after the last newline.
        if (space > 0) {
            events.append({line.left(space).toLongLong(), QString::fromUtf8(line.mid(space + 1))});
        }
    }
    return events;
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 residentKilobytes(qint64 pid)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // "VmRSS:   12345 kB" yields 12345.
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

qint64 cpuMilliseconds(qint64 pid)
{
    QFile stat(pid ? QStringLiteral("/proc/%1/stat").arg(pid) : QStringLiteral("/proc/self/stat"));
    stat.open(QIODevice::ReadOnly);
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces): utime and stime are the 12th and 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // A process that has gone leaves no text to split, and its figure is 0.
    if (fields.size() < 13) {
        return 0;
    }
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    // Multiplying first keeps the precision: at 100 ticks a second, 7 ticks give 70 ms, where
    // dividing first would give 0.
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}
