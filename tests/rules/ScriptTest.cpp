/*
 * Runs real shell scripts through PowerActions and checks what ends up in the log and in the
 * mocked notification server. init builds new services for each test and notes how many Notify
 * calls the mock has recorded so far; tests look only at the calls after that mark. A script that
 * fails still lets the task finish, so the outcome is read from the log lines and the notices, not
 * from awaitTask.
 */
#include "ScriptTest.h"

#include "AsyncTest.h"
#include "core/Log.h"
#include "DBusMock.h"
#include "platform/DBusNotificationService.h"
#include "platform/LogindPowerControl.h"
#include "rules/PowerActions.h"

#include <QDir>
#include <QFile>
#include <QTest>

void ScriptTest::init()
{
    log_.clear();
    setLogSink([this](const QString& line) { log_ << line; });
    dir_ = std::make_unique<QTemporaryDir>();
    notifications_ = std::make_unique<DBusNotificationService>();
    power_ = std::make_unique<LogindPowerControl>();
    actions_ = std::make_unique<PowerActions>(*power_, *notifications_);
    // Taken last, so that only calls made by the test itself count as new.
    notifyBase_ = DBusMock::notifications().calls("Notify").size();
}

// actions_ was built on the other two services, so it goes first. The sink captures this and is
// removed last.
void ScriptTest::cleanup()
{
    actions_.reset();
    notifications_.reset();
    power_.reset();
    setLogSink({});
}

// The file gets neither an execute bit nor an interpreter line, so these scripts work only because
// they are handed to a shell. QFile closes on return, which flushes the body before the script
// runs.
QString ScriptTest::writeScript(const QString& name, const QByteArray& body)
{
    const QString path = QDir(dir_->path()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(body);
    return path;
}

void ScriptTest::scriptThatSucceedsLogsTwoLines()
{
    const QString marker = QDir(dir_->path()).filePath("ran");
    const QString script = writeScript("ok.sh", "touch '" + marker.toUtf8() + "'\n");
    QVERIFY(awaitTask(actions_->runScript(script)).value);
    QVERIFY(QFile::exists(marker));
    QCOMPARE(log_, (QStringList{"Executing script: " + script, "Script executed successfully"}));
    QCOMPARE(DBusMock::notifications().calls("Notify").size(), notifyBase_);
}

void ScriptTest::missingScriptUnderHomeShowsBothPaths()
{
    QVERIFY(awaitTask(actions_->runScript("~/orvik-no-such-script.sh")).value);
    // The log shows the path with the home directory filled in, while the notice below keeps it as
    // the user typed it.
    QCOMPARE(log_.last(), "Error: Script not found at path: " + QDir::homePath() + "/orvik-no-such-script.sh");
    const QList<QVariantList> posted = DBusMock::notifications().calls("Notify").mid(notifyBase_);
    QCOMPARE(posted.size(), 1);
    // Arguments of Notify count from 0: 3 is the title and 4 the body.
    QCOMPARE(posted[0].at(3).toString(), QString("Orvik: Error"));
    QCOMPARE(posted[0].at(4).toString(), QString("Script not found: ~/orvik-no-such-script.sh"));
}

// A directory exists, so it passes the check for a missing script and fails only when run. 126 is
// the shell's code for something found but not executable.
void ScriptTest::directoryPathFailsWithExitCode()
{
    QVERIFY(awaitTask(actions_->runScript(dir_->path())).value);
    QVERIFY2(log_.contains("Script exited with code: 126"), qPrintable(log_.join('\n')));
    QVERIFY(log_.join('\n').contains("Script error: "));
    QCOMPARE(DBusMock::notifications().calls("Notify").mid(notifyBase_).last().at(4).toString(),
             QString("Script failed with exit code 126"));
}

void ScriptTest::floodOfOutputKeepsABoundedHead()
{
    // 50 MB on each stream, with a multi-byte character across the cut: the script runs to its end,
    // and the log keeps the first 64 KiB of each stream and says how much was cut.
    const QString script = writeScript(
        "noisy.sh", "printf 'x%.0s' $(seq 65535); printf '\\303\\251'; head -c 52428800 /dev/zero | tr '\\0' 'y'\n"
                    "head -c 52428800 /dev/zero | tr '\\0' 'z' >&2\n");
    QVERIFY(awaitTask(actions_->runScript(script), 120000).value);
    const QString output = log_.value(1);
    // The limit of 65536 bytes falls inside the two-byte character after the 65535 x. Its first
    // byte is dropped too, so that no broken character is logged: 1 + 52428800 + 1 = 52428802
    // bytes cut.
    QCOMPARE(output, "Script output: " + QString(65535, 'x') + QString(" [%1 more bytes cut]").arg(1 + 52428800 + 1));
    QCOMPARE(log_.value(2),
             "Script error: " + QString(65536, 'z') + QString(" [%1 more bytes cut]").arg(52428800 - 65536));
    QCOMPARE(log_.last(), QString("Script executed successfully"));
}

void ScriptTest::nonZeroExitIsNotified()
{
    const QString script = writeScript("fail.sh", "printf '\\xff\\xfe'\nexit 3\n");
    // The bytes FF FE cannot occur in UTF-8. The exact list below shows that no output line
    // appears between the start and the exit code.
    QVERIFY(awaitTask(actions_->runScript(script)).value);
    // Output that is not UTF-8 is not printed.
    QCOMPARE(log_, (QStringList{"Executing script: " + script, "Script exited with code: 3"}));
    QCOMPARE(DBusMock::notifications().calls("Notify").mid(notifyBase_).last().at(4).toString(),
             QString("Script failed with exit code 3"));
}
