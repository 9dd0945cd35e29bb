#pragma once

#include "nut/NUTClientError.h"
#include "nut/NutProtocol.h"
#include "nut/TcpConnection.h"
#include "nut/UPSStatus.h"

#include <chrono>
#include <optional>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

// Watches one UPS on one NUT server: one TCP connection, the protocol exchanges on it, and a
// poll every 5 seconds once connected. Publishes whether it is connected, the latest status and
// the last connection error. Lives on the main thread; every operation that waits is a coroutine
// that fails with NUTClientError.
//
// Exchanges on the connection never overlap: each waits for the one before it. A client that is
// destroyed closes its connection and stops its timer; coroutines still waiting on it fail with
// notConnected.
class NUTClient : public QObject
{
    Q_OBJECT
public:
    static constexpr double updateInterval = 5.0; // seconds between polls
    static constexpr int exchangeTimeoutMs = 5000;
    static constexpr int listReadLimit = 20;
    static constexpr int listReadPauseMs = 100;

    NUTClient(QString host, quint16 port, QString upsName, std::optional<QString> username = std::nullopt,
              std::optional<QString> password = std::nullopt, QObject* parent = nullptr);
    ~NUTClient() override;

    bool isConnected() const { return isConnected_; }
    const std::optional<UPSStatus>& currentStatus() const { return currentStatus_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    const QString& host() const { return host_; }
    quint16 port() const { return port_; }
    const QString& upsName() const { return upsName_; }
    const std::optional<QString>& username() const { return username_; }
    const std::optional<QString>& password() const { return password_; }
    const std::optional<QString>& lastListUPSResponse() const { return lastListUPSResponse_; }
    // Whether the connection's state changes are logged ("Connected to NUT server", "Connection
    // failed: ..."). On by default; an owner retrying a lost server turns it off for the attempts.
    void setLogsConnectionStates(bool logs) { logsConnectionStates_ = logs; }
    // Tests only: a shorter poll. The application always polls every 5 seconds.
    void setUpdateIntervalForTesting(std::chrono::milliseconds interval) { pollInterval_ = interval; }
    bool isPolling() const { return updateTimer_ != nullptr; }

    // Opens the connection (up to 5 s), logs in when both credentials are given, starts polling
    // and fetches the first status. Used for monitoring.
    QCoro::Task<void> connect();
    // Opens the connection (up to 3 s) and logs in; no polling. Used for tests and discovery.
    QCoro::Task<void> connectWithTimeout();
    // Stops polling, says LOGOUT on the way out and closes. Never fails.
    void disconnect();

    QCoro::Task<void> updateStatus();
    void startUpdates();
    QCoro::Task<void> pollTick();

    QCoro::Task<UPSTable> listUPS();
    QCoro::Task<VariableTable> listVariables();

    // One command line, one reply line (with its line feed).
    QCoro::Task<QString> sendCommand(QString command);
    // One command line, a reply read until its END LIST or ERR line (or the read limit).
    QCoro::Task<QString> sendListCommand(QString command);
    QCoro::Task<void> authenticate(QString username, QString password);

Q_SIGNALS:
    void isConnectedChanged(bool isConnected);
    void currentStatusChanged();
    void errorMessageChanged();
    // Internal: the exchange in progress has ended, the next one may start.
    void exchangeFinished();

private:
    enum class StateHandler { Logging, Silent };
    enum class ReplyKind { SingleLine, List };
    class ExchangeTurn;

    QCoro::Task<void> openConnection(StateHandler variant, int pollBudget, QString failureText);
    void onConnectionState(const QPointer<TcpConnection>& from, TcpConnection::State state, const QString& error,
                           StateHandler variant);
    QCoro::Task<QString> exchange(QString command, ReplyKind kind);
    bool hasCredentials() const;
    void stopUpdates();
    void setConnected(bool connected);
    void setCurrentStatus(std::optional<UPSStatus> status);
    void setErrorMessage(std::optional<QString> message);

    bool isConnected_ = false;
    std::optional<UPSStatus> currentStatus_;
    std::optional<QString> errorMessage_;
    QPointer<TcpConnection> connection_;
    QString host_;
    quint16 port_;
    QString upsName_;
    std::optional<QString> username_;
    std::optional<QString> password_;
    QTimer* updateTimer_ = nullptr;
    std::optional<QString> lastListUPSResponse_;
    bool exchangeBusy_ = false;
    bool updateInFlight_ = false;
    bool logsConnectionStates_ = true;
    std::chrono::milliseconds pollInterval_{int(updateInterval * 1000)};
};
