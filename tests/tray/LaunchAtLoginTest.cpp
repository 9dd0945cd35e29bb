/*
 * Runs LaunchAtLogin against a scratch directory named by XDG_CONFIG_HOME and checks the desktop
 * entry it writes, the lines it logs and the result it returns. init makes the directory and
 * routes log lines into a shared list before a test function or data row runs; cleanup undoes
 * both. Outside programs judge the entries as well: desktop-file-validate checks the format, and
 * Python with GLib or Gio shows how a desktop reads them, so these must be installed for the tests
 * to pass.
 */
#include "LaunchAtLoginTest.h"

#include "core/Log.h"
#include "platform/LaunchAtLogin.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList logged;
QTemporaryDir* config = nullptr;

} // namespace

void LaunchAtLoginTest::init()
{
    config = new QTemporaryDir;
    // Must be set before a test asks for an entry path, or the test would work on the user's real
    // autostart directory.
    qputenv("XDG_CONFIG_HOME", config->path().toUtf8());
    logged.clear();
    setLogSink([](const QString& line) { logged << line; });
}

void LaunchAtLoginTest::cleanup()
{
    // The sink and the variable go before the directory does, so that neither refers to this
    // test's state afterwards.
    setLogSink({});
    qunsetenv("XDG_CONFIG_HOME");
    delete config;
    config = nullptr;
}

void LaunchAtLoginTest::registersAValidEntryAndRemovesIt()
{
    // A program path that needs the desktop entry's quoting.
    LaunchAtLogin login("org.orvik.Orvik", "/opt/my apps/$HOME/orvik");
    QCOMPARE(login.entryPath(), config->path() + "/autostart/org.orvik.Orvik.desktop");
    QVERIFY(!login.isRegistered());
    QVERIFY(login.update(true));
    QCOMPARE(logged, QStringList{"Registered for launch at login"});
    QVERIFY(login.isRegistered());
    QFile entry(login.entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    // In the file this reads "/opt/my apps/\\$HOME/orvik": quoting turns $ into \$, and the
    // escaping of string values then doubles that backslash.
    QVERIFY(entry.readAll().contains("Exec=\"/opt/my apps/\\\\$HOME/orvik\"\n"));
    QProcess validate;
    validate.start("desktop-file-validate", {login.entryPath()});
    QVERIFY(validate.waitForFinished(10000));
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    // The desktop skips an entry whose program is gone (after the package's removal); this
    // program does not exist, the shell does.
    const auto launchable = [](const QString& path) {
        QProcess gio;
        gio.start("/usr/bin/python3",
                  {"-c",
                   "import sys, gi\ngi.require_version('Gio', '2.0')\nfrom gi.repository import Gio\n"
                   "try:\n    Gio.DesktopAppInfo.new_from_filename(sys.argv[1])\nexcept TypeError:\n"
                   "    sys.exit(3)  # no app info: the desktop would skip it\n",
                   path});
        // A timeout or a failed start gives -1, and a Python error such as a missing module exits
        // with 1, so neither passes for the expected 0 or 3.
        return gio.waitForFinished(10000) ? gio.exitCode() : -1;
    };
    QCOMPARE(launchable(login.entryPath()), 3);
    LaunchAtLogin installed("org.orvik.Shell", "/bin/sh");
    QVERIFY(installed.update(true));
    QCOMPARE(launchable(installed.entryPath()), 0);
    QVERIFY(installed.update(false));
    // Drops the two lines logged by the second entry's registration and removal, leaving the first
    // entry's single line for the comparison at the end.
    logged.removeLast();
    logged.removeLast();

    QVERIFY(login.update(false));
    QVERIFY(!login.isRegistered());
    QVERIFY(login.update(false)); // nothing to remove is no failure
    QCOMPARE(logged, (QStringList{"Registered for launch at login", "Unregistered from launch at login",
                                  "Unregistered from launch at login"}));
}

void LaunchAtLoginTest::failuresAreLoggedAndSaySo()
{
    LaunchAtLogin login("org.orvik.Orvik", "/usr/bin/orvik");
    // A file where the autostart directory should be.
    QFile blocker(config->path() + "/autostart");
    // Opening for writing creates the empty file, and no directory can then be made under the same
    // name.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!login.update(true));
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.first().startsWith("Failed to update launch at login: "), qPrintable(logged.first()));

    // A directory where the entry should be: it cannot be removed as a file.
    QVERIFY(QFile::remove(blocker.fileName()));
    // Creates the autostart directory and, inside it, a directory named like the entry; this works
    // only once the blocking file is gone.
    QVERIFY(QDir().mkpath(login.entryPath()));
    logged.clear();
    QVERIFY(!login.update(false));
    QCOMPARE(logged, QStringList{"Failed to update launch at login: " + login.entryPath() + " is a directory"});
}

void LaunchAtLoginTest::anyProgramPathIsQuotedForTheLauncher_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << "/usr/bin/orvik";
    QTest::newRow("space and dollar") << "/opt/my apps/$HOME/orvik";
    // Left unescaped, "%/" and "%f" would both be taken for field codes and vanish from the path,
    // so each % has to be written as %%.
    QTest::newRow("percent") << "/opt/100%/orvik %f";
    QTest::newRow("backslash") << "/opt/back\\slash/orvik";
    QTest::newRow("quote and backtick") << "/opt/\"q\" `t`/orvik";
    QTest::newRow("shell words") << "/opt/a;b & c|d > e/o'rvik";
}

// The entry passes the format's validator, and GLib reads back the very path: strings unescaped,
// %% taken as %, then the command line split as a launcher does.
void LaunchAtLoginTest::anyProgramPathIsQuotedForTheLauncher()
{
    QFETCH(QString, program);
    LaunchAtLogin login("org.orvik.Orvik", program);
    QVERIFY(login.update(true));
    QProcess validate;
    validate.start("desktop-file-validate", {login.entryPath()});
    QVERIFY(validate.waitForFinished(10000));
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());

    // A path that the shell split cuts into several arguments comes back joined by a separator, so
    // it no longer equals the program.
    const char* launcher = R"py(
import re, sys
from gi.repository import GLib
keys = GLib.KeyFile()
keys.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)
line = keys.get_string("Desktop Entry", "Exec")
line = re.sub("%(.)", lambda m: "%" if m.group(1) == "%" else "", line)
ok, argv = GLib.shell_parse_argv(line)
sys.stdout.write("\\0".join(argv))
)py";
    QProcess glib;
    glib.start("/usr/bin/python3", {"-c", launcher, login.entryPath()});
    QVERIFY(glib.waitForFinished(10000));
    QVERIFY2(glib.exitCode() == 0, glib.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(glib.readAllStandardOutput()), program);
}
