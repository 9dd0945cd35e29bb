/*
 * Turns a server record and its credentials into the values a connection needs, and those values
 * into a client. A record whose port is out of range gives no endpoint, so callers must handle the
 * empty case.
 */
#include "services/ServerEndpoint.h"

#include "services/ServerTls.h"

std::unique_ptr<NUTClient> ServerEndpoint::makeClient(const NUTClient::Timing& timing) const
{
    // The TLS policy is no constructor argument, so it is set before the client is handed out.
    auto client = std::make_unique<NUTClient>(host, port, upsName, username, password, timing);
    client->setTlsPolicy(tls);
    return client;
}

namespace ServerEndpoints {

bool isTcpPort(qint64 port)
{
    return port >= 1 && port <= 65535;
}

QString addressKey(const QString& host, int port)
{
    return host.toLower() + QLatin1Char(' ') + QString::number(port);
}

QString invalidPortText(qint64 port)
{
    return QStringLiteral("Invalid port number: %1").arg(port);
}

std::optional<ServerEndpoint> of(const NUTServer& server,
                                 const std::optional<KeychainManager::Credentials>& credentials)
{
    // Checked before the cast to quint16, which would wrap: 65537 would become port 1.
    if (!isTcpPort(server.port())) {
        return std::nullopt;
    }
    return ServerEndpoint{server.host(),
                          quint16(server.port()),
                          server.upsName(),
                          credentials ? credentials->username : std::nullopt,
                          credentials ? credentials->password : std::nullopt,
                          tlsPolicyOf(server)};
}

} // namespace ServerEndpoints
