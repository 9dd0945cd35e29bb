/*
 * Checks that an exception in a detached coroutine ends as one log line, that a log line is
 * stamped with the time only outside the journal, and that a secret is blanked in several
 * spellings. The last two are plain text comparisons driven by tables, while the first needs a
 * running event loop for its timers.
 */
#include "CoreTest.h"

#include "core/Detach.h"
#include "core/Error.h"
#include "core/Log.h"

#include <QCoroTimer>
#include <QTest>
#include <stdexcept>

namespace {
QCoro::Task<int> failLater()
{
    // The sleep suspends the coroutine, so the exception is thrown from the event loop after
    // detach() has returned, where no caller could catch it.
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    throw std::runtime_error("the server went away");
}

QCoro::Task<void> succeedLater()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
}
} // namespace

void CoreTest::failingDetachedTaskLeavesALogLine()
{
    QStringList lines;
    setLogSink([&lines](const QString& line) { lines << line; });
    detach(failLater(), QStringLiteral("Poll of ups1"));
    detach(succeedLater(), QStringLiteral("Quiet work"));
    QTRY_COMPARE(lines, QStringList{"ERROR: Poll of ups1 failed: the server went away"});
    // The expected line may arrive before the second task ends. Another 50 ms of event loop
    // outlasts its 10 ms sleep, so a line logged for the successful task would be counted.
    QTest::qWait(50);
    QCOMPARE(lines.size(), 1);
    setLogSink({});
}

void CoreTest::logLinesCarryTheLocalTime_data()
{
    QTest::addColumn<bool>("underJournal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("terminal or file") << false << "2026-12-13 09:05:03.042 ✓ Power Restored";
    QTest::newRow("systemd journal") << true << "✓ Power Restored";
}

void CoreTest::logLinesCarryTheLocalTime()
{
    QFETCH(bool, underJournal);
    QFETCH(QString, expected);
    // The time is passed in, so the result does not depend on the clock. Fields are zero-padded:
    // 9, 5, 3 and 42 ms give 09:05:03.042.
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 3, 42));
    QCOMPARE(stampedLine("✓ Power Restored", now, underJournal), expected);
}

void CoreTest::secretsAreRedactedInEveryForm_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("redacted");
    QTest::newRow("as it is") << "plainSecret99"
                              << "ERR ACCESS-DENIED wrong password plainSecret99"
                              << "ERR ACCESS-DENIED wrong password ***REDACTED***";
    // The escaped form is longer than the secret, with a backslash before the quote and the #. All
    // of it must go, while the enclosing quotes stay.
    QTest::newRow("quoted as a NUT argument") << "pa ss\"wd #1"
                                              << "PASSWORD \"pa ss\\\"wd \\#1\""
                                              << "PASSWORD \"***REDACTED***\"";
    QTest::newRow("percent-encoded, either case") << "tok_en"
                                                  << "/x?token=a&t=tok%5Fen&u=tok%5fen"
                                                  << "/x?token=***REDACTED***&t=***REDACTED***&u=***REDACTED***";
    // The é is two bytes in UTF-8, C3 and A9, and the A is encoded although it need not be.
    QTest::newRow("every byte encoded") << "Aé"
                                        << "%41%C3%A9."
                                        << "***REDACTED***.";
    // Neither another letter case nor a mere prefix counts as the secret.
    QTest::newRow("others stay") << "secret"
                                 << "Secret and secre"
                                 << "Secret and secre";
}

void CoreTest::secretsAreRedactedInEveryForm()
{
    QFETCH(QString, secret);
    QFETCH(QString, text);
    QFETCH(QString, redacted);
    QCOMPARE(redactSecrets(text, {secret}), redacted);
}
