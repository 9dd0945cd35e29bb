#include "nut/NUTClient.h"

#include "core/Log.h"
#include "core/SignalWait.h"
#include "core/Utf8.h"

#include <QCoreApplication>
#include <QScopeGuard>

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
    if (session_) {
        session_->removeListener(this);
    }
}

// --- Connection ---------------------------------------------------------------------------------

QCoro::Task<void> NUTClient::connect()
{
    QPointer<NUTClient> self(this);
    co_await openSession(true, timing_.connectTimeout, QStringLiteral("Could not establish connection"));
    if (logsIn_) {
        co_await logIn();
    }
    if (!self) {
        throw NUTClientError::notConnected();
    }
    // Polling is set up before the first poll, so an exception from updateStatus() reaches the
    // caller while the ticks are already running.
    startUpdates();
    co_await updateStatus();
}

QCoro::Task<void> NUTClient::connectWithTimeout()
{
    // Passing false keeps state changes out of the log. Nothing here logs in or starts polling:
    // the caller gets just an open connection.
    co_await openSession(false, timing_.discoveryTimeout,
                         QStringLiteral("Could not establish connection within 3 seconds"));
}

void NUTClient::useSession(std::shared_ptr<NutSession> session)
{
    leaveProbes();
    if (session_) {
        session_->removeListener(this);
        keptEncryption_ = session_->encryption();
        keptTlsOutcome_ = session_->tlsOutcome();
    }
    session_ = std::move(session);
    if (session_) {
        session_->addListener(this);
        joinProbes();
    }
}

QCoro::Task<void> NUTClient::openSession(bool logging, std::chrono::milliseconds budget, QString failureText)
{
    QPointer<NUTClient> self(this);
    if (port_ == 0) {
        throw NUTClientError::connectionFailed(QStringLiteral("Invalid port number: ") + QString::number(port_));
    }
    logsStates_ = logging;
    if (!session_ || !session_->isUsable()) {
        NutSession::Timing sessionTiming;
        sessionTiming.exchangeTimeout = timing_.exchangeTimeout;
        useSession(NutSession::create(host_, port_, username_, password_, tlsPolicy_, sessionTiming));
    }
    const QPointer<NutSession> session = session_.get();
    try {
        co_await session->open(budget, failureText);
    } catch (const NUTClientError& error) {
        // A client that joined a session whose opening failed has seen none of it.
        if (self && !session.isNull() && session_.get() == session.data() && !session->isConnected()) {
            setErrorMessage(error.localizedDescription());
        }
        throw;
    }
    if (!self || !session || session_.get() != session.data()) {
        throw NUTClientError::notConnected();
    }
    // Joined a session that was already open: its opening was news to another client.
    if (!isConnected_ && session->isConnected()) {
        sessionStateChanged(TcpConnection::State::Ready, {});
    }
}

void NUTClient::sessionStateChanged(TcpConnection::State state, const QString& error)
{
    const bool logging = logsStates_;
    const bool quiet = !logsConnectionStates_;
    switch (state) {
    case TcpConnection::State::Ready:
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
}

void NUTClient::leaveSession(const QString& reason)
{
    if (!session_) {
        return;
    }
    if (session_.use_count() == 1) {
        session_->drop(reason); // the client's own: it goes like any dropped connection
        return;
    }
    useSession(nullptr);
    sessionStateChanged(TcpConnection::State::Failed, redactSecrets(reason, secrets()));
}

const HeapOptional<TlsOutcome>& NUTClient::tlsOutcome() const
{
    return session_ ? session_->tlsOutcome() : keptTlsOutcome_;
}

void NUTClient::disconnect()
{
    stopUpdates();
    if (session_) {
        // Only the last holder says LOGOUT and closes; a shared session is just released. Unlike a
        // lost connection, which keeps the last status, this also clears it.
        if (session_.use_count() == 1) {
            session_->closeWithLogout();
        }
        useSession(nullptr);
    }
    setConnected(false);
    setCurrentStatus(std::nullopt);
}

// --- Polling ------------------------------------------------------------------------------------

QCoro::Task<void> NUTClient::updateStatus()
{
    QPointer<NUTClient> self(this);
    if (!isConnected_ || !session_) {
        throw NUTClientError::notConnected();
    }
    updateInFlight_ = true;
    sinceFullPoll_.start();
    try {
        const QString command = NutProtocol::commandLine(QStringLiteral("LIST VAR"), QStringList(upsName_));
        // The session's exchange itself, without the frame of exchange(): every poll comes here.
        QString reply;
        {
            ++exchangesInFlight_;
            const auto done = qScopeGuard([self] {
                if (self) {
                    --self->exchangesInFlight_;
                }
            });
            reply = (co_await session_->exchangeList(command)).value(0);
        }
        if (!self) {
            throw NUTClientError::notConnected();
        }
        UPSStatus status = statusOfListReply(reply, upsName_, clock_->now());
        // upsd says WAIT while it has no data from the driver yet (just started, driver restarting):
        // no fresh data, like DATA-STALE, and not a status to replace the last real one with.
        if (status.upsStatus() == QLatin1String("WAIT")) {
            throw NUTClientError::dataStale();
        }
        if (!serverName_.isEmpty()) {
            status.setServerName(serverName_);
        }
        updateInFlight_ = false;
        lastUpdateError_.reset();
        setCurrentStatus(std::move(status));
    } catch (const NUTClientError& error) {
        if (self) {
            updateInFlight_ = false;
            lastUpdateError_ = error.localizedDescription();
            // A server that refuses to tell about this UPS is as good as lost for it: the owner
            // handles it like a lost connection and tries again later.
            if (error.errorCase() == NUTClientError::Case::serverError) {
                leaveSession(error.localizedDescription());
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

// The process's grid ticker drives the full polls of every client (no timer of its own); the
// probes between them are the session's, for all of its UPSes at once (SessionProbes).
void NUTClient::startUpdates()
{
    // Stopping first drops the old tick subscription, so a restart also replaces the callback.
    // joinProbes() comes last because it does nothing until polling_ is true.
    stopUpdates();
    polling_ = true;
    sinceFullPoll_.start();
    scheduleUpdates();
    joinProbes();
}

void NUTClient::setPollInterval(std::chrono::milliseconds interval)
{
    // While polling is off this only stores the value, and startUpdates() uses it later. While it
    // is on, a different interval moves the subscription to the new grid, and an equal one changes
    // nothing.
    timing_.pollInterval = interval;
    scheduleUpdates();
}

void NUTClient::scheduleUpdates()
{
    if (!polling_) {
        return;
    }
    // In the phase of its session: the UPSes of one connection are polled together.
    pollTicks_.follow(
        timing_.pollInterval, [this] { onPollDue(); }, session_ ? quintptr(session_.get()) : quintptr(this));
}

void NUTClient::onPollDue()
{
    if (!isConnected_) {
        stopUpdates();
        return;
    }
    pollTick(); // started and left to run: it ends every failure itself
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
    // With this false, scheduleUpdates() and joinProbes() do nothing until startUpdates() is
    // called, so changing the interval or the budget does not restart a stopped client.
    polling_ = false;
    pollTicks_.stop();
    leaveProbes();
}

// --- Probes -------------------------------------------------------------------------------------

void NUTClient::setProbeBudget(ProbeBudget* budget)
{
    if (budget == probeBudget_) {
        return;
    }
    // Left before the budget changes because the session was given the old pointer on joining. A
    // null budget keeps the client out of the probes.
    leaveProbes();
    probeBudget_ = budget;
    joinProbes();
}

void NUTClient::joinProbes()
{
    // Called whenever polling, budget or session changes, in whatever order: the call that finds
    // the last condition met does the joining. probedOn_ prevents joining twice.
    if (polling_ && probeBudget_ && session_ && !upsName_.isEmpty() && !probedOn_) {
        probedOn_ = session_.get();
        probedOn_->probes().join(this, probeBudget_);
    }
}

void NUTClient::leaveProbes()
{
    if (probedOn_) {
        probedOn_->probes().leave(this);
        probedOn_ = nullptr;
    }
}

bool NUTClient::wantsProbe(std::chrono::milliseconds period) const
{
    // A probe is skipped when a full poll is at most half a probe period away. With a poll
    // interval of 10 s and a probe period of 2 s, 8.5 s after a poll gives 9.5 < 10 and probes; 9
    // s gives 10 and does not.
    return isConnected_ && exchangesInFlight_ == 0 && !updateInFlight_ && currentStatus_ &&
           sinceFullPoll_.elapsed() + period.count() / 2 < timing_.pollInterval.count();
}

void NUTClient::probeAnswered(const QString& reply)
{
    if (!isConnected_ || updateInFlight_ || !currentStatus_) {
        return;
    }
    std::optional<QString> status;
    try {
        status = NutProtocol::getVarValue(reply, upsName_, QStringLiteral("ups.status"));
    } catch (const NUTClientError& error) {
        dropConnection(error.localizedDescription()); // an answer about something else
        return;
    }
    // An ERR line (stale data, no driver) or upsd's WAIT says nothing new; the next full poll will tell.
    if (!status || *status == QLatin1String("WAIT") || currentStatus_->upsStatus() == *status) {
        return;
    }
    pollTick(); // started and left to run: it ends every failure itself
}

QCoro::Task<void> NUTClient::probeTick()
{
    QPointer<NUTClient> self(this);
    // A probe never waits behind another exchange: the next one comes soon enough.
    if (!isConnected_ || exchangesInFlight_ > 0 || updateInFlight_ || !currentStatus_) {
        co_return;
    }
    // Declared outside the try so that only a failed exchange is swallowed; the answer is handled
    // after it.
    QString reply;
    try {
        const QString command =
            NutProtocol::commandLine(QStringLiteral("GET VAR"), {upsName_, QStringLiteral("ups.status")});
        reply = co_await sendCommand(command);
    } catch (...) {
        co_return; // like a failed poll: nothing changes
    }
    if (self) {
        probeAnswered(reply);
    }
}

// --- Listing ------------------------------------------------------------------------------------

QCoro::Task<UPSTable> NUTClient::listUPS()
{
    QPointer<NUTClient> self(this);
    const QString reply = co_await sendListCommand(QStringLiteral("LIST UPS"));
    const QString trimmed = reply.trimmed();
    if (self) {
        // Stored before parsing, so the server's text is kept even when parseListUPSReply() throws
        // on an ERR line.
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
    // Both reply layouts end in the same kind of table, so callers need not know which one the
    // server used.
    return NutProtocol::looksLikeColonFormat(reply) ? NutProtocol::parseColonVariableLines(reply)
                                                    : NutProtocol::parseVariableLines(reply);
}

namespace {

// An ERR line is never "the UPS reports nothing": an empty table would wipe the last status and
// quietly disable every rule. DATA-STALE and DRIVER-NOT-CONNECTED mean "no fresh data right now";
// any other code (the UPS renamed or removed, access refused) is said in words.
void throwIfErrorReply(const QString& reply, const QString& upsName)
{
    if (const std::optional<QString> code = NutProtocol::errorCode(reply)) {
        throw NUTClientError::fromErrorReply(*code, upsName);
    }
}

} // namespace

QCoro::Task<VariableTable> NUTClient::listVariables()
{
    const QString command = NutProtocol::commandLine(QStringLiteral("LIST VAR"), QStringList(upsName_));
    const QString reply = co_await sendListCommand(command);
    throwIfErrorReply(reply, upsName_);
    co_return parseListVarReply(reply);
}

UPSStatus NUTClient::statusOfListReply(const QString& reply, const QString& upsName, const QDateTime& readAt)
{
    throwIfErrorReply(reply, upsName);
    // The polls' own path: the reply read once, straight into the status, with no table between.
    return NutProtocol::looksLikeColonFormat(reply)
               ? UPSStatus::fromVariables(parseListVarReply(reply), upsName, readAt)
               : UPSStatus::fromVariableLines(reply, upsName, readAt);
}

// --- Exchanges ----------------------------------------------------------------------------------

// Not coroutines themselves: the exchange's frame is the only one, for every poll in flight.
QCoro::Task<QString> NUTClient::sendCommand(QString command)
{
    return exchange(std::move(command), NutSession::ReplyKind::SingleLine);
}

QCoro::Task<QString> NUTClient::sendListCommand(QString command)
{
    return exchange(std::move(command), NutSession::ReplyKind::List);
}

QString NUTClient::loginProblemText(const std::optional<QString>& reply)
{
    const QString prefix = QStringLiteral("Not counted by the server as a protected computer: ");
    const QString rights = QStringLiteral("\"upsmon secondary\" rights in upsd.users");
    // No reply at all stands for missing credentials, where LOGIN was never sent.
    if (!reply) {
        return prefix + QStringLiteral("no user name and password are set (a user with %1 is needed)").arg(rights);
    }
    // A reply that is not an ERR line gives an empty code, which is not in the list and so ends in
    // the general text. ACCESS-DENIED, by contrast, names the rights the user needs.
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
        // Redacted before the text is built, because the same text is published and logged. A
        // refusal does not throw, so connect() goes on; a failed exchange does throw and makes
        // connect() fail.
        setLoginProblem(loginProblemText(redactSecrets(reply, secrets())));
        logLine(serverText() + QStringLiteral(": ") + *loginProblem_);
    }
}

void NUTClient::setLoginProblem(std::optional<QString> problem)
{
    if (std::optional<QString>(loginProblem_) != problem) {
        loginProblem_ = std::move(problem);
        Q_EMIT loginProblemChanged();
    }
}

QCoro::Task<void> NUTClient::authenticate(QString username, QString password)
{
    if (!session_) {
        throw NUTClientError::notConnected();
    }
    // The names go to the session only; username_ and password_ keep their values, so logIn() and
    // secrets() still use those.
    co_await session_->authenticate(std::move(username), std::move(password));
}

QCoro::Task<QString> NUTClient::exchange(QString command, NutSession::ReplyKind kind)
{
    QPointer<NUTClient> self(this);
    const QPointer<NutSession> session = session_.get();
    if (!session) {
        throw NUTClientError::notConnected();
    }
    // A counter rather than a flag, as exchanges may overlap. The guard lowers it on success and
    // on exceptions alike, and holds a QPointer because the client may be deleted while the reply
    // is awaited.
    ++exchangesInFlight_;
    const auto done = qScopeGuard([self] {
        if (self) {
            --self->exchangesInFlight_;
        }
    });
    co_return co_await session->exchange(std::move(command), kind);
}

void NUTClient::dropConnection(const QString& reason)
{
    if (session_) {
        // Drops the connection for every client sharing the session, where leaveSession() would
        // take only this one off it.
        session_->drop(reason);
    }
}

QString NUTClient::serverText() const
{
    // A colon in the host marks an IPv6 address, which needs brackets to set the port apart: "::1"
    // with port 3493 becomes "[::1]:3493".
    const QString hostPort = host_.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(host_).arg(port_)
                                                              : QStringLiteral("%1:%2").arg(host_).arg(port_);
    return upsName_.isEmpty() ? hostPort : upsName_ + QLatin1Char('@') + hostPort;
}

QStringList NUTClient::secrets() const
{
    // An empty password gives an empty list, so redaction is never handed an empty text to look
    // for.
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
        if (listener_) {
            listener_->clientConnectionChanged(*this, connected);
        }
        Q_EMIT isConnectedChanged(connected);
    }
}

void NUTClient::setCurrentStatus(std::optional<UPSStatus> status)
{
    currentStatus_ = std::move(status);
    if (listener_) {
        listener_->clientStatusChanged(*this);
    }
    Q_EMIT currentStatusChanged();
}

void NUTClient::setErrorMessage(std::optional<QString> message)
{
    if (errorMessage_ != message) {
        errorMessage_ = message;
        Q_EMIT errorMessageChanged();
    }
}
