// The exchanges of a session: requests pipelined, each reply read in its turn and checked.
#include "core/SignalWait.h"
#include "core/Utf8.h"
#include "nut/NutProtocol.h"
#include "nut/NutSession.h"

#include <QDeadlineTimer>

namespace {

QString tooLongText(const char* what, qsizetype limit)
{
    return QStringLiteral("%1 longer than %2 bytes").arg(QLatin1String(what)).arg(limit);
}

// Follows a list reply as its bytes arrive: it is complete once its END LIST line, or an ERR line
// in its place, has arrived whole. Only whole lines count, and no line may pass the line limit.
// Bytes after the last line belong to the next reply and are left where they are.
class ListReplyReader
{
public:
    enum class Progress { Incomplete, Complete, LineTooLong, ReplyTooLong };

    // Takes `bytes` and says in `used` how many of them are part of this reply.
    Progress append(const QByteArray& bytes, qsizetype* used)
    {
        *used = bytes.size();
        reply_ += bytes;
        for (qsizetype end = reply_.indexOf('\n', lineStart_); end >= 0; end = reply_.indexOf('\n', lineStart_)) {
            const QByteArrayView line = QByteArrayView(reply_).sliced(lineStart_, end - lineStart_);
            lineStart_ = end + 1;
            if (line.size() > NutSession::maxReplyLineBytes) {
                return Progress::LineTooLong;
            }
            if (line.startsWith("END LIST") || (!sawContent_ && line.trimmed().startsWith("ERR"))) {
                *used -= reply_.size() - lineStart_;
                reply_.truncate(lineStart_);
                return reply_.size() > NutSession::maxListReplyBytes ? Progress::ReplyTooLong : Progress::Complete;
            }
            sawContent_ = sawContent_ || !line.trimmed().isEmpty();
        }
        if (reply_.size() > NutSession::maxListReplyBytes) {
            return Progress::ReplyTooLong;
        }
        return reply_.size() - lineStart_ > NutSession::maxReplyLineBytes ? Progress::LineTooLong
                                                                          : Progress::Incomplete;
    }
    const QByteArray& reply() const { return reply_; }

private:
    QByteArray reply_;
    qsizetype lineStart_ = 0;
    bool sawContent_ = false;
};

} // namespace

// One exchange's place in the pipeline, from its request to the end of its reply. Whatever way
// the exchange ends, the next one gets its turn; one that ends without reading its reply leaves
// the conversation out of step, so its connection goes.
class NutSession::Turn
{
public:
    Turn(QPointer<NutSession> session, QPointer<TcpConnection> connection)
        : session_(std::move(session)), connection_(std::move(connection)), ticket_(session_->nextTicket_++)
    {
        ++session_->pending_;
    }
    ~Turn()
    {
        if (!session_) {
            return;
        }
        --session_->pending_;
        if (!replyRead_ && connection_ && session_->connection_ == connection_ &&
            connection_->state() == TcpConnection::State::Ready) {
            session_->drop(QStringLiteral("An exchange ended before its reply"));
        }
        if (session_->servingTicket_ == ticket_) {
            ++session_->servingTicket_;
            session_->wakeTurn(session_->servingTicket_);
        }
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    std::uint64_t ticket() const { return ticket_; }
    bool isServed() const { return session_ && session_->servingTicket_ == ticket_; }
    void replyRead() { replyRead_ = true; }

private:
    QPointer<NutSession> session_;
    QPointer<TcpConnection> connection_;
    std::uint64_t ticket_;
    bool replyRead_ = false;
};

// --- Exchanges ----------------------------------------------------------------------------------

void NutSession::wakeTurn(std::uint64_t ticket)
{
    if (const QPointer<WakeRelay> waiter = turnWaiters_.value(ticket)) {
        waiter->wake();
    }
}

void NutSession::wakeEveryTurn()
{
    const QList<QPointer<WakeRelay>> waiters = turnWaiters_.values();
    for (const QPointer<WakeRelay>& waiter : waiters) {
        if (waiter) {
            waiter->wake();
        }
    }
}

QCoro::Task<QString> NutSession::exchange(QString command, ReplyKind kind)
{
    QStringList commands{std::move(command)};
    const QStringList replies = co_await converse(std::move(commands), kind);
    co_return replies.value(0);
}

QCoro::Task<QStringList> NutSession::exchangeLines(QStringList commands)
{
    return converse(std::move(commands), ReplyKind::SingleLine);
}

QCoro::Task<QStringList> NutSession::exchangeList(QString command)
{
    QStringList commands{std::move(command)};
    return converse(std::move(commands), ReplyKind::List);
}

// What one exchange keeps of its reply between two reads.
struct NutSession::ReplyState
{
    QStringList lines;      // one-line replies read so far
    ListReplyReader reader; // a list reply's bytes so far
};

// Only what must outlive a wait lives in the coroutine's frame: the steps between two waits are
// plain functions, so the frame of every exchange in flight stays small.
QCoro::Task<QStringList> NutSession::converse(QStringList commands, ReplyKind kind)
{
    QPointer<NutSession> self(this);
    const QPointer<TcpConnection> connection = connection_;
    if (!connection) {
        throw NUTClientError::notConnected();
    }
    Q_ASSERT(!commands.isEmpty() && (kind == ReplyKind::SingleLine || commands.size() == 1));
    sendRequest(*connection, commands);
    const QDeadlineTimer deadline(timing_.exchangeTimeout);
    Turn turn(self, connection);
    if (!turn.isServed()) {
        co_await waitForTurn(self, connection, turn, deadline);
    }
    ReplyState state;
    for (;;) {
        if (std::optional<QStringList> replies = readReply(*connection, turn, state, commands, kind, deadline)) {
            co_return std::move(*replies);
        }
        co_await TcpConnection::nextActivity(connection, deadline);
        // The session and its connection may have gone meanwhile.
        if (!self || !connection) {
            throw NUTClientError::notConnected();
        }
    }
}

void NutSession::sendRequest(TcpConnection& connection, const QStringList& commands)
{
    QByteArray line;
    for (const QString& command : commands) {
        NutProtocol::checkCommandText(command);
        line += command.toUtf8() + '\n';
    }
    // upsd says nothing unasked: bytes waiting while no request is out are not a reply to
    // anything, and a conversation that has them cannot be trusted.
    if (pending_ == 0 && connection.bytesAvailable() > 0) {
        const QByteArray stray = connection.takeAll();
        const NUTClientError error =
            NUTClientError::invalidResponse(QStringLiteral("Unrequested data from the server: ") +
                                            NutProtocol::quoteForReason(QString::fromUtf8(stray)))
                .redacted(secrets());
        drop(error.localizedDescription());
        throw error;
    }
    if (!connection.send(line)) {
        throw connectionFailure(connection);
    }
}

QCoro::Task<void> NutSession::waitForTurn(QPointer<NutSession> self, QPointer<TcpConnection> connection,
                                          const Turn& turn, QDeadlineTimer deadline)
{
    while (!turn.isServed()) {
        WakeRelay waiter;
        turnWaiters_.insert(turn.ticket(), &waiter);
        co_await waitForSignal(QPointer<WakeRelay>(&waiter), &WakeRelay::woken, remainingMs(deadline));
        if (self) {
            self->turnWaiters_.remove(turn.ticket());
            if (self->turnWaiters_.isEmpty()) {
                self->turnWaiters_ = {}; // its table's room goes too: turns are rarely waited for
            }
        }
        if (!self || !connection) {
            throw NUTClientError::notConnected();
        }
        if (connection->state() != TcpConnection::State::Ready) {
            throw connectionFailure(*connection);
        }
        if (!turn.isServed() && deadline.hasExpired()) {
            throw timedOut();
        }
    }
}

NUTClientError NutSession::connectionFailure(const TcpConnection& connection) const
{
    if (connection_ != &connection) {
        return NUTClientError::notConnected();
    }
    return NUTClientError::connectionFailed(connection.errorText());
}

// A reply that never came may still come, late, and be taken for the answer to a later request;
// a connection that went silent (a router that forgot it) never recovers. Either way it goes.
NUTClientError NutSession::timedOut()
{
    drop(QStringLiteral("No reply within %1 s").arg(double(timing_.exchangeTimeout.count()) / 1000));
    return NUTClientError::timeout();
}

// What the server sent cannot be a reply to what we asked: the conversation is out of step and
// the connection goes, so nothing it says later is taken for a reply either.
NUTClientError NutSession::brokenConversation(const NUTClientError& quoting)
{
    const NUTClientError error = quoting.redacted(secrets());
    drop(error.localizedDescription());
    return error;
}

std::optional<QStringList> NutSession::readReply(TcpConnection& connection, Turn& turn, ReplyState& state,
                                                 const QStringList& commands, ReplyKind kind,
                                                 const QDeadlineTimer& deadline)
{
    // The peer closed before the reply was whole: what arrived is not a reply.
    auto cutOff = [](bool anyBytes) {
        return NUTClientError::invalidResponse(anyBytes
                                                   ? QStringLiteral("Connection closed before the end of the reply")
                                                   : QStringLiteral("No data received"));
    };
    auto tooLong = [this](const char* what, qsizetype limit) {
        return brokenConversation(NUTClientError::invalidResponse(tooLongText(what, limit)));
    };

    if (kind == ReplyKind::SingleLine) {
        for (;;) {
            const QByteArray reply = connection.takeLine();
            if (reply.isEmpty()) {
                break;
            }
            if (state.lines.size() + 1 == commands.size()) {
                turn.replyRead();
            }
            if (reply.size() > maxReplyLineBytes + 1) {
                throw tooLong("Reply line", maxReplyLineBytes);
            }
            lastReply_.start();
            const std::optional<QString> text = decodeStrictUtf8(reply);
            if (!text) {
                throw NUTClientError::invalidResponse(QStringLiteral("No data received"));
            }
            state.lines << *text;
            if (state.lines.size() == commands.size()) {
                return std::move(state.lines);
            }
        }
        // No line feed in all that is buffered: it is one line, still growing.
        if (connection.bytesAvailable() > maxReplyLineBytes) {
            throw tooLong("Reply line", maxReplyLineBytes);
        }
        if (connection.peerClosed()) {
            throw cutOff(connection.bytesAvailable() > 0);
        }
        if (connection.hasReadError()) {
            throw connectionFailure(connection);
        }
        if (deadline.hasExpired()) {
            throw timedOut();
        }
        return std::nullopt;
    }

    // Read until the reply is whole, however many reads that takes; the deadline and the size
    // limits bound it.
    if (connection.bytesAvailable() > 0) {
        qsizetype used = 0;
        const ListReplyReader::Progress progress = state.reader.append(connection.peekAll(), &used);
        connection.discard(used);
        switch (progress) {
        case ListReplyReader::Progress::Complete: {
            turn.replyRead();
            lastReply_.start();
            // With no request after this one, whatever came with the last line can be no
            // reply: it goes with this one, so the check refuses it.
            QByteArray bytes = state.reader.reply();
            if (pending_ == 1 && connection.bytesAvailable() > 0) {
                bytes += connection.takeAll();
            }
            // Decoded once, as a whole, so a character split between two reads stays intact.
            const QString reply = QString::fromUtf8(bytes);
            try {
                NutProtocol::checkListReply(reply, commands.first());
            } catch (const NUTClientError& error) {
                throw brokenConversation(error);
            }
            return QStringList{reply};
        }
        case ListReplyReader::Progress::LineTooLong:
            throw tooLong("Reply line", maxReplyLineBytes);
        case ListReplyReader::Progress::ReplyTooLong:
            throw tooLong("List reply", maxListReplyBytes);
        case ListReplyReader::Progress::Incomplete:
            break; // every byte buffered was taken
        }
    }
    if (connection.peerClosed()) {
        throw cutOff(!state.reader.reply().isEmpty());
    }
    if (connection.hasReadError()) {
        throw connectionFailure(connection);
    }
    if (deadline.hasExpired()) {
        throw timedOut();
    }
    // Part of the reply is in and the rest may be held back for our ACK (see requestQuickAck):
    // the ACK goes now. Before the first bytes there is nothing to hurry.
    if (!state.reader.reply().isEmpty()) {
        connection.requestQuickAck();
    }
    return std::nullopt;
}
