/*
 * Carries a session through its life: connect, negotiate TLS, log in, take in connection changes
 * and close. open() steps phase_ from Fresh to Opening and then to Open or OpeningFailed, never
 * back, and runs openConnection(), negotiateTls() and authenticate() in that order. State changes
 * reach onConnectionState() in a later turn of the loop; it updates isConnected_ and
 * errorMessage_, wakes the coroutines that wait and tells the listeners. Coroutines hold a
 * QPointer to the session, because it can be destroyed while they are suspended.
 */
#include "nut/NutSession.h"

#include "core/SignalWait.h"
#include "nut/NutProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

NutSession::NutSession(QString host, quint16 port, std::optional<QString> username, std::optional<QString> password,
                       TlsPolicy tls, Timing timing)
    : host_(std::move(host)), port_(port), username_(std::move(username)), password_(std::move(password)),
      tlsPolicy_(std::move(tls)), timing_(timing)
{
    // A colon in the host means an IPv6 literal, which needs brackets to keep the port apart:
    // "::1" with port 3493 becomes "[::1]:3493".
    hostPortText_ = host_.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(host_).arg(port_)
                                                     : QStringLiteral("%1:%2").arg(host_).arg(port_);
}

NutSession::~NutSession()
{
    // For a session from create() the deleter has already done this and connection_ is null by
    // now; a session constructed directly relies on this call.
    cancelConnection();
}

std::chrono::milliseconds NutSession::remainingMs(const QDeadlineTimer& deadline)
{
    // Qt returns -1 for a deadline that never expires, and the clamp turns that into 0, so a
    // deadline passed here has to be a finite one.
    return std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime()));
}

std::shared_ptr<NutSession> NutSession::create(QString host, quint16 port, std::optional<QString> username,
                                               std::optional<QString> password, TlsPolicy tls, Timing timing)
{
    auto* session =
        new NutSession(std::move(host), port, std::move(username), std::move(password), std::move(tls), timing);
    return std::shared_ptr<NutSession>(session, [](NutSession* released) {
        released->cancelConnection();
        released->deleteLater();
    });
}

void NutSession::cancelConnection()
{
    if (connection_) {
        // The listener goes first, so that cancelling cannot report back into a session that may
        // be on its way out.
        connection_->setListener(nullptr);
        connection_->cancel();
        connection_->deleteLater();
        connection_ = nullptr;
    }
    isConnected_ = false;
    // Woken last, once connection_ is null and isConnected_ is false: the waiters look at the
    // state again to learn why they were woken.
    wakeEveryTurn();
    wakeOpening();
}

void NutSession::wakeOpening()
{
    if (openingWaiter_) {
        openingWaiter_->wake();
    }
}

bool NutSession::isUsable() const
{
    switch (phase_) {
    case Phase::Fresh:
    case Phase::Opening:
        // A session not yet open can be joined, since the newcomer's own open() either starts the
        // opening or waits for it.
        return true;
    case Phase::Open:
        return isConnected_;
    case Phase::OpeningFailed:
        break;
    }
    return false;
}

// --- Opening ------------------------------------------------------------------------------------

QCoro::Task<void> NutSession::open(std::chrono::milliseconds budget, QString failureText)
{
    QPointer<NutSession> self(this);
    if (phase_ == Phase::Opening) {
        co_await waitForSignal(self, &NutSession::openingFinished, budget);
        // The second caller's budget spans the whole opening, TLS and login included, so it may
        // run out while the first caller is still busy. Otherwise the phase has moved on and the
        // checks below give this caller the same outcome.
        if (!self || phase_ == Phase::Opening) {
            throw NUTClientError::connectionFailed(failureText);
        }
    }
    if (phase_ == Phase::Open) {
        if (!isConnected_) {
            throw NUTClientError::connectionFailed(errorMessage_.value_or(failureText));
        }
        co_return;
    }
    if (phase_ == Phase::OpeningFailed) {
        throw openingFailure_ ? *openingFailure_ : NUTClientError::connectionFailed(failureText);
    }
    // Set before the first suspension, so a second caller arriving during the opening waits
    // instead of starting another connection.
    phase_ = Phase::Opening;
    try {
        // The budget covers the TCP connection only. STARTTLS, the handshake, USERNAME and
        // PASSWORD each get their own exchangeTimeout, so with the default 5000 ms the opening can
        // last about 20 s beyond the budget.
        co_await openConnection(budget, failureText);
        co_await negotiateTls();
        // With either one missing or empty, no login is sent and the session still becomes Open.
        if (username_ && !username_->isEmpty() && password_ && !password_->isEmpty()) {
            co_await authenticate(*username_, *password_);
        }
    } catch (const NUTClientError& error) {
        // Phase and failure are stored before the signal, because waiting callers read both when
        // they resume. If the session is gone, its members must not be touched and the error just
        // passes on.
        if (self) {
            phase_ = Phase::OpeningFailed;
            openingFailure_.emplace(error);
            Q_EMIT openingFinished();
        }
        throw;
    }
    if (!self) {
        throw NUTClientError::notConnected();
    }
    phase_ = Phase::Open;
    Q_EMIT openingFinished();
}

QCoro::Task<void> NutSession::openConnection(std::chrono::milliseconds budget, QString failureText)
{
    QPointer<NutSession> self(this);
    if (port_ == 0) {
        throw NUTClientError::connectionFailed(QStringLiteral("Invalid port number: ") + QString::number(port_));
    }
    auto* connection = new TcpConnection(this);
    connection_ = connection;
    // Set before start(), so that no state change is missed.
    connection->setListener(this);
    connection->start(host_, port_);

    // Until the connection is ready or has failed: each state change the session takes in wakes
    // the wait. (A relay of the wait's own, not a signal of the session: the session would keep
    // the room of that connection for as long as it lives.)
    const QDeadlineTimer deadline(budget);
    WakeRelay stateTakenIn;
    // A raw pointer into this coroutine's frame. It must be cleared before the frame ends, or
    // wakeOpening() would call a destroyed relay; if the session itself has gone, the member went
    // with it.
    openingWaiter_ = &stateTakenIn;
    while (!isConnected_ && !deadline.hasExpired()) {
        if (connection_ != connection || connection->state() == TcpConnection::State::Failed) {
            break; // failed, or cancelled (and gone) meanwhile
        }
        // A wake only says that something changed, Preparing included, so the loop checks again.
        // Each wait gets what is left: after a wake at 1200 ms of a 5000 ms budget, the next lasts
        // 3800 ms at most.
        co_await waitForSignal(QPointer<WakeRelay>(&stateTakenIn), &WakeRelay::woken, remainingMs(deadline));
        if (!self) {
            throw NUTClientError::notConnected();
        }
    }
    openingWaiter_ = nullptr;
    if (!isConnected_) {
        // A failure the platform reported (refused, no such host) is said as such; only a wait
        // that ran out is the time-out of `failureText`.
        const bool failedEarly = connection_ && connection_->state() == TcpConnection::State::Failed &&
                                 !deadline.hasExpired() && !connection_->errorText().isEmpty();
        const QString reason =
            failedEarly ? QStringLiteral("Could not establish connection: ") + connection_->errorText() : failureText;
        errorMessage_ = reason;
        throw NUTClientError::connectionFailed(reason);
    }
}

QCoro::Task<void> NutSession::negotiateTls()
{
    QPointer<NutSession> self(this);
    encryption_ = Encryption::Plain;
    if (tlsPolicy_.mode == TlsMode::Off) {
        co_return;
    }
    const QString reply = (co_await exchange(QStringLiteral("STARTTLS"), ReplyKind::SingleLine)).trimmed();
    if (reply.startsWith(QLatin1String("ERR "))) {
        // The second word is the error code: "ERR FEATURE-NOT-CONFIGURED" gives
        // "FEATURE-NOT-CONFIGURED".
        const QString code = reply.section(QLatin1Char(' '), 1, 1);
        const QString server = hostPortText();
        if (tlsPolicy_.mode == TlsMode::Required) {
            throw refuseTls(QStringLiteral("TLS is required, but %1 does not offer it (%2)").arg(server, code));
        }
        // Set before the check below, so encryption() says NotOffered even when the missing offer
        // ends in a refusal.
        encryption_ = Encryption::NotOffered;
        if (tlsPolicy_.offeredBefore) {
            throw refuseTls(QStringLiteral("%1 offered TLS before and does not any more (%2): not connected until "
                                           "you confirm in the server's settings")
                                .arg(server, code));
        }
        co_return;
    }
    if (reply != QLatin1String("OK STARTTLS")) {
        throw refuseTls(QStringLiteral("Unexpected answer to STARTTLS: ") + NutProtocol::quoteForReason(reply));
    }
    // The handshake is followed on this connection even if connection_ is reset meanwhile; the
    // copy turns null once the object is deleted.
    const QPointer<TcpConnection> connection = connection_;
    connection->startTls(host_, tlsPolicy_);
    const QDeadlineTimer deadline(timing_.exchangeTimeout);
    while (connection && connection->isHandshaking() && !deadline.hasExpired()) {
        co_await TcpConnection::nextActivity(connection, deadline);
    }
    if (!self || !connection) {
        throw NUTClientError::notConnected();
    }
    if (connection->isHandshaking()) {
        throw refuseTls(QStringLiteral("The TLS handshake did not end within %1 s")
                            .arg(double(timing_.exchangeTimeout.count()) / 1000));
    }
    // Stored before it is judged, so a refused certificate remains available through tlsOutcome().
    tlsOutcome_ = connection->tlsOutcome();
    if (!tlsOutcome_) {
        throw refuseTls(connection->errorText());
    }
    if (!tlsOutcome_->trusted()) {
        throw refuseTls(tlsOutcome_->reason);
    }
    encryption_ = Encryption::Encrypted;
}

NUTClientError NutSession::refuseTls(const QString& reason)
{
    // Only a Ready connection is dropped; one that has already failed keeps its own error. The
    // error is returned, not thrown, so callers must write `throw refuseTls(...)`.
    if (connection_ && connection_->state() == TcpConnection::State::Ready) {
        drop(reason);
    }
    return NUTClientError::connectionFailed(redactSecrets(reason, secrets()));
}

QCoro::Task<void> NutSession::authenticate(QString username, QString password)
{
    // (g++ 12 cannot take a braced list inside a co_await expression, hence the separate lines.)
    const QString userCommand = NutProtocol::commandLine(QStringLiteral("USERNAME"), QStringList(username));
    // Awaited before PASSWORD is built, so the password is not sent when the user name is refused.
    const QString userReply = (co_await exchange(userCommand, ReplyKind::SingleLine)).trimmed();
    if (!userReply.startsWith(QLatin1String("OK"))) {
        throw NUTClientError::authenticationFailed(username, QStringLiteral("USERNAME command failed: ") + userReply,
                                                   QStringList(password));
    }
    const QString passwordCommand = NutProtocol::commandLine(QStringLiteral("PASSWORD"), QStringList(password));
    const QString passwordReply = (co_await exchange(passwordCommand, ReplyKind::SingleLine)).trimmed();
    if (!passwordReply.startsWith(QLatin1String("OK"))) {
        throw NUTClientError::authenticationFailed(
            username, QStringLiteral("PASSWORD command failed: ") + passwordReply, QStringList(password));
    }
}

// State and text are captured as they are now, since the connection may change before the call
// runs. With the session as context, Qt discards the call if the session is destroyed first. Until
// it runs, isConnected_ can lag behind the connection's own state.
void NutSession::tcpStateChanged(TcpConnection* connection, TcpConnection::State state, const QString& errorText)
{
    // Handled in a later turn of the loop, like any platform callback.
    QTimer::singleShot(0, this, [this, from = QPointer<TcpConnection>(connection), state, errorText] {
        onConnectionState(from, state, errorText);
    });
}

void NutSession::onConnectionState(const QPointer<TcpConnection>& from, TcpConnection::State state,
                                   const QString& error)
{
    // News from a connection that has since gone says nothing about the current one.
    if (!from || connection_ != from) {
        return;
    }
    switch (state) {
    case TcpConnection::State::Ready:
        // Starts the clock at connection time, so silence is measured even before the first reply.
        lastReply_.start();
        isConnected_ = true;
        errorMessage_.reset();
        break;
    case TcpConnection::State::Failed:
        isConnected_ = false;
        errorMessage_ = error;
        wakeEveryTurn();
        break;
    case TcpConnection::State::Cancelled:
        // errorMessage_ stays as it was: a cancellation brings no reason of its own.
        isConnected_ = false;
        wakeEveryTurn();
        break;
    case TcpConnection::State::Setup:
    case TcpConnection::State::Preparing:
        break;
    }
    wakeOpening();
    // A listener may leave (or make others leave) on the way: those that left hear no more.
    const QVarLengthArray<NutSessionListener*, 1> listeners = listeners_;
    for (NutSessionListener* listener : listeners) {
        // The loop runs over a copy, so a listener added on the way hears only the next change.
        if (listeners_.contains(listener)) {
            listener->sessionStateChanged(state, error);
        }
    }
}

void NutSession::drop(const QString& reason)
{
    // connection_ is kept here, so that the failure still passes the check in onConnectionState().
    if (connection_) {
        connection_->fail(redactSecrets(reason, secrets()));
    }
}

void NutSession::closeWithLogout()
{
    if (TcpConnection* connection = connection_.data()) {
        // With connection_ and the listener cleared, nothing the closing connection reports
        // reaches the session or its listeners, not even a change already queued.
        connection_ = nullptr;
        connection->setListener(nullptr);
        // LOGOUT goes on this very connection, just before it closes, so it can never reach a
        // newer one; the connection deletes itself once closed. Until then it outlives the
        // session, and belongs to the application, which takes it along if it quits first.
        connection->setParent(QCoreApplication::instance());
        connection->cancelAfterSending(QByteArrayLiteral("LOGOUT\n"));
    }
    isConnected_ = false;
    wakeEveryTurn();
    wakeOpening();
}

QStringList NutSession::secrets() const
{
    // The list is empty when there is no password, and the user name does not count as a secret.
    return password_ && !password_->isEmpty() ? QStringList(*password_) : QStringList();
}
