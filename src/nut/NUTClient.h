#pragma once

#include "core/Clock.h"
#include "core/HeapOptional.h"
#include "nut/GridTicker.h"
#include "nut/NUTClientError.h"
#include "nut/NutProtocol.h"
#include "nut/NutSession.h"
#include "nut/ProbeBudget.h"
#include "nut/UPSStatus.h"

#include <chrono>
#include <optional>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUuid>

class NUTClient;

// Who hears of a client's news: its monitor. An interface rather than signal-slot connections,
// so that a watched UPS costs no connection of its own (the signals stay for other listeners).
class NUTClientListener
{
public:
    virtual void clientConnectionChanged(NUTClient& client, bool connected) = 0;
    virtual void clientStatusChanged(NUTClient& client) = 0;

protected:
    ~NUTClientListener() = default;
};

// Watches one UPS on one NUT server: a session with the server (its own, or one shared with the
// other UPSes of the server), the UPS's exchanges on it, and a poll every 5 seconds once
// connected. Publishes whether it is connected, the latest status and the last connection error.
// Lives on the main thread; every operation that waits is a coroutine that fails with
// NUTClientError.
//
// A reply is data only when it is complete (its line feed, its END LIST line) and within the
// session's size limits; a reply past a limit drops the connection. A client that is destroyed
// lets go of its session (closing it when it was the last user) and stops its timers; coroutines
// still waiting on it fail with notConnected.
//
// With a probe budget, the client also asks for ups.status alone between two full polls and polls
// at once when it changed, so a power failure is seen within a second (a quarter of one with few
// servers).
class NUTClient : public QObject, private ProbeTarget, private NutSessionListener
{
    Q_OBJECT
public:
    // Every wait of the client. The defaults are the application's; tests shorten them.
    struct Timing
    {
        std::chrono::milliseconds connectTimeout{5000};   // connect()
        std::chrono::milliseconds discoveryTimeout{3000}; // connectWithTimeout()
        std::chrono::milliseconds exchangeTimeout{5000};  // one exchange, from the request to its reply
        std::chrono::milliseconds pollInterval{5000};     // full polls (LIST VAR)
    };

    static constexpr qsizetype maxReplyLineBytes = NutSession::maxReplyLineBytes;
    static constexpr qsizetype maxListReplyBytes = NutSession::maxListReplyBytes;

    NUTClient(QString host, quint16 port, QString upsName, std::optional<QString> username = std::nullopt,
              std::optional<QString> password = std::nullopt, QObject* parent = nullptr);
    NUTClient(QString host, quint16 port, QString upsName, std::optional<QString> username,
              std::optional<QString> password, Timing timing, QObject* parent = nullptr);
    ~NUTClient() override;

    bool isConnected() const { return isConnected_; }
    // Talks through `session` (shared with other clients of the same server and user) instead of
    // a session of its own. Set before connecting; a session that has failed is replaced by a
    // session of the client's own at the next connect(). Null lets go of the session.
    void useSession(std::shared_ptr<NutSession> session);
    const NutSession* session() const { return session_.get(); }
    const std::optional<UPSStatus>& currentStatus() const { return currentStatus_; }
    std::optional<QString> errorMessage() const { return errorMessage_; }

    const QString& host() const { return host_; }
    quint16 port() const { return port_; }
    const QString& upsName() const { return upsName_; }
    const std::optional<QString>& username() const { return username_; }
    const std::optional<QString>& password() const { return password_; }
    std::optional<QString> lastListUPSResponse() const { return lastListUPSResponse_; }
    // Whether the connection's state changes are logged ("Connected to NUT server", "Connection
    // failed: ..."). On by default; an owner retrying a lost server turns it off for the attempts.
    void setLogsConnectionStates(bool logs) { logsConnectionStates_ = logs; }
    const Timing& timing() const { return timing_; }
    // Whether connect() logs in to the UPS (LOGIN <ups>) after authenticating, so that the
    // server counts this computer among those the UPS powers and its primary waits for it
    // before cutting the power. Off by default: the UPS is only watched.
    void setLogsIn(bool logsIn) { logsIn_ = logsIn; }
    bool logsIn() const { return logsIn_; }
    // Why the server does not count this computer, for a client that logs in: no credentials, or
    // the server refused LOGIN. Absent when it counts it, or when the client does not log in.
    std::optional<QString> loginProblem() const { return loginProblem_; }
    // The sentence for a LOGIN that was not sent (no `reply`) or was refused with `reply`.
    static QString loginProblemText(const std::optional<QString>& reply);
    // How the connection uses TLS; Off (plain) by default. Takes effect on the next connection.
    void setTlsPolicy(TlsPolicy policy) { tlsPolicy_ = std::move(policy); }
    const TlsPolicy& tlsPolicy() const { return tlsPolicy_; }
    // What the last connection did about TLS: encrypted, plain because the policy said so, or
    // plain because the server offers no TLS ("Not encrypted" in "When offered").
    using Encryption = NutSession::Encryption;
    Encryption encryption() const { return session_ ? session_->encryption() : keptEncryption_; }
    // The last handshake's parameters, certificate and trust: what the server editor shows. Kept
    // after a refusal, so the user can check the certificate that was refused.
    const HeapOptional<TlsOutcome>& tlsOutcome() const;
    // What the last connection did about TLS, in lines for reports: the session, the certificate
    // and why it was refused. Empty when TLS is off.
    QString tlsSummary() const;
    // The name of the record this client watches, given to every status it reads: the monitor
    // then shares the client's snapshot instead of copying it to name it.
    void setServerName(QString name) { serverName_ = std::move(name); }
    // Told of the client's connection and status from now on (none: nobody is), and the id of
    // the record it watches, by which the listener knows it.
    void setListener(NUTClientListener* listener, QUuid recordId = {})
    {
        listener_ = listener;
        recordId_ = recordId;
    }
    const QUuid& recordId() const { return recordId_; }
    // Where statuses and the connection analysis take the time from (the system's by default).
    void setClock(const Clock& clock) { clock_ = &clock; }
    // A new period for full polls; a running poll timer takes it at once.
    void setPollInterval(std::chrono::milliseconds interval);
    // Probes ups.status between full polls, with the other UPSes of its session and within
    // `budget` (shared with the other clients of a monitor, which outlives them). Without a
    // budget there are no probes.
    void setProbeBudget(ProbeBudget* budget);
    bool isPolling() const { return polling_; }
    // Why the last update failed; cleared by a successful one.
    std::optional<QString> lastUpdateError() const { return lastUpdateError_; }
    // Milliseconds since the server last completed a reply on the current connection (or since it
    // opened), on the monotonic clock: a connection that looks open but carries nothing shows here.
    qint64 millisecondsSinceLastReply() const { return session_ ? session_->millisecondsSinceLastReply() : 0; }
    // Ends the connection because it cannot be trusted any more (what the server sent, or its
    // silence); reported like a connection failure with `reason`, to every client sharing it.
    void dropConnection(const QString& reason);

    // Opens the connection (up to 5 s), logs in when both credentials are given, starts polling
    // and fetches the first status. Used for monitoring.
    QCoro::Task<void> connect();
    // Opens the connection (up to 3 s) and logs in; no polling. Used for tests and discovery.
    QCoro::Task<void> connectWithTimeout();
    // Stops polling and lets go of the session; the last client of a session says LOGOUT on the
    // way out and closes it. Never fails.
    void disconnect();

    QCoro::Task<void> updateStatus();
    void startUpdates();
    // A poll that never fails: a failed one changes nothing, the last status stays published.
    QCoro::Task<void> pollTick();
    // One quick look at ups.status on its own; a full poll follows at once when it differs from
    // the status.
    QCoro::Task<void> probeTick();

    QCoro::Task<UPSTable> listUPS();
    QCoro::Task<VariableTable> listVariables();
    // The replies of LIST UPS (an ERR line throws listUPSFailed) and LIST VAR as tables.
    static UPSTable parseListUPSReply(const QString& reply);
    static VariableTable parseListVarReply(const QString& reply);
    // A LIST VAR reply as the status it describes; throws for an ERR reply.
    static UPSStatus statusOfListReply(const QString& reply, const QString& upsName, const QDateTime& readAt);

    // A step-by-step account of talking to this client's server, for the diagnostic report: a
    // discovery-style test with a second client, then LIST UPS, LIST VAR and the parsed status on
    // this client's own connection (opened when needed), which is closed at the end. Failures of
    // the steps become text; throws NUTClientError only if the client itself goes away.
    QCoro::Task<QString> debugConnectionAnalysis();

    // One command line, one reply line (with its line feed).
    QCoro::Task<QString> sendCommand(QString command);
    // One command line, a reply read until its END LIST or ERR line.
    QCoro::Task<QString> sendListCommand(QString command);
    QCoro::Task<void> authenticate(QString username, QString password);

Q_SIGNALS:
    void isConnectedChanged(bool isConnected);
    void currentStatusChanged();
    void errorMessageChanged();
    void loginProblemChanged();

private:
    // Opens the session (a fresh one of the client's own when it has none or the last failed),
    // within `budget`; the connection's state changes are logged when `logging`.
    QCoro::Task<void> openSession(bool logging, std::chrono::milliseconds budget, QString failureText);
    void sessionStateChanged(TcpConnection::State state, const QString& error) override;
    // This UPS cannot be watched on the session (the server refuses to tell about it): the
    // client is lost with `reason`, and a session shared with other UPSes goes on for them.
    void leaveSession(const QString& reason);
    QCoro::Task<QString> exchange(QString command, NutSession::ReplyKind kind);
    bool hasCredentials() const;
    // "ups@host:port", as log lines name the server.
    QString serverText() const;
    // What no text built from a server's words may show: the password.
    QStringList secrets() const;
    void stopUpdates();
    // Polls on the grid of the poll interval, from now on or with a new interval.
    void scheduleUpdates();
    void onPollDue();
    // Probed with the session's other UPSes while polling, when there is a budget.
    void joinProbes();
    void leaveProbes();
    QString probedUps() const override { return upsName_; }
    bool isUrgent() const override { return logsIn_; }
    bool wantsProbe(std::chrono::milliseconds period) const override;
    void probeAnswered(const QString& reply) override;
    void setConnected(bool connected);
    void setCurrentStatus(std::optional<UPSStatus> status);
    void setErrorMessage(std::optional<QString> message);
    QCoro::Task<void> logIn();
    void setLoginProblem(std::optional<QString> problem);

    bool isConnected_ = false;
    std::optional<UPSStatus> currentStatus_;
    HeapOptional<QString> errorMessage_; // none while connected
    std::shared_ptr<NutSession> session_;
    bool logsStates_ = false; // connect() logs the session's changes, connectWithTimeout() does not
    QString host_;
    quint16 port_;
    QString upsName_;
    QString serverName_;
    NUTClientListener* listener_ = nullptr;
    QUuid recordId_;
    std::optional<QString> username_;
    std::optional<QString> password_;
    bool polling_ = false;
    GridTicks pollTicks_;
    ProbeBudget* probeBudget_ = nullptr;
    NutSession* probedOn_ = nullptr; // the session whose probes this client joined
    const Clock* clock_ = &Clock::system();
    QElapsedTimer sinceFullPoll_;
    // (Rare: on the heap, not in every client.)
    HeapOptional<QString> lastUpdateError_;
    HeapOptional<QString> lastListUPSResponse_;
    int exchangesInFlight_ = 0;
    bool updateInFlight_ = false;
    bool logsConnectionStates_ = true;
    bool logsIn_ = false;
    HeapOptional<QString> loginProblem_;
    Timing timing_;
    TlsPolicy tlsPolicy_;
    // What the last session did about TLS, kept once the client has let go of it.
    Encryption keptEncryption_ = Encryption::Plain;
    HeapOptional<TlsOutcome> keptTlsOutcome_;
};
