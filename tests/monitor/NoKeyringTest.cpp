/*
 * Starts the monitor against two scripted UPS servers after the session's keyring daemon was
 * killed, then runs a new daemon and checks what changes. One server has credentials saved and the
 * other has none, so the second shows that a keyring's arrival leaves such a server alone. The
 * order matters: the credentials are saved while the first daemon still runs, and monitoring
 * starts only once its bus name is gone. The checks read what the scripted servers received and
 * what the fixture's log holds.
 */
#include "NoKeyringTest.h"

#include "AsyncTest.h"
#include "MonitorFixture.h"
#include "ScriptedNutServer.h"

#include <csignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {

const QString secretService = QStringLiteral("org.freedesktop.secrets");

bool keyringRuns()
{
    // Asks the bus daemon whether the name has an owner; a call to the service itself could make
    // the bus start a keyring again.
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(secretService);
}

std::unique_ptr<ScriptedNutServer> onlineUps()
{
    auto server = std::make_unique<ScriptedNutServer>();
    server->respond([](QTcpSocket* peer, const QByteArray& line) {
        if (line.startsWith("LIST UPS")) { // the monitor asks now and then which UPSes a server has
            peer->write("BEGIN LIST UPS\nUPS ups1 \"\"\nEND LIST UPS\n");
        } else if (line.startsWith("LIST VAR")) {
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"battery.charge", "80"}, {"ups.status", "OL"}}));
        } else if (line.startsWith("GET VAR")) {
            peer->write("VAR ups1 ups.status \"OL\"\n");
        } else {
            // USERNAME, PASSWORD and whatever else the client sends are accepted, so a login
            // succeeds as soon as one is tried.
            peer->write("OK\n");
        }
    });
    return server;
}

} // namespace

void NoKeyringTest::initTestCase()
{
    // Without this variable the pid passed to kill() would be 0, which signals the test's own
    // process group.
    QVERIFY2(qEnvironmentVariableIsSet("KEYRING_PID"), "run through tests/support/with-dbus-mocks");
}

void NoKeyringTest::serversStartAtOnceAndLogInWhenAKeyringAppears()
{
    // The keyring's files outlive its daemon: the item saved now is there when a keyring comes back.
    const QByteArray keyringData = qgetenv("XDG_DATA_HOME");
    MonitorFixture fixture;
    auto withLogin = onlineUps();
    auto withoutLogin = onlineUps();
    NUTServer* a = fixture.addServer("A", withLogin->port());
    NUTServer* b = fixture.addServer("B", withoutLogin->port());
    // Stored under A's id only; B stays without credentials.
    fixture.keychain.saveCredentials(QString("monitor"), QString("secret"), a->idText());
    ::kill(pid_t(qEnvironmentVariableIntValue("KEYRING_PID")), SIGTERM);
    // kill() returns before the daemon has gone, so the test waits for the bus name to be
    // released.
    QTRY_VERIFY_WITH_TIMEOUT(!keyringRuns(), 10000);
    fixture.log.clear();

    QVERIFY(awaitTask(fixture.coordinator->startMonitoring()).value);
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(a->id()));
    QTRY_VERIFY(fixture.coordinator->currentStatuses().contains(b->id()));
    QVERIFY(!withLogin->received().contains("USERNAME monitor"));
    const QStringList said = fixture.log.filter("keyring", Qt::CaseInsensitive);
    // Comparing the whole list also fails if the notice comes twice, for example once for each
    // server.
    QCOMPARE(said, QStringList{"No keyring service: servers with a user name cannot log in until one runs"});

    QProcess keyring;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (keyringData.isEmpty()) {
        environment.remove("XDG_DATA_HOME"); // the fixture's own data folder is not the keyring's
    } else {
        environment.insert("XDG_DATA_HOME", QString::fromLocal8Bit(keyringData));
    }
    keyring.setProcessEnvironment(environment);
    keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    QVERIFY(keyring.waitForStarted());
    keyring.write("orvik-test");
    // The daemon reads the unlock password from standard input up to its end, so the channel has
    // to be closed.
    keyring.closeWriteChannel();
    const auto stopKeyring = qScopeGuard([&keyring] {
        keyring.terminate();
        keyring.waitForFinished(5000);
    });

    // A connected server is connected again, logged in; the one without credentials is left as it is.
    QTRY_VERIFY_WITH_TIMEOUT(withLogin->received().contains("USERNAME monitor"), 15000);
    QVERIFY(withLogin->received().contains("PASSWORD secret"));
    QTRY_COMPARE(withLogin->openConnectionCount(), 1);
    QVERIFY(fixture.coordinator->currentStatuses().contains(a->id()));
    QVERIFY2(withoutLogin->connectionCount() == 1,
             qPrintable(QString("%1 connections; the log:\n").arg(withoutLogin->connectionCount()) +
                        fixture.log.join('\n')));
    QVERIFY(!withoutLogin->received().contains("USERNAME monitor"));
    QVERIFY(fixture.log.contains("Keyring service found: servers with a user name log in from now on"));
    QVERIFY(fixture.log.filter("Failed to retrieve").isEmpty());
}
