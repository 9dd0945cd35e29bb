#pragma once

// (moc cannot parse the standard coroutine header.)
#ifndef Q_MOC_RUN
#include <coroutine>
#endif
#include "core/HeapOptional.h"
#include "nut/SocketHub.h"
#include "nut/TlsPolicy.h"
#include "nut/TlsSession.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QHostInfo;

class TcpConnectionListener;

// One plain TCP connection to a NUT server, reporting the states the client follows:
// ready once connected, failed(error text) when the platform reports an error or the peer
// closes, cancelled when we close it. A refused port fails at once; there is no waiting state.
//
// The socket is watched by the process's SocketHub and read into its shared scratch buffer; the
// connection keeps only the bytes not yet taken (the reply in flight), at most `readBufferBytes`.
// A reader takes them with takeLine/takeAll and suspends with
// `co_await TcpConnection::nextActivity(connection, deadline)`
// until something changes that it should look at.
class TcpConnection : public QObject, private SocketEventHandler
{
    Q_OBJECT
public:
    enum class State { Setup, Preparing, Ready, Failed, Cancelled };

    // Bytes kept unread at most; the rest waits in the kernel until we read.
    static constexpr qsizetype readBufferBytes = 64 * 1024;

    explicit TcpConnection(QObject* parent = nullptr);
    ~TcpConnection() override;

    // Told of every state change from now on (none: nobody is).
    void setListener(TcpConnectionListener* listener) { listener_ = listener; }

    void start(const QString& host, quint16 port);
    // Closes at once; pending output is dropped.
    void cancel();
    // Closes at once because of what the peer sent, reported as a failure with `reason`.
    void fail(const QString& reason);
    // Sends `lastWords` (best effort), closes once they are written and the peer has closed (or
    // after a grace), and then deletes itself.
    // Reports `cancelled` at once. The caller must have handed ownership to an object that outlives
    // the closing (the application), not kept it.
    void cancelAfterSending(const QByteArray& lastWords);

    State state() const { return state_; }
    QString errorText() const { return errorText_; }

    // Queues bytes for sending; false (with errorText()) when the connection cannot send.
    bool send(const QByteArray& bytes);

    qsizetype bytesAvailable() const;
    // One complete line including its line feed, or empty when none is buffered.
    QByteArray takeLine();
    QByteArray takeAll();
    // What is buffered, without taking it; then `discard` takes the first `count` bytes.
    const QByteArray& peekAll() const { return input_; }
    void discard(qsizetype count);
    // The peer closed its side: nothing more will arrive after the buffered bytes.
    bool peerClosed() const { return peerClosed_; }
    // Whether reading can go on at all (not failed by an error, not cancelled).
    bool hasReadError() const;

    // Asks the kernel to acknowledge at once, the segments already in included, instead of
    // delaying the ACK. upsd writes a LIST reply line by line; with delayed ACKs its Nagle
    // algorithm holds the rest of the reply back for about 40 ms. The flag does not stick: it is
    // set each time part of a reply is in and the rest is awaited.
    void requestQuickAck();

    // Turns the open connection into TLS (after upsd's "OK STARTTLS", with nothing unread or
    // unsent): the handshake runs on the socket and readers are woken when it ends. A handshake
    // that fails fails the connection with the reason; one that ends leaves tlsOutcome() set,
    // trusted or not (the caller decides what an untrusted certificate means).
    void startTls(const QString& host, const TlsPolicy& policy);
    bool isHandshaking() const { return handshaking_; }
    const HeapOptional<TlsOutcome>& tlsOutcome() const { return tlsOutcome_; }

    // Suspends the one reader until the connection has news (bytes, a state change), it is
    // destroyed, or `deadline` passes; the reader then looks for itself which it was.
    class Activity
    {
    public:
        Activity(QPointer<TcpConnection> connection, QDeadlineTimer deadline)
            : connection_(std::move(connection)), deadline_(deadline)
        {}
        bool await_ready() const noexcept { return !connection_; }
        void await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}

    private:
        QPointer<TcpConnection> connection_;
        QDeadlineTimer deadline_;
    };
    // The reader's own guard of the connection is copied, which costs less than a new one.
    static Activity nextActivity(const QPointer<TcpConnection>& connection, QDeadlineTimer deadline)
    {
        return Activity(connection, deadline);
    }

private:
    void handleEvents(std::uint32_t events) override;

    void setState(State state, const QString& errorText = {});
    void onLookedUp(const QHostInfo& info);
    void connectToNextAddress();
    void onConnectFinished();
    void readSome();
    void writePending();
    // After the last words: reads and drops what the peer still sends, and closes at its close.
    void drainUntilClosed();
    void watch(bool read, bool write);
    void closeSocket();
    // Ends the connection because of `errorCode` (errno), as failed or, for the peer's close, closed.
    void failWithError(int errorCode);
    void releaseTakenInput();
    void continueHandshake();
    // One read or write of the socket, through TLS when it is on: bytes, 0 for the peer's close,
    // or -1 with errno (EAGAIN to wait).
    ssize_t receive(char* buffer, size_t size);
    ssize_t transmit(const char* data, size_t size);
    ssize_t failedStep(TlsSession::Step step);

    TcpConnectionListener* listener_ = nullptr;
    int fd_ = -1;
    State state_ = State::Setup;
    QString errorText_;
    bool peerClosed_ = false;
    int lookupId_ = -1;
    QList<QHostAddress> addresses_;
    quint16 port_ = 0;
    QByteArray input_;
    QByteArray output_;
    bool watchingRead_ = false;
    bool watchingWrite_ = false;
    bool closingAfterSend_ = false;
    std::unique_ptr<TlsSession> tls_;
    bool handshaking_ = false;
    HeapOptional<TlsOutcome> tlsOutcome_; // only after a handshake
    QString tlsError_;
};

// Who hears of a connection's state changes: its session. An interface, not a signal, so that a
// connection costs no signal-slot connection of its own.
class TcpConnectionListener
{
public:
    virtual void tcpStateChanged(TcpConnection* connection, TcpConnection::State state, const QString& errorText) = 0;

protected:
    ~TcpConnectionListener() = default;
};
