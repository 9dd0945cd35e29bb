#include "nut/NUTClient.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/SignalWait.h"
#include "core/Utf8.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// Periodic work of many clients is woken together: every client's next update falls on the same
// grid of the monotonic clock (multiples of its period), so the polls and probes due at one point
// run in one pass of the event loop, their requests go out together and their replies come back
// together, instead of a pass each.
std::chrono::milliseconds untilNextGridPoint(std::chrono::milliseconds period)
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return period - now % period;
}

std::chrono::milliseconds remaining(const QDeadlineTimer& deadline)
{
    return std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime()));
}

QString tooLongText(const char* what, qsizetype limit)
{
    return QStringLiteral("%1 longer than %2 bytes").arg(QLatin1String(what)).arg(limit);
}

// Follows a list reply as its bytes arrive: it is complete once its END LIST line, or an ERR line
// in its place, has arrived whole. Only whole lines count, and no line may pass the line limit.
class ListReplyReader
{
public:
    enum class Progress { Incomplete, Complete, LineTooLong, ReplyTooLong };

    Progress append(const QByteArray& bytes)
    {
        reply_ += bytes;
        if (reply_.size() > NUTClient::maxListReplyBytes) {
            return Progress::ReplyTooLong;
        }
        for (qsizetype end = reply_.indexOf('\n', lineStart_); end >= 0; end = reply_.indexOf('\n', lineStart_)) {
            const QByteArrayView line = QByteArrayView(reply_).sliced(lineStart_, end - lineStart_);
            lineStart_ = end + 1;
            if (line.size() > NUTClient::maxReplyLineBytes) {
                return Progress::LineTooLong;
            }
            if (line.startsWith("END LIST") || (!sawContent_ && line.trimmed().startsWith("ERR"))) {
                // Whatever came with the last line is no part of this reply: kept, so the check refuses it.
                return Progress::Complete;
            }
            sawContent_ = sawContent_ || !line.trimmed().isEmpty();
        }
        return reply_.size() - lineStart_ > NUTClient::maxReplyLineBytes ? Progress::LineTooLong : Progress::Incomplete;
    }
    const QByteArray& reply() const { return reply_; }

private:
    QByteArray reply_;
    qsizetype lineStart_ = 0;
    bool sawContent_ = false;
};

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
    : NUTClient(std::move(host), port, std::move(upsName), std::move(username), std::move(password), Timing(), parent)
{}

NUTClient::NUTClient(QString host, quint16 port, QString upsName, std::optional<QString> username,
                     std::optional<QString> password, Timing timing, QObject* parent)
    : QObject(parent), host_(std::move(host)), port_(port), upsName_(std::move(upsName)),
      username_(std::move(username)), password_(std::move(password)), timing_(timing)
{}

NUTClient::~NUTClient()
{
    stopUpdates();
    setProbeBudget(nullptr);
    if (connection_) {
        connection_->disconnect(this);
        connection_->cancel();
    }
}

// --- Connection ---------------------------------------------------------------------------------

QCoro::Task<void> NUTClient::connect()
{
    QPointer<NUTClient> self(this);
    co_await openConnection(StateHandler::Logging, timing_.connectTimeout,
                            QStringLiteral("Could not establish connection"));
    co_await negotiateTls();
    if (hasCredentials()) {
        co_await authenticate(*username_, *password_);
    }
    if (logsIn_) {
        co_await logIn();
    }
    if (!self) {
        throw NUTClientError::notConnected();
    }
    startUpdates();
    co_await updateStatus();
}

QCoro::Task<void> NUTClient::connectWithTimeout()
{
    co_await openConnection(StateHandler::Silent, timing_.discoveryTimeout,
                            QStringLiteral("Could not establish connection within 3 seconds"));
    co_await negotiateTls();
    if (hasCredentials()) {
        co_await authenticate(*username_, *password_);
    }
}

QCoro::Task<void> NUTClient::openConnection(StateHandler variant, std::chrono::milliseconds budget, QString failureText)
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

    // Until the connection is ready or has failed: each state change wakes the wait.
    const QDeadlineTimer deadline(budget);
    while (!isConnected_ && !deadline.hasExpired()) {
        if (connection_ && connection_->state() == TcpConnection::State::Failed) {
            break;
        }
        co_await waitForSignal(self, &NUTClient::connectionStateHandled, remaining(deadline));
        if (!self) {
            throw NUTClientError::notConnected();
        }
    }
    if (!isConnected_) {
        // A failure the platform reported (refused, no such host) is said as such; only a wait
        // that ran out is the time-out of `failureText`.
        const bool failedEarly = connection_ && connection_->state() == TcpConnection::State::Failed &&
                                 !deadline.hasExpired() && !connection_->errorText().isEmpty();
        throw NUTClientError::connectionFailed(
            failedEarly ? QStringLiteral("Could not establish connection: ") + connection_->errorText() : failureText);
    }
}

QCoro::Task<void> NUTClient::negotiateTls()
{
    QPointer<NUTClient> self(this);
    encryption_ = Encryption::Plain;
    if (tlsPolicy_.mode == TlsMode::Off) {
        co_return;
    }
    const QString reply = (co_await sendCommand(QStringLiteral("STARTTLS"))).trimmed();
    if (reply.startsWith(QLatin1String("ERR "))) {
        const QString code = reply.section(QLatin1Char(' '), 1, 1);
        if (tlsPolicy_.mode == TlsMode::Required) {
            throw refuseTls(QStringLiteral("TLS is required, but %1 does not offer it (%2)").arg(serverText(), code));
        }
        if (tlsPolicy_.offeredBefore) {
            encryption_ = Encryption::NotOffered;
            throw refuseTls(QStringLiteral("%1 offered TLS before and does not any more (%2): not connected until "
                                           "you confirm in the server's settings")
                                .arg(serverText(), code));
        }
        encryption_ = Encryption::NotOffered;
        co_return;
    }
    if (reply != QLatin1String("OK STARTTLS")) {
        throw refuseTls(QStringLiteral("Unexpected answer to STARTTLS: ") + NutProtocol::quoteForReason(reply));
    }
    const QPointer<TcpConnection> connection = connection_;
    connection->startTls(host_, tlsPolicy_);
    const QDeadlineTimer deadline(timing_.exchangeTimeout);
    while (connection && connection->isHandshaking() && !deadline.hasExpired()) {
        co_await connection->nextActivity(deadline);
    }
    if (!self || !connection) {
        throw NUTClientError::notConnected();
    }
    if (connection->isHandshaking()) {
        throw refuseTls(QStringLiteral("The TLS handshake did not end within %1 s")
                            .arg(double(timing_.exchangeTimeout.count()) / 1000));
    }
    tlsOutcome_ = connection->tlsOutcome();
    if (!tlsOutcome_) {
        throw refuseTls(connection->errorText());
    }
    if (!tlsOutcome_->trusted()) {
        throw refuseTls(tlsOutcome_->reason);
    }
    encryption_ = Encryption::Encrypted;
}

NUTClientError NUTClient::refuseTls(const QString& reason)
{
    const bool stillOpen = connection_ && connection_->state() == TcpConnection::State::Ready;
    if (stillOpen) {
        dropConnection(reason);
    }
    return NUTClientError::connectionFailed(redactSecrets(reason, secrets()));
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
        lastReply_.start();
        setConnected(true);
        setErrorMessage(std::nullopt);
        if (logging && !quiet) {
            logLine(QStringLiteral("Connected to NUT server ") + serverText());
        }
        break;
    case TcpConnection::State::Failed:
        setConnected(false);
        setErrorMessage(error);
        if (logging) {
            stopUpdates();
            if (!quiet) {
                logLine(QStringLiteral("Connection to %1 failed: %2").arg(serverText(), error));
            }
        }
        break;
    case TcpConnection::State::Cancelled:
        setConnected(false);
        if (logging) {
            stopUpdates();
            if (!quiet) {
                logLine(QStringLiteral("Connection to %1 cancelled").arg(serverText()));
            }
        }
        break;
    case TcpConnection::State::Setup:
    case TcpConnection::State::Preparing:
        break;
    }
    Q_EMIT connectionStateHandled();
}

void NUTClient::disconnect()
{
    stopUpdates();
    if (TcpConnection* connection = connection_.data()) {
        connection_ = nullptr;
        // LOGOUT goes on this very connection, just before it closes, so it can never reach a
        // newer one; the connection deletes itself once closed. Until then it outlives this
        // client, and belongs to the application, which takes it along if it quits first.
        connection->setParent(QCoreApplication::instance());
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
    sinceFullPoll_.start();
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
        lastUpdateError_.reset();
        setCurrentStatus(UPSStatus::fromVariables(variables, upsName_, clock_->now()));
    } catch (const NUTClientError& error) {
        if (self) {
            updateInFlight_ = false;
            lastUpdateError_ = error.localizedDescription();
            // A server that refuses to tell about this UPS is as good as lost for it: the owner
            // handles it like a lost connection and tries again later on a fresh one.
            if (error.errorCase() == NUTClientError::Case::serverError) {
                dropConnection(error.localizedDescription());
            }
        }
        throw;
    } catch (...) {
        if (self) {
            updateInFlight_ = false;
        }
        throw;
    }
}

// One timer per client drives both full polls and the probes between them: a thousand clients
// then keep a thousand timers, not two thousand, and a firing decides which one is due.
void NUTClient::startUpdates()
{
    stopUpdates();
    updateTimer_ = new QTimer(this);
    updateTimer_->setSingleShot(true); // set again for the next grid point at each firing
    updateTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(updateTimer_, &QTimer::timeout, this, &NUTClient::onUpdateTimer);
    if (probeBudget_ && !upsName_.isEmpty()) {
        probeBudget_->join();
        joinedBudget_ = true;
    }
    sinceFullPoll_.start();
    scheduleUpdates();
}

void NUTClient::setPollInterval(std::chrono::milliseconds interval)
{
    timing_.pollInterval = interval;
    scheduleUpdates();
}

std::chrono::milliseconds NUTClient::updatePeriod() const
{
    // A probe is only worth it when it comes sooner than the next full poll.
    if (joinedBudget_ && probeBudget_->period() < timing_.pollInterval) {
        return probeBudget_->period();
    }
    return timing_.pollInterval;
}

void NUTClient::scheduleUpdates()
{
    if (!updateTimer_) {
        return;
    }
    const std::chrono::milliseconds period = updatePeriod();
    if (updateTimer_->isActive() && updatePeriodScheduled_ == period) {
        return;
    }
    updatePeriodScheduled_ = period;
    updateTimer_->start(untilNextGridPoint(period));
}

void NUTClient::onUpdateTimer()
{
    if (!isConnected_) {
        stopUpdates();
        return;
    }
    scheduleUpdates(); // the next grid point, of a period that follows the clients sharing the budget
    // Half a period of slack: the first grid point may come sooner than a whole period.
    const qint64 dueMs = timing_.pollInterval.count() - updatePeriod().count() / 2;
    if (sinceFullPoll_.elapsed() >= dueMs) {
        detach(pollTick(), QStringLiteral("Poll of ") + upsName_);
    } else {
        detach(probeTick(), QStringLiteral("Probe of ") + upsName_);
    }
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
    if (joinedBudget_) {
        probeBudget_->leave();
        joinedBudget_ = false;
    }
}

// --- Probes -------------------------------------------------------------------------------------

void NUTClient::setProbeBudget(ProbeBudget* budget)
{
    if (budget == probeBudget_) {
        return;
    }
    if (joinedBudget_) {
        probeBudget_->leave();
        joinedBudget_ = false;
    }
    probeBudget_ = budget;
    if (updateTimer_ && probeBudget_ && !upsName_.isEmpty()) {
        probeBudget_->join();
        joinedBudget_ = true;
    }
    scheduleUpdates();
}

QCoro::Task<void> NUTClient::probeTick()
{
    QPointer<NUTClient> self(this);
    // A probe never waits behind another exchange: the next one comes soon enough.
    if (!isConnected_ || exchangeBusy_ || updateInFlight_ || !currentStatus_) {
        co_return;
    }
    try {
        const QString command =
            NutProtocol::commandLine(QStringLiteral("GET VAR"), {upsName_, QStringLiteral("ups.status")});
        const QString reply = co_await sendCommand(command);
        if (!self || updateInFlight_ || !currentStatus_) {
            co_return;
        }
        std::optional<QString> status;
        try {
            status = NutProtocol::getVarValue(reply, upsName_, QStringLiteral("ups.status"));
        } catch (const NUTClientError& error) {
            dropConnection(error.localizedDescription()); // an answer about something else
            co_return;
        }
        // An ERR line (stale data, no driver) or upsd's WAIT says nothing new; the next full poll will tell.
        if (!status || *status == QLatin1String("WAIT") || currentStatus_->upsStatus == *status) {
            co_return;
        }
        co_await updateStatus();
    } catch (...) {
        // Like a failed poll: nothing changes.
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
    co_return parseListUPSReply(reply);
}

UPSTable NUTClient::parseListUPSReply(const QString& reply)
{
    const QString trimmed = reply.trimmed();
    if (trimmed.startsWith(QLatin1String("ERR "))) {
        throw NUTClientError::listUPSFailed(trimmed);
    }
    return NutProtocol::parseUPSLines(reply);
}

VariableTable NUTClient::parseListVarReply(const QString& reply)
{
    return NutProtocol::looksLikeColonFormat(reply) ? NutProtocol::parseColonVariableLines(reply)
                                                    : NutProtocol::parseVariableLines(reply);
}

QCoro::Task<VariableTable> NUTClient::listVariables()
{
    const QString command = NutProtocol::commandLine(QStringLiteral("LIST VAR"), QStringList(upsName_));
    const QString reply = co_await sendListCommand(command);
    // An ERR line is never "the UPS reports nothing": an empty table would wipe the last status and
    // quietly disable every rule. DATA-STALE and DRIVER-NOT-CONNECTED mean "no fresh data right
    // now"; any other code (the UPS renamed or removed, access refused) is said in words.
    if (const std::optional<QString> code = NutProtocol::errorCode(reply)) {
        throw NUTClientError::fromErrorReply(*code, upsName_);
    }
    co_return parseListVarReply(reply);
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

QString NUTClient::loginProblemText(const std::optional<QString>& reply)
{
    const QString prefix = QStringLiteral("Not counted by the server as a protected computer: ");
    const QString rights = QStringLiteral("\"upsmon secondary\" rights in upsd.users");
    if (!reply) {
        return prefix + QStringLiteral("no user name and password are set (a user with %1 is needed)").arg(rights);
    }
    const QString code = NutProtocol::errorCode(*reply).value_or(QString());
    const QString quoted = NutProtocol::quoteForReason(*reply);
    static const QStringList rightsCodes{QStringLiteral("ACCESS-DENIED"), QStringLiteral("USERNAME-REQUIRED"),
                                         QStringLiteral("PASSWORD-REQUIRED"), QStringLiteral("INVALID-PASSWORD"),
                                         QStringLiteral("INVALID-USERNAME")};
    if (rightsCodes.contains(code)) {
        return prefix + QStringLiteral("the user needs %1 (the server said %2)").arg(rights, quoted);
    }
    return prefix + QStringLiteral("the server said ") + quoted;
}

QCoro::Task<void> NUTClient::logIn()
{
    // A refusal is said once for this connection and monitoring goes on: watching the UPS is
    // worth more than being counted.
    if (!hasCredentials()) {
        setLoginProblem(loginProblemText(std::nullopt));
        logLine(serverText() + QStringLiteral(": ") + *loginProblem_);
        co_return;
    }
    const QString command = NutProtocol::commandLine(QStringLiteral("LOGIN"), QStringList(upsName_));
    const QString reply = (co_await sendCommand(command)).trimmed();
    if (reply.startsWith(QLatin1String("OK"))) {
        setLoginProblem(std::nullopt);
        logLine(QStringLiteral("Logged in to %1: counted by the server as a protected computer").arg(serverText()));
    } else {
        setLoginProblem(loginProblemText(redactSecrets(reply, secrets())));
        logLine(serverText() + QStringLiteral(": ") + *loginProblem_);
    }
}

void NUTClient::setLoginProblem(std::optional<QString> problem)
{
    if (loginProblem_ != problem) {
        loginProblem_ = std::move(problem);
        Q_EMIT loginProblemChanged();
    }
}

QCoro::Task<void> NUTClient::authenticate(QString username, QString password)
{
    // (g++ 12 cannot take a braced list inside a co_await expression, hence the separate lines.)
    const QString userCommand = NutProtocol::commandLine(QStringLiteral("USERNAME"), QStringList(username));
    const QString userReply = (co_await sendCommand(userCommand)).trimmed();
    if (!userReply.startsWith(QLatin1String("OK"))) {
        throw NUTClientError::authenticationFailed(username, QStringLiteral("USERNAME command failed: ") + userReply,
                                                   QStringList(password));
    }
    const QString passwordCommand = NutProtocol::commandLine(QStringLiteral("PASSWORD"), QStringList(password));
    const QString passwordReply = (co_await sendCommand(passwordCommand)).trimmed();
    if (!passwordReply.startsWith(QLatin1String("OK"))) {
        throw NUTClientError::authenticationFailed(
            username, QStringLiteral("PASSWORD command failed: ") + passwordReply, QStringList(password));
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
    const QDeadlineTimer deadline(timing_.exchangeTimeout);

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
    // After a wait for news (bytes, a state change, the deadline): the client and its connection
    // may have gone meanwhile.
    auto checkStillThere = [&] {
        if (!self || !connection) {
            throw NUTClientError::notConnected();
        }
    };

    // upsd says nothing unasked, and an exchange that was given up took its connection with it:
    // bytes already waiting are not a reply to this request, and the conversation cannot be trusted.
    if (connection->bytesAvailable() > 0) {
        const QByteArray stray = connection->takeAll();
        const NUTClientError error =
            NUTClientError::invalidResponse(QStringLiteral("Unrequested data from the server: ") +
                                            NutProtocol::quoteForReason(QString::fromUtf8(stray)))
                .redacted(secrets());
        dropConnection(error.localizedDescription());
        throw error;
    }
    if (!connection->send(line)) {
        throw failure();
    }
    // The peer closed before the reply was whole: what arrived is not a reply.
    auto cutOff = [&](bool anyBytes) {
        return NUTClientError::invalidResponse(anyBytes
                                                   ? QStringLiteral("Connection closed before the end of the reply")
                                                   : QStringLiteral("No data received"));
    };
    // What the server sent cannot be a reply to what we asked: the conversation is out of step
    // and the connection goes, so nothing it says later is taken for a reply either.
    auto brokenConversation = [&](const NUTClientError& quoting) {
        const NUTClientError error = quoting.redacted(self ? self->secrets() : QStringList());
        if (self) {
            self->dropConnection(error.localizedDescription());
        }
        return error;
    };
    // A reply that never came may still come, late, and be taken for the answer to a later request;
    // a connection that went silent (a router that forgot it) never recovers. Either way it goes.
    auto timedOut = [&] {
        if (self) {
            self->dropConnection(
                QStringLiteral("No reply within %1 s").arg(double(timing_.exchangeTimeout.count()) / 1000));
        }
        return NUTClientError::timeout();
    };
    auto tooLong = [&](const QString& what) { return brokenConversation(NUTClientError::invalidResponse(what)); };

    if (kind == ReplyKind::SingleLine) {
        for (;;) {
            const QByteArray reply = connection->takeLine();
            if (!reply.isEmpty()) {
                if (reply.size() > maxReplyLineBytes + 1) {
                    throw tooLong(tooLongText("Reply line", maxReplyLineBytes));
                }
                lastReply_.start();
                const std::optional<QString> text = decodeStrictUtf8(reply);
                if (!text) {
                    throw NUTClientError::invalidResponse(QStringLiteral("No data received"));
                }
                co_return *text;
            }
            if (connection->bytesAvailable() > maxReplyLineBytes) {
                throw tooLong(tooLongText("Reply line", maxReplyLineBytes));
            }
            if (connection->peerClosed()) {
                throw cutOff(connection->bytesAvailable() > 0);
            }
            if (connection->hasReadError()) {
                throw failure();
            }
            if (deadline.hasExpired()) {
                throw timedOut();
            }
            co_await connection->nextActivity(deadline);
            checkStillThere();
        }
    }

    // Read until the reply is whole, however many reads that takes; the deadline and the size
    // limits bound it.
    ListReplyReader reader;
    for (;;) {
        if (connection->bytesAvailable() > 0) {
            switch (reader.append(connection->takeAll())) {
            case ListReplyReader::Progress::Complete: {
                lastReply_.start();
                // Decoded once, as a whole, so a character split between two reads stays intact.
                const QString reply = QString::fromUtf8(reader.reply());
                try {
                    NutProtocol::checkListReply(reply, command);
                } catch (const NUTClientError& error) {
                    throw brokenConversation(error);
                }
                co_return reply;
            }
            case ListReplyReader::Progress::LineTooLong:
                throw tooLong(tooLongText("Reply line", maxReplyLineBytes));
            case ListReplyReader::Progress::ReplyTooLong:
                throw tooLong(tooLongText("List reply", maxListReplyBytes));
            case ListReplyReader::Progress::Incomplete:
                break;
            }
            continue;
        }
        if (connection->peerClosed()) {
            throw cutOff(!reader.reply().isEmpty());
        }
        if (connection->hasReadError()) {
            throw failure();
        }
        if (deadline.hasExpired()) {
            throw timedOut();
        }
        connection->requestQuickAck();
        co_await connection->nextActivity(deadline);
        checkStillThere();
    }
}

void NUTClient::dropConnection(const QString& reason)
{
    if (connection_) {
        connection_->fail(redactSecrets(reason, secrets()));
    }
}

QString NUTClient::serverText() const
{
    const QString hostPort = host_.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(host_).arg(port_)
                                                              : QStringLiteral("%1:%2").arg(host_).arg(port_);
    return upsName_.isEmpty() ? hostPort : upsName_ + QLatin1Char('@') + hostPort;
}

QStringList NUTClient::secrets() const
{
    return password_ && !password_->isEmpty() ? QStringList(*password_) : QStringList();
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
