#pragma once

#include "model/KeychainManager.h"
#include "model/NUTServer.h"
#include "nut/NUTClient.h"

#include <memory>
#include <optional>
#include <QString>

// Where and how a record's server is reached: host, a checked TCP port, the UPS, the login and
// the TLS policy. Made from a record here, in one place, for every caller that connects for a
// record (the monitor, the UPS controls, the diagnostic report), so they never disagree on a port.
struct ServerEndpoint
{
    QString host;
    quint16 port = 0;
    QString upsName;
    std::optional<QString> username;
    std::optional<QString> password;
    TlsPolicy tls;

    // A client of this endpoint; the caller says what it does (logs in, its clock).
    std::unique_ptr<NUTClient> makeClient(const NUTClient::Timing& timing = {}) const;
};

namespace ServerEndpoints {
// Whether `port` is a TCP port a server can listen on (1 to 65535).
bool isTcpPort(qint64 port);
// "host port", the host in lower case: one server, however its records spell it.
QString addressKey(const QString& host, int port);
// "Invalid port number: 0": what a record with such a port says instead of connecting.
QString invalidPortText(qint64 port);
// The endpoint of `server` with `credentials`; none when its port is no TCP port.
std::optional<ServerEndpoint> of(const NUTServer& server,
                                 const std::optional<KeychainManager::Credentials>& credentials);
} // namespace ServerEndpoints
