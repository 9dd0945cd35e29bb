/*
 * Opens the connection on demand: ready() and readVariable() share one connection check, and a
 * newly opened connection gets its own UpsControls over the same client.
 */
#include "nut/UpsControlsConnection.h"

#include "nut/NutProtocol.h"

// upsName_ and hasCredentials_ are declared before client_, so they read the arguments before
// client_ moves them away.
UpsControlsConnection::UpsControlsConnection(QString host, quint16 port, QString upsName,
                                             std::optional<QString> username, std::optional<QString> password,
                                             TlsPolicy tls, Clock& clock, UpsControls::Timing timing)
    : upsName_(upsName), hasCredentials_(username && password), clock_(clock), timing_(timing),
      client_(std::move(host), port, std::move(upsName), std::move(username), std::move(password))
{
    client_.setTlsPolicy(std::move(tls));
    client_.setClock(clock);
}

UpsControlsConnection::~UpsControlsConnection()
{
    client_.disconnect();
}

QCoro::Task<UpsControls*> UpsControlsConnection::ready()
{
    if (!client_.isConnected()) {
        co_await client_.connectWithTimeout();
        // A new object forgets the tracking answer cached for the old connection. Pointers from an
        // earlier ready() dangle from here on, so callers ask again instead of keeping one.
        controls_ = std::make_unique<UpsControls>(client_, clock_, timing_);
    }
    co_return controls_.get();
}

QCoro::Task<std::optional<QString>> UpsControlsConnection::readVariable(QString variable)
{
    co_await ready();
    // Built apart from the co_await: g++ 12 miscompiles a braced list inside one.
    const QString line = NutProtocol::commandLine(QStringLiteral("GET VAR"), QStringList{upsName_, variable});
    const QString reply = co_await client_.sendCommand(line);
    co_return NutProtocol::getVarValue(reply, upsName_, variable);
}
