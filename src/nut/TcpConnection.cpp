#include "nut/TcpConnection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <QTimer>
#include <sys/socket.h>

namespace {
// How long a closing connection may take to deliver its last words before it is cut.
constexpr int closingGraceMs = 2000;
} // namespace

TcpConnection::TcpConnection(QObject* parent) : QObject(parent), socket_(new QTcpSocket(this))
{
    // A peer that sends without end must not grow our memory without end.
    socket_->setReadBufferSize(readBufferBytes);
    QObject::connect(socket_, &QTcpSocket::connected, this, [this] { setState(State::Ready); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, this, &TcpConnection::onSocketError);
    QObject::connect(socket_, &QTcpSocket::readyRead, this, &TcpConnection::activity);
    QObject::connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (state_ == State::Ready) {
            peerClosed_ = true;
            setState(State::Failed, socket_->errorString());
        }
        Q_EMIT activity();
    });
}

TcpConnection::~TcpConnection()
{
    socket_->disconnect(this);
    socket_->abort();
}

void TcpConnection::start(const QString& host, quint16 port)
{
    setState(State::Preparing);
    socket_->connectToHost(host, port);
}

void TcpConnection::cancel()
{
    if (state_ == State::Cancelled) {
        return;
    }
    socket_->disconnect(this);
    socket_->abort();
    setState(State::Cancelled);
}

void TcpConnection::fail(const QString& reason)
{
    if (state_ == State::Cancelled || state_ == State::Failed) {
        return;
    }
    socket_->disconnect(this);
    socket_->abort();
    peerClosed_ = false;
    setState(State::Failed, reason);
}

void TcpConnection::cancelAfterSending(const QByteArray& lastWords)
{
    if (state_ != State::Ready) {
        cancel();
        deleteLater();
        return;
    }
    socket_->disconnect(this);
    socket_->write(lastWords);
    socket_->flush();
    socket_->disconnectFromHost();
    // The object outlives its owner's interest: it goes once the socket has closed, or after a
    // grace period if the peer never lets it close.
    QObject::connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    QTimer::singleShot(closingGraceMs, this, &QObject::deleteLater);
    setState(State::Cancelled);
}

bool TcpConnection::send(const QByteArray& bytes)
{
    if (state_ != State::Ready) {
        if (errorText_.isEmpty()) {
            errorText_ = QStringLiteral("The connection is not open");
        }
        return false;
    }
    QByteArray rest = bytes;
    // A command line almost always fits the kernel's send buffer: written directly, it spares the
    // event loop the round of switching the socket's write notifier on and off again (two wake-ups
    // per command, which add up with a thousand servers). Anything else goes through Qt.
    if (socket_->bytesToWrite() == 0) {
        const ssize_t sent = ::send(int(socket_->socketDescriptor()), bytes.constData(), size_t(bytes.size()),
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == bytes.size()) {
            return true;
        }
        rest = bytes.mid(std::max<qsizetype>(0, sent));
    }
    if (socket_->write(rest) != rest.size()) {
        errorText_ = socket_->errorString();
        return false;
    }
    return true;
}

qsizetype TcpConnection::bytesAvailable() const
{
    return state_ == State::Cancelled ? 0 : socket_->bytesAvailable();
}

QByteArray TcpConnection::takeLine()
{
    return socket_->canReadLine() ? socket_->readLine() : QByteArray();
}

QByteArray TcpConnection::takeAll()
{
    return socket_->readAll();
}

bool TcpConnection::hasReadError() const
{
    return state_ == State::Cancelled || (state_ == State::Failed && !peerClosed_);
}

void TcpConnection::requestQuickAck()
{
#ifdef TCP_QUICKACK
    const qintptr fd = socket_->socketDescriptor();
    if (fd >= 0) {
        const int on = 1;
        ::setsockopt(int(fd), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }
#endif
}

void TcpConnection::setState(State state, const QString& errorText)
{
    state_ = state;
    errorText_ = errorText;
    Q_EMIT stateChanged(state, errorText);
    Q_EMIT activity();
}

void TcpConnection::onSocketError(QAbstractSocket::SocketError error)
{
    if (state_ == State::Failed || state_ == State::Cancelled) {
        return;
    }
    // The peer closing is the end of the stream, not a read error: what it sent can still be read.
    peerClosed_ = error == QAbstractSocket::RemoteHostClosedError;
    setState(State::Failed, socket_->errorString());
}
