/*
 * Turns server records into endpoints and checks which ports are accepted. A row holds a host, a
 * port and one expected text, either the endpoint as host and port or the message for a port
 * outside 1 to 65535. For an accepted port the test follows the login and TLS mode into the
 * endpoint, then host, port and TLS mode into the client made from it.
 */
#include "ServerEndpointTest.h"

#include "services/ServerEndpoint.h"

#include <QTest>

void ServerEndpointTest::recordsBecomeEndpoints_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expected"); // "host port", or the reason there is none
    QTest::newRow("default port") << "nas.local" << 3493 << "nas.local 3493";
    QTest::newRow("lowest") << "10.0.0.5" << 1 << "10.0.0.5 1";
    QTest::newRow("highest") << "::1" << 65535 << "::1 65535";
    QTest::newRow("zero") << "nas" << 0 << "Invalid port number: 0";
    QTest::newRow("negative") << "nas" << -1 << "Invalid port number: -1";
    QTest::newRow("past the last") << "nas" << 65536 << "Invalid port number: 65536";
    QTest::newRow("far past") << "nas" << 70000 << "Invalid port number: 70000";
}

void ServerEndpointTest::recordsBecomeEndpoints()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, expected);
    NUTServer record(QStringLiteral("Rack"), host, port, QStringLiteral("ups1"));
    record.setTlsMode(QStringLiteral("Required"));
    const KeychainManager::Credentials login{QStringLiteral("monitor"), QStringLiteral("secret")};
    const std::optional<ServerEndpoint> endpoint = ServerEndpoints::of(record, login);
    // A missing endpoint has to mean a bad port. Were a good record refused, the message built
    // here would not match its "host port" text and the row would fail.
    if (!endpoint) {
        QCOMPARE(ServerEndpoints::invalidPortText(port), expected);
        QVERIFY(!ServerEndpoints::isTcpPort(port));
        return;
    }
    QCOMPARE(endpoint->host + " " + QString::number(endpoint->port), expected);
    QCOMPARE(endpoint->upsName, "ups1");
    QCOMPARE(endpoint->username, std::optional<QString>("monitor"));
    QCOMPARE(endpoint->password, std::optional<QString>("secret"));
    QCOMPARE(int(endpoint->tls.mode), int(TlsMode::Required));
    // A client made from it speaks to that endpoint, with its policy.
    const std::unique_ptr<NUTClient> client = endpoint->makeClient();
    QCOMPARE(client->host(), host);
    QCOMPARE(int(client->port()), port);
    QCOMPARE(int(client->tlsPolicy().mode), int(TlsMode::Required));
}
