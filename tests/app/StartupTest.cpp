#include "StartupTest.h"

#include "DBusMock.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

void StartupTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void StartupTest::asksForNotificationPermissionOnce()
{
    // The shutdown manager and the monitor both want the permission at start; the desktop's
    // notification service must be asked once.
    const DBusMock notifications = DBusMock::notifications();
    notifications.clearCalls();
    QTemporaryDir dataHome;
    QProcess orvik;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", dataHome.path());
    orvik.setProcessEnvironment(environment);
    orvik.start(ORVIK_PATH, {});
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += orvik.readAllStandardOutput()).contains("Notification permission granted"),
                             10000);
    QTest::qWait(500);
    orvik.terminate();
    QTRY_COMPARE_WITH_TIMEOUT(orvik.state(), QProcess::NotRunning, 5000);
    QCOMPARE(orvik.exitCode(), 0);
    QCOMPARE(notifications.calls("GetServerInformation").size(), 1);
}
