#include "monitor/ServerConnections.h"
#include "nut/UserRights.h"
#include "services/ServerEndpoint.h"

// The connections made beside the monitored ones, each of its own: asking a server what it
// serves, and the UPS controls of a record.

std::unique_ptr<UpsControlsConnection> ServerConnections::controlsConnection(const QUuid& serverId) const
{
    const NUTServer* server = context_.server(serverId);
    if (!server || server->isUPower()) {
        return nullptr;
    }
    const std::optional<ServerEndpoint> endpoint =
        ServerEndpoints::of(*server, keychain_.retrieveCredentials(server->keyringAccount()));
    if (!endpoint) {
        return nullptr;
    }
    return std::make_unique<UpsControlsConnection>(endpoint->host, endpoint->port, endpoint->upsName,
                                                   endpoint->username, endpoint->password, endpoint->tls, clock_);
}

QCoro::Task<UPSTable> ServerConnections::discoverUPS(QString host, qint64 port, std::optional<QString> username,
                                                     std::optional<QString> password, TlsPolicy tls,
                                                     std::shared_ptr<ConnectionTestReport> report)
{
    if (!ServerEndpoints::isTcpPort(port)) {
        throw NUTClientError::connectionFailed(ServerEndpoints::invalidPortText(port));
    }
    NUTClient client(host, quint16(port), QString(), username, password);
    client.setTlsPolicy(std::move(tls));
    const auto tellTls = [&] {
        if (report) {
            report->encrypted = client.encryption() == NUTClient::Encryption::Encrypted;
            report->notOffered = client.encryption() == NUTClient::Encryption::NotOffered;
            report->outcome = client.tlsOutcome();
        }
    };
    try {
        co_await client.connectWithTimeout();
        tellTls();
        const UPSTable table = co_await client.listUPS();
        // The user's rights are the same for every UPS of the server: one is asked about.
        if (report && !table.isEmpty()) {
            const QString ups = table.firstKey(); // named: see the g++ 12 note in NUTClient::authenticate
            report->rights = co_await checkUserRights(client, ups);
        }
        client.disconnect();
        co_return table;
    } catch (const NUTClientError&) {
        tellTls();
        client.disconnect();
        throw;
    }
}
