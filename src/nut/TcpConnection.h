#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

// One plain TCP connection to a NUT server, reporting the states the client follows:
// ready once connected, failed(error text) when the platform reports an error or the peer
// closes, cancelled when we close it. A refused port fails at once; there is no waiting state.
//
// Reading is left to the caller: bytes accumulate in the socket's buffer and `activity()` fires
// whenever something changes that a waiting reader should look at.
class TcpConnection : public QObject
{
    Q_OBJECT
public:
    enum class State { Setup, Preparing, Ready, Failed, Cancelled };

    // Bytes the socket buffers for us at most; the rest waits in the kernel until we read.
    static constexpr qint64 readBufferBytes = 64 * 1024;

    explicit TcpConnection(QObject* parent = nullptr);
    ~TcpConnection() override;

    void start(const QString& host, quint16 port);
    // Closes at once; pending output is dropped.
    void cancel();
    // Closes at once because of what the peer sent, reported as a failure with `reason`.
    void fail(const QString& reason);
    // Sends `lastWords` (best effort), closes once they are written and then deletes itself.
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
    // The peer closed its side: nothing more will arrive after the buffered bytes.
    bool peerClosed() const { return peerClosed_; }
    // Whether reading can go on at all (not failed by an error, not cancelled).
    bool hasReadError() const;

    // Asks the kernel to acknowledge the next segments at once instead of delaying the ACK.
    // upsd writes a LIST reply line by line; with delayed ACKs its Nagle algorithm holds the
    // rest of the reply back for about 40 ms. The flag does not stick, so set it before each read.
    void requestQuickAck();

Q_SIGNALS:
    void stateChanged(TcpConnection::State state, const QString& errorText);
    void activity();

private:
    void setState(State state, const QString& errorText = {});
    void onSocketError(QAbstractSocket::SocketError error);

    QTcpSocket* socket_;
    State state_ = State::Setup;
    QString errorText_;
    bool peerClosed_ = false;
};
