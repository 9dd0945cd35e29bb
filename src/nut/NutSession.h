#pragma once

#include "core/HeapOptional.h"
#include "nut/NUTClientError.h"
#include "nut/SessionProbes.h"
#include "nut/TcpConnection.h"
#include "nut/TlsPolicy.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <QCoroTask>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVarLengthArray>

class WakeRelay;

// Who hears of a session's connection changes: the clients that talk through it. An interface
// rather than a signal-slot connection per client.
class NutSessionListener
{
public:
    // A state change of the connection, after the session has taken it in.
    virtual void sessionStateChanged(TcpConnection::State state, const QString& error) = 0;

protected:
    ~NutSessionListener() = default;
};

// One conversation with one upsd: the TCP connection, STARTTLS and the handshake, USERNAME and
// PASSWORD, and the exchanges on it. The monitoring clients of a server's UPSes share one session
// when they speak to it as the same user with the same TLS settings.
//
// Exchanges are pipelined: each request goes out at once and the replies are read in the order
// of the requests (upsd answers in order), so the probes of a hundred UPSes on one server take one
// round trip, not a hundred. A reply is data only when it is complete and within the size limits;
// anything out of step (a reply past a limit, bytes nobody asked for, a reply that never came)
// drops the connection, and with it every exchange still waiting.
//
// A session is opened once. After a failure, whoever wants the server again makes a new one.
class NutSession : public QObject, private TcpConnectionListener
{
    Q_OBJECT
public:
    struct Timing
    {
        std::chrono::milliseconds exchangeTimeout{5000}; // one exchange, from the request to its reply
    };
    enum class ReplyKind { SingleLine, List };
    // What the last opening did about TLS: encrypted, plain because the policy said so, or
    // plain because the server offers no TLS ("Not encrypted" in "When offered").
    enum class Encryption { Plain, Encrypted, NotOffered };

    // Far above anything upsd sends: its values and descriptions are at most a few hundred bytes
    // and a LIST VAR of a large UPS is around 10 KB. Past a limit the reply is not a NUT reply.
    static constexpr qsizetype maxReplyLineBytes = 16 * 1024;
    static constexpr qsizetype maxListReplyBytes = 1024 * 1024;

    NutSession(QString host, quint16 port, std::optional<QString> username, std::optional<QString> password,
               TlsPolicy tls, Timing timing);
    ~NutSession() override;
    // A session owned by shared pointers: the last owner's release closes the connection at once
    // and deletes the object in a later turn, never inside one of its own signals.
    static std::shared_ptr<NutSession> create(QString host, quint16 port, std::optional<QString> username,
                                              std::optional<QString> password, TlsPolicy tls, Timing timing);

    const QString& host() const { return host_; }
    quint16 port() const { return port_; }
    const std::optional<QString>& username() const { return username_; }
    const std::optional<QString>& password() const { return password_; }
    const TlsPolicy& tlsPolicy() const { return tlsPolicy_; }
    const Timing& timing() const { return timing_; }

    // The TCP connection is up (TLS and authentication may still be under way).
    bool isConnected() const { return isConnected_; }
    // Opened, connected and not failed since: a client may join it.
    bool isUsable() const;
    bool isOpening() const { return phase_ == Phase::Opening; }
    // Why the connection failed, or why it could not be made.
    std::optional<QString> errorMessage() const { return errorMessage_; }
    Encryption encryption() const { return encryption_; }
    // The last handshake's parameters, certificate and trust; kept after a refusal, so the user
    // can check the certificate that was refused.
    const HeapOptional<TlsOutcome>& tlsOutcome() const { return tlsOutcome_; }
    // Milliseconds since the server last completed a reply (or since the connection opened), on
    // the monotonic clock: a connection that looks open but carries nothing shows here.
    qint64 millisecondsSinceLastReply() const { return lastReply_.isValid() ? lastReply_.elapsed() : 0; }

    // Connects within `budget`, then STARTTLS as the policy says, then USERNAME and PASSWORD
    // when both are given. A second caller while the first is opening waits for the same
    // outcome; an open session returns at once. Throws NUTClientError; a connection that was
    // made stays open after a refusal (a report may still ask it what it says).
    QCoro::Task<void> open(std::chrono::milliseconds budget, QString failureText);
    QCoro::Task<void> authenticate(QString username, QString password);
    // One command line and its reply: one line, or the lines until END LIST (or an ERR line).
    QCoro::Task<QString> exchange(QString command, ReplyKind kind);
    // Several one-line commands sent together, and their replies (one line each) read in one
    // turn: one write and one wake-up for all of them.
    QCoro::Task<QStringList> exchangeLines(QStringList commands);
    // A list command and its reply (the list's one element), as exchange() without a frame of
    // its own: every poll is one.
    QCoro::Task<QStringList> exchangeList(QString command);
    // Told of the connection's state changes, in the order they were added, until removed.
    void addListener(NutSessionListener* listener) { listeners_.append(listener); }
    void removeListener(NutSessionListener* listener) { listeners_.removeAll(listener); }
    // The probes of the UPSes that talk through this session, sent together.
    SessionProbes& probes() { return probes_; }

    // Ends the connection because it cannot be trusted any more (what the server sent, or its
    // silence); reported as a failure with `reason`.
    void drop(const QString& reason);
    // Says LOGOUT on the way out and closes; the connection outlives the session until the
    // server has read it. Never fails.
    void closeWithLogout();
    // What no text built from a server's words may show: the password.
    QStringList secrets() const;
    // "host:port" ("[v6]:port"), as log lines name the server.
    const QString& hostPortText() const { return hostPortText_; }

Q_SIGNALS:
    // The opening under way has ended, opened or not.
    void openingFinished();

private:
    enum class Phase { Fresh, Opening, Open, OpeningFailed };
    class Turn;

    struct ReplyState;

    // What is left of `deadline`, none when it has passed.
    static std::chrono::milliseconds remainingMs(const QDeadlineTimer& deadline);

    QCoro::Task<QStringList> converse(QStringList commands, ReplyKind kind);
    // The steps of an exchange: the request sent; its turn awaited behind the requests before it;
    // what has arrived of its reply read (the replies once whole, nothing while more must come).
    void sendRequest(TcpConnection& connection, const QStringList& commands);
    QCoro::Task<void> waitForTurn(QPointer<NutSession> self, QPointer<TcpConnection> connection, const Turn& turn,
                                  QDeadlineTimer deadline);
    std::optional<QStringList> readReply(TcpConnection& connection, Turn& turn, ReplyState& state,
                                         const QStringList& commands, ReplyKind kind, const QDeadlineTimer& deadline);
    // The failures an exchange ends with; the last two drop the connection.
    NUTClientError connectionFailure(const TcpConnection& connection) const;
    NUTClientError timedOut();
    NUTClientError brokenConversation(const NUTClientError& quoting);
    QCoro::Task<void> openConnection(std::chrono::milliseconds budget, QString failureText);
    QCoro::Task<void> negotiateTls();
    NUTClientError refuseTls(const QString& reason);
    void tcpStateChanged(TcpConnection* connection, TcpConnection::State state, const QString& errorText) override;
    void onConnectionState(const QPointer<TcpConnection>& from, TcpConnection::State state, const QString& error);
    void wakeTurn(std::uint64_t ticket);
    void wakeEveryTurn();
    void wakeOpening();
    void cancelConnection();

    QString host_;
    quint16 port_;
    QString hostPortText_;
    std::optional<QString> username_;
    std::optional<QString> password_;
    TlsPolicy tlsPolicy_;
    Timing timing_;
    QPointer<TcpConnection> connection_;
    Phase phase_ = Phase::Fresh;
    HeapOptional<NUTClientError> openingFailure_;
    bool isConnected_ = false;
    HeapOptional<QString> errorMessage_; // none while connected
    Encryption encryption_ = Encryption::Plain;
    HeapOptional<TlsOutcome> tlsOutcome_;
    QElapsedTimer lastReply_;
    // Pipelining: requests take tickets in the order they are sent; the one being served reads
    // its reply, then hands on to the next. Waiters for a later turn sleep on a relay each.
    std::uint64_t nextTicket_ = 0;
    std::uint64_t servingTicket_ = 0;
    int pending_ = 0;
    QHash<std::uint64_t, QPointer<WakeRelay>> turnWaiters_;
    WakeRelay* openingWaiter_ = nullptr; // the opening's wait for the connection, while it waits
    SessionProbes probes_{*this};
    QVarLengthArray<NutSessionListener*, 1> listeners_; // one client, most often
};
