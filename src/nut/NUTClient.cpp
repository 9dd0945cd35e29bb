#include "nut/NUTClient.h"

#include "core/Log.h"
#include "core/SignalWait.h"
#include "core/Utf8.h"

#include <QCoroTimer>
#include <QDeadlineTimer>

using namespace std::chrono_literals;

namespace {

std::chrono::milliseconds remaining(const QDeadlineTimer& deadline)
{
    return std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime()));
}

// A list reply is complete once its END LIST line, or an ERR line in its place, has arrived whole.
bool listReplyComplete(const QByteArray& reply)
{
    qsizetype end = reply.startsWith("END LIST") ? 0 : reply.indexOf("\nEND LIST");
    if (end >= 0 && reply.indexOf('\n', end + 1) >= 0) {
        return true;
    }
    const QByteArray trimmed = reply.trimmed();
    return trimmed.startsWith("ERR") && reply.indexOf('\n', reply.indexOf("ERR")) >= 0;
}

} // namespace

// Holds the client's one exchange slot for the life of an exchange and hands it on afterwards.
class NUTClient::ExchangeTurn
{
public:
    explicit ExchangeTurn(QPointer<NUTClient> client) : client_(std::move(client)) { client_->exchangeBusy_ = true; }
    ~ExchangeTurn()
    {
        if (client_) {
            client_->exchangeBusy_ = false;
            Q_EMIT client_->exchangeFinished();
        }
    }
    ExchangeTurn(const ExchangeTurn&) = delete;
    ExchangeTurn& operator=(const ExchangeTurn&) = delete;

private:
    QPointer<NUTClient> client_;
};

NUTClient::NUTClient(QString host, quint16 port, QString upsName, std::optional<QString> username,
                     std::optional<QString> password, QObject* parent)
    : QObject(parent), host_(std::move(host)), port_(port), upsName_(std::move(upsName)),
      username_(std::move(username)), password_(std::move(password))
{}

NUTClient::~NUTClient()
{
    stopUpdates();
    if (connection_) {
        connection_->disconnect(this);
        connection_->cancel();
    }
}

// --- Connection ---------------------------------------------------------------------------------

QCoro::Task<void> NUTClient::connect()
{
    QPointer<NUTClient> self(this);
    co_await openConnection(StateHandler::Logging, 100, QStringLiteral("Could not establish connection"));
    if (hasCredentials()) {
        co_await authenticate(*username_, *password_);
    }
    if (!self) {
        throw NUTClientError::notConnected();
    }
    startUpdates();
    co_await updateStatus();
}

QCoro::Task<void> NUTClient::connectWithTimeout()
{
    co_await openConnection(StateHandler::Silent, 60,
                            QStringLiteral("Could not establish connection within 3 seconds"));
    if (hasCredentials()) {
        co_await authenticate(*username_, *password_);
    }
}

QCoro::Task<void> NUTClient::openConnection(StateHandler variant, int pollBudget, QString failureText)
{
    QPointer<NUTClient> self(this);
    if (port_ == 0) {
        throw NUTClientError::connectionFailed(QStringLiteral("Invalid port number: ") + QString::number(port_));
    }
    if (connection_) {
        connection_->disconnect(this);
        connection_->cancel();
        connection_->deleteLater();
    }
    auto* connection = new TcpConnection(this);
    connection_ = connection;
    QObject::connect(
        connection, &TcpConnection::stateChanged, this,
        [this, from = QPointer<TcpConnection>(connection), variant](TcpConnection::State state, const QString& error) {
            // Handled in a later turn of the loop, like any platform callback.
            QTimer::singleShot(0, this, [=, this] { onConnectionState(from, state, error, variant); });
        });
    connection->start(host_, port_);

    for (int poll = 0; poll < pollBudget && !isConnected_; ++poll) {
        co_await QCoro::sleepFor(50ms);
        if (!self) {
            throw NUTClientError::notConnected();
        }
        if (connection_ && connection_->state() == TcpConnection::State::Failed) {
            break;
        }
    }
    if (!isConnected_) {
        throw NUTClientError::connectionFailed(failureText);
    }
}

void NUTClient::onConnectionState(const QPointer<TcpConnection>& from, TcpConnection::State state, const QString& error,
                                  StateHandler variant)
{
    // News from a connection this client has since replaced says nothing about the current one.
    if (connection_ && connection_ != from) {
        return;
    }
    const bool logging = variant == StateHandler::Logging;
    const bool quiet = !logsConnectionStates_;
    switch (state) {
    case TcpConnection::State::Ready:
        setConnected(true);
        setErrorMessage(std::nullopt);
        if (logging && !quiet) {
            logLine(QStringLiteral("Connected to NUT server"));
        }
        break;
    case TcpConnection::State::Failed:
        setConnected(false);
        setErrorMessage(error);
        if (logging) {
            stopUpdates();
            if (!quiet) {
                logLine(QStringLiteral("Connection failed: ") + error);
            }
        }
        break;
    case TcpConnection::State::Cancelled:
        setConnected(false);
        if (logging) {
            stopUpdates();
            if (!quiet) {
                logLine(QStringLiteral("Connection cancelled"));
            }
        }
        break;
    case TcpConnection::State::Setup:
    case TcpConnection::State::Preparing:
        break;
    }
}

void NUTClient::disconnect()
{
    stopUpdates();
    if (TcpConnection* connection = connection_.data()) {
        connection_ = nullptr;
        // LOGOUT goes on this very connection, just before it closes, so it can never reach a
        // newer one; the connection deletes itself once closed.
        connection->setParent(nullptr);
        connection->cancelAfterSending(QByteArrayLiteral("LOGOUT\n"));
    }
    setConnected(false);
    setCurrentStatus(std::nullopt);
}

// --- Polling ------------------------------------------------------------------------------------

QCoro::Task<void> NUTClient::updateStatus()
{
    QPointer<NUTClient> self(this);
    if (!isConnected_ || !connection_) {
        throw NUTClientError::notConnected();
    }
    updateInFlight_ = true;
    try {
        const VariableTable variables = co_await listVariables();
        if (!self) {
            throw NUTClientError::notConnected();
        }
        // upsd says WAIT while it has no data from the driver yet (just started, driver restarting):
        // no fresh data, like DATA-STALE, and not a status to replace the last real one with.
        if (variables.value(QStringLiteral("ups.status")) == QLatin1String("WAIT")) {
            throw NUTClientError::dataStale();
        }
        updateInFlight_ = false;
        setCurrentStatus(UPSStatus::fromVariables(variables, upsName_));
    } catch (...) {
        if (self) {
            updateInFlight_ = false;
        }
        throw;
    }
}

void NUTClient::startUpdates()
{
    stopUpdates();
    updateTimer_ = new QTimer(this);
    updateTimer_->setInterval(pollInterval_);
    QObject::connect(updateTimer_, &QTimer::timeout, this, [this] { pollTick(); });
    updateTimer_->start();
}

QCoro::Task<void> NUTClient::pollTick()
{
    if (!isConnected_) {
        stopUpdates();
        co_return;
    }
    // A poll still waiting for its reply is not joined by a second one on the same connection.
    if (updateInFlight_) {
        co_return;
    }
    try {
        co_await updateStatus();
    } catch (...) {
        // A failed poll changes nothing: the last status stays published.
    }
}

void NUTClient::stopUpdates()
{
    if (updateTimer_) {
        updateTimer_->stop();
        updateTimer_->deleteLater();
        updateTimer_ = nullptr;
    }
}

// --- Listing ------------------------------------------------------------------------------------

QCoro::Task<UPSTable> NUTClient::listUPS()
{
    QPointer<NUTClient> self(this);
    const QString reply = co_await sendListCommand(QStringLiteral("LIST UPS"));
    const QString trimmed = reply.trimmed();
    if (self) {
        lastListUPSResponse_ = trimmed;
    }
    if (trimmed.startsWith(QLatin1String("ERR "))) {
        throw NUTClientError::listUPSFailed(trimmed);
    }
    co_return NutProtocol::parseUPSLines(reply);
}

QCoro::Task<VariableTable> NUTClient::listVariables()
{
    const QString command = NutProtocol::commandLine(QStringLiteral("LIST VAR"), QStringList(upsName_));
    const QString reply = co_await sendListCommand(command);
    // These two mean "no fresh data right now", not "the UPS reports nothing": an empty table
    // would wipe the last status and quietly disable every rule during an outage.
    const QString trimmed = reply.trimmed();
    if (trimmed.startsWith(QLatin1String("ERR DATA-STALE"))) {
        throw NUTClientError::dataStale();
    }
    if (trimmed.startsWith(QLatin1String("ERR DRIVER-NOT-CONNECTED"))) {
        throw NUTClientError::driverNotConnected();
    }
    co_return NutProtocol::looksLikeColonFormat(reply) ? NutProtocol::parseColonVariableLines(reply)
                                                       : NutProtocol::parseVariableLines(reply);
}

// --- Exchanges ----------------------------------------------------------------------------------

QCoro::Task<QString> NUTClient::sendCommand(QString command)
{
    co_return co_await exchange(std::move(command), ReplyKind::SingleLine);
}

QCoro::Task<QString> NUTClient::sendListCommand(QString command)
{
    co_return co_await exchange(std::move(command), ReplyKind::List);
}

QCoro::Task<void> NUTClient::authenticate(QString username, QString password)
{
    // (g++ 12 cannot take a braced list inside a co_await expression, hence the separate lines.)
    const QString userCommand = NutProtocol::commandLine(QStringLiteral("USERNAME"), QStringList(username));
    const QString userReply = (co_await sendCommand(userCommand)).trimmed();
    if (!userReply.startsWith(QLatin1String("OK"))) {
        throw NUTClientError::authenticationFailed(username, QStringLiteral("USERNAME command failed: ") + userReply);
    }
    const QString passwordCommand = NutProtocol::commandLine(QStringLiteral("PASSWORD"), QStringList(password));
    const QString passwordReply = (co_await sendCommand(passwordCommand)).trimmed();
    if (!passwordReply.startsWith(QLatin1String("OK"))) {
        throw NUTClientError::authenticationFailed(username,
                                                   QStringLiteral("PASSWORD command failed: ") + passwordReply);
    }
}

QCoro::Task<QString> NUTClient::exchange(QString command, ReplyKind kind)
{
    QPointer<NUTClient> self(this);
    if (!connection_) {
        throw NUTClientError::notConnected();
    }
    NutProtocol::checkCommandText(command);
    const QByteArray line = command.toUtf8() + '\n';
    const QDeadlineTimer deadline(exchangeTimeoutMs);

    // Wait for the exchange before this one; the time-out counts from the moment we were asked.
    while (exchangeBusy_) {
        co_await waitForSignal(self, &NUTClient::exchangeFinished, remaining(deadline));
        if (!self) {
            throw NUTClientError::notConnected();
        }
        if (exchangeBusy_ && deadline.hasExpired()) {
            throw NUTClientError::timeout();
        }
    }
    const QPointer<TcpConnection> connection = connection_;
    if (!connection) {
        throw NUTClientError::notConnected();
    }
    const ExchangeTurn turn(self);

    auto failure = [&]() -> NUTClientError {
        if (!self || !connection || self->connection_ != connection) {
            return NUTClientError::notConnected();
        }
        return NUTClientError::connectionFailed(connection->errorText());
    };
    // Suspends until the connection has news or the deadline passes.
    auto awaitActivity = [&](std::chrono::milliseconds limit) -> QCoro::Task<void> {
        connection->requestQuickAck();
        co_await waitForSignal(connection, &TcpConnection::activity, limit);
        if (!self || !connection) {
            throw NUTClientError::notConnected();
        }
    };

    // Bytes still buffered belong to an exchange that was given up; they are not our reply.
    connection->discardBuffered();
    if (!connection->send(line)) {
        throw failure();
    }

    if (kind == ReplyKind::SingleLine) {
        for (;;) {
            QByteArray reply = connection->takeLine();
            if (reply.isEmpty() && connection->peerClosed()) {
                reply = connection->takeAll();
                if (reply.isEmpty()) {
                    throw NUTClientError::invalidResponse(QStringLiteral("No data received"));
                }
            }
            if (!reply.isEmpty()) {
                const std::optional<QString> text = decodeStrictUtf8(reply);
                if (!text) {
                    throw NUTClientError::invalidResponse(QStringLiteral("No data received"));
                }
                co_return *text;
            }
            if (connection->hasReadError()) {
                throw failure();
            }
            if (deadline.hasExpired()) {
                throw NUTClientError::timeout();
            }
            co_await awaitActivity(remaining(deadline));
        }
    }

    QByteArray reply;
    for (int read = 0;; ++read) {
        while (connection->bytesAvailable() == 0 && !connection->peerClosed()) {
            if (connection->hasReadError()) {
                throw failure();
            }
            if (deadline.hasExpired()) {
                throw NUTClientError::timeout();
            }
            co_await awaitActivity(remaining(deadline));
        }
        reply += connection->takeAll();
        if (listReplyComplete(reply) || connection->peerClosed() || read + 1 >= listReadLimit) {
            break;
        }
        // Give the rest of the reply a moment to arrive; the pause ends early when it does.
        if (connection->bytesAvailable() == 0) {
            co_await awaitActivity(std::min(std::chrono::milliseconds(listReadPauseMs), remaining(deadline)));
        }
    }
    // Decoded once, as a whole, so a character split between two reads stays intact.
    co_return QString::fromUtf8(reply);
}

// --- Published fields ---------------------------------------------------------------------------

bool NUTClient::hasCredentials() const
{
    return username_ && !username_->isEmpty() && password_ && !password_->isEmpty();
}

void NUTClient::setConnected(bool connected)
{
    if (isConnected_ != connected) {
        isConnected_ = connected;
        Q_EMIT isConnectedChanged(connected);
    }
}

void NUTClient::setCurrentStatus(std::optional<UPSStatus> status)
{
    currentStatus_ = std::move(status);
    Q_EMIT currentStatusChanged();
}

void NUTClient::setErrorMessage(std::optional<QString> message)
{
    if (errorMessage_ != message) {
        errorMessage_ = std::move(message);
        Q_EMIT errorMessageChanged();
    }
}
