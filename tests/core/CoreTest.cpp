#include "CoreTest.h"

#include "core/Detach.h"
#include "core/Log.h"

#include <QCoroTimer>
#include <QTest>
#include <stdexcept>

namespace {
QCoro::Task<int> failLater()
{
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
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 3, 42));
    QCOMPARE(stampedLine("✓ Power Restored", now, underJournal), expected);
}
