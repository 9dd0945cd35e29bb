#include "nut/TcpConnection.h"

#include "nut/SocketHub.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <QHostInfo>
#include <QTimer>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {
// How long a closing connection may take to deliver its last words before it is cut.
constexpr int closingGraceMs = 2000;

QString systemErrorText(int errorCode)
{
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

// The socket address of `address`, and its length; 0 for an address of no IP family.
socklen_t socketAddress(const QHostAddress& address, quint16 port, sockaddr_storage& storage)
{
    std::memset(&storage, 0, sizeof storage);
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        return sizeof(sockaddr_in);
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &bytes, sizeof bytes);
        const QString scope = address.scopeId();
        bool numeric = false;
        const uint scopeNumber = scope.toUInt(&numeric);
        in6->sin6_scope_id = numeric ? scopeNumber : (scope.isEmpty() ? 0 : ::if_nametoindex(qPrintable(scope)));
        return sizeof(sockaddr_in6);
    }
    return 0;
}
} // namespace

void TcpConnection::Activity::await_suspend(std::coroutine_handle<> waiter)
{
    SocketHub::instance().waitFor(connection_.data(), waiter, deadline_);
}

TcpConnection::TcpConnection(QObject* parent) : QObject(parent) {}

TcpConnection::~TcpConnection()
{
    if (lookupId_ >= 0) {
        QHostInfo::abortHostLookup(lookupId_);
    }
    closeSocket();
    if (SocketHub* hub = SocketHub::existing()) {
        hub->forget(this);
    }
}

// --- Opening ------------------------------------------------------------------------------------

void TcpConnection::start(const QString& host, quint16 port)
{
    port_ = port;
    setState(State::Preparing);
    QHostAddress literal;
    if (literal.setAddress(host)) {
        addresses_ = {literal};
        connectToNextAddress();
        return;
    }
    lookupId_ = QHostInfo::lookupHost(host, this, &TcpConnection::onLookedUp);
}

void TcpConnection::onLookedUp(const QHostInfo& info)
{
    lookupId_ = -1;
    if (state_ != State::Preparing) {
        return;
    }
    addresses_ = info.addresses();
    if (info.error() != QHostInfo::NoError || addresses_.isEmpty()) {
        setState(State::Failed, QStringLiteral("Host not found"));
        return;
    }
    connectToNextAddress();
}

// Tries the addresses of the host in turn, as they were looked up; the last one's error is said.
void TcpConnection::connectToNextAddress()
{
    int lastError = EADDRNOTAVAIL;
    while (!addresses_.isEmpty()) {
        sockaddr_storage storage;
        const socklen_t length = socketAddress(addresses_.takeFirst(), port_, storage);
        if (length == 0) {
            continue;
        }
        fd_ = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            lastError = errno;
            continue;
        }
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&storage), length) == 0) {
            addresses_ = {}; // the rest is not needed; a cleared list would keep its room
            watch(true, false);
            setState(State::Ready);
            return;
        }
        if (errno == EINPROGRESS) {
            watch(false, true); // writable once the handshake has ended, either way
            return;
        }
        lastError = errno;
        closeSocket();
    }
    setState(State::Failed, systemErrorText(lastError));
}

void TcpConnection::onConnectFinished()
{
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
        error = errno;
    }
    if (error == EINPROGRESS) {
        return;
    }
    if (error != 0) {
        closeSocket();
        if (!addresses_.isEmpty()) {
            connectToNextAddress();
        } else {
            setState(State::Failed, systemErrorText(error));
        }
        return;
    }
    addresses_ = {}; // the rest is not needed; a cleared list would keep its room
    watch(true, !output_.isEmpty());
    setState(State::Ready);
}

// --- Closing ------------------------------------------------------------------------------------

void TcpConnection::cancel()
{
    if (state_ == State::Cancelled) {
        return;
    }
    closeSocket();
    input_.clear();
    output_.clear();
    setState(State::Cancelled);
}

void TcpConnection::fail(const QString& reason)
{
    if (state_ == State::Cancelled || state_ == State::Failed) {
        return;
    }
    closeSocket();
    input_.clear();
    output_.clear();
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
    input_.clear();
    output_ += lastWords;
    closingAfterSend_ = true;
    watch(false, true);
    setState(State::Cancelled);
    // The object outlives its owner's interest: it goes once the words are out and the peer has
    // closed, or after a grace period if the peer never takes them or never closes.
    QTimer::singleShot(closingGraceMs, this, &QObject::deleteLater);
    writePending();
}

void TcpConnection::closeSocket()
{
    if (fd_ < 0) {
        return;
    }
    if (watchingRead_ || watchingWrite_) {
        if (SocketHub* hub = SocketHub::existing()) {
            hub->remove(this, fd_);
        }
    }
    watchingRead_ = false;
    watchingWrite_ = false;
    tls_.reset();
    handshaking_ = false;
    ::close(fd_);
    fd_ = -1;
}

void TcpConnection::failWithError(int errorCode)
{
    closeSocket();
    if (state_ == State::Cancelled || state_ == State::Failed) {
        return;
    }
    // The peer's reset ends the stream like its close: what it sent before can still be read.
    peerClosed_ = errorCode == ECONNRESET || errorCode == EPIPE;
    const QString tlsError = std::exchange(tlsError_, {});
    setState(State::Failed, !tlsError.isEmpty() ? tlsError
                            : peerClosed_       ? QStringLiteral("The remote host closed the connection")
                                                : systemErrorText(errorCode));
}

// --- Events -------------------------------------------------------------------------------------

void TcpConnection::watch(bool read, bool write)
{
    if (fd_ < 0 || (read == watchingRead_ && write == watchingWrite_)) {
        return;
    }
    SocketHub& hub = SocketHub::instance();
    const std::uint32_t events = (read ? std::uint32_t(EPOLLIN) : 0U) | (write ? std::uint32_t(EPOLLOUT) : 0U);
    const bool watching = watchingRead_ || watchingWrite_;
    // Watching nothing means leaving the set: the kernel reports a hang-up even to a socket that
    // asks for no events, and a reader that is not reading must not be woken for it in a loop.
    if (events == 0) {
        hub.remove(this, fd_);
    } else if (watching) {
        hub.modify(this, fd_, events);
    } else if (!hub.add(this, fd_, events)) {
        const int error = errno;
        watchingRead_ = read;
        watchingWrite_ = write;
        failWithError(error);
        return;
    }
    watchingRead_ = read;
    watchingWrite_ = write;
}

void TcpConnection::handleEvents(std::uint32_t events)
{
    if (state_ == State::Preparing) {
        onConnectFinished();
        return;
    }
    if (handshaking_) {
        continueHandshake();
        return;
    }
    if (watchingRead_ && (events & (EPOLLIN | EPOLLHUP | EPOLLERR)) != 0) {
        if (closingAfterSend_ && output_.isEmpty()) {
            drainUntilClosed();
            return;
        }
        readSome();
    }
    if (fd_ >= 0 && watchingWrite_ && (events & (EPOLLOUT | EPOLLHUP | EPOLLERR)) != 0) {
        writePending();
    }
}

void TcpConnection::readSome()
{
    const qsizetype room = readBufferBytes - input_.size();
    if (room <= 0) {
        watch(false, watchingWrite_);
        return;
    }
    SocketHub& hub = SocketHub::instance();
    const qsizetype before = input_.size();
    ssize_t size = 0;
    // TLS may hold more decrypted bytes than one read takes; the socket will not announce them.
    do {
        size = receive(hub.scratch(), size_t(std::min(readBufferBytes - input_.size(), SocketHub::scratchBytes)));
        if (size > 0) {
            input_.append(hub.scratch(), qsizetype(size));
        }
    } while (size > 0 && tls_ && tls_->hasBufferedInput() && input_.size() < readBufferBytes);
    const int error = errno;
    if (input_.size() > before) {
        if (input_.size() >= readBufferBytes) {
            watch(false, watchingWrite_);
        }
        hub.resumeWaiterOf(this);
    }
    if (size == 0) {
        failWithError(ECONNRESET);
    } else if (size < 0 && error != EAGAIN && error != EWOULDBLOCK && error != EINTR) {
        failWithError(error);
    }
}

void TcpConnection::writePending()
{
    while (!output_.isEmpty() && fd_ >= 0) {
        const ssize_t sent = transmit(output_.constData(), size_t(output_.size()));
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return;
            }
            output_.clear();
            if (closingAfterSend_) {
                closeSocket();
                deleteLater();
            } else {
                failWithError(errno);
            }
            return;
        }
        output_.remove(0, qsizetype(sent));
    }
    if (closingAfterSend_) {
        // The peer answers the last words and closes: its answer is read to the end, so the
        // socket never closes on unread bytes (the kernel would reset the connection, and a peer
        // that had not read the last words yet would lose them).
        watch(true, false);
        drainUntilClosed();
        return;
    }
    watch(true, false);
}

void TcpConnection::drainUntilClosed()
{
    SocketHub& hub = SocketHub::instance();
    ssize_t size = 0;
    do {
        size = receive(hub.scratch(), SocketHub::scratchBytes);
    } while (size > 0);
    if (size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        closeSocket();
        deleteLater();
    }
}

// --- Reading and writing ------------------------------------------------------------------------

bool TcpConnection::send(const QByteArray& bytes)
{
    if (state_ != State::Ready) {
        if (errorText_.isEmpty()) {
            errorText_ = QStringLiteral("The connection is not open");
        }
        return false;
    }
    // A command line almost always fits the kernel's send buffer: written at once, with no round
    // through the event loop. What does not fit waits for the socket to be writable.
    qsizetype sent = 0;
    if (output_.isEmpty() && !handshaking_) {
        const ssize_t result = transmit(bytes.constData(), size_t(bytes.size()));
        if (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            errorText_ = std::exchange(tlsError_, {});
            if (errorText_.isEmpty()) {
                errorText_ = systemErrorText(errno);
            }
            return false;
        }
        sent = std::max<qsizetype>(0, result);
    }
    if (sent < bytes.size()) {
        output_ += bytes.sliced(sent);
        if (!handshaking_) {
            watch(watchingRead_, true);
        }
    }
    return true;
}

qsizetype TcpConnection::bytesAvailable() const
{
    return state_ == State::Cancelled ? 0 : input_.size();
}

QByteArray TcpConnection::takeLine()
{
    const qsizetype end = input_.indexOf('\n');
    if (end < 0) {
        return {};
    }
    QByteArray line;
    if (end + 1 == input_.size()) {
        line = std::exchange(input_, {});
    } else {
        line = input_.left(end + 1);
        input_.remove(0, end + 1);
    }
    releaseTakenInput();
    return line;
}

QByteArray TcpConnection::takeAll()
{
    QByteArray all = std::exchange(input_, {});
    releaseTakenInput();
    return all;
}

void TcpConnection::discard(qsizetype count)
{
    if (count >= input_.size()) {
        input_.clear();
    } else {
        input_.remove(0, count);
    }
    releaseTakenInput();
}

// After a take there is room again: a reader that stopped at the limit goes on.
void TcpConnection::releaseTakenInput()
{
    if (!watchingRead_ && state_ == State::Ready && fd_ >= 0 && input_.size() < readBufferBytes) {
        watch(true, watchingWrite_);
        if (tls_ && tls_->hasBufferedInput()) {
            readSome();
        }
    }
}

bool TcpConnection::hasReadError() const
{
    return state_ == State::Cancelled || (state_ == State::Failed && !peerClosed_);
}

void TcpConnection::requestQuickAck()
{
#ifdef TCP_QUICKACK
    if (fd_ >= 0) {
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    }
#endif
}

void TcpConnection::setState(State state, const QString& errorText)
{
    state_ = state;
    errorText_ = errorText;
    if (listener_) {
        listener_->tcpStateChanged(this, state, errorText);
    }
    if (SocketHub* hub = SocketHub::existing()) {
        hub->resumeWaiterOf(this);
    }
}

// --- TLS ----------------------------------------------------------------------------------------

void TcpConnection::startTls(const QString& host, const TlsPolicy& policy)
{
    if (state_ != State::Ready || tls_) {
        return;
    }
    // Bytes that came with "OK STARTTLS" were sent in clear, before the handshake: taken for what
    // the encrypted session says, they would be anyone's words.
    if (!input_.isEmpty()) {
        fail(QStringLiteral("The server sent unencrypted data after agreeing to TLS"));
        return;
    }
    QString error;
    tls_ = TlsSession::create(fd_, host, policy, &error);
    if (!tls_) {
        fail(error);
        return;
    }
    handshaking_ = true;
    continueHandshake();
}

void TcpConnection::continueHandshake()
{
    switch (tls_->handshake()) {
    case TlsSession::Step::Done:
        handshaking_ = false;
        tlsOutcome_ = tls_->outcome();
        watch(true, !output_.isEmpty());
        SocketHub::instance().resumeWaiterOf(this);
        return;
    case TlsSession::Step::WantRead:
        watch(true, false);
        return;
    case TlsSession::Step::WantWrite:
        watch(false, true);
        return;
    case TlsSession::Step::Closed:
    case TlsSession::Step::Failed:
        break;
    }
    TlsOutcome failed;
    failed.trust = TlsOutcome::Trust::HandshakeFailed;
    failed.reason = tls_->errorText().isEmpty()
                        ? QStringLiteral("The server closed the connection during the handshake")
                        : tls_->errorText();
    tlsOutcome_ = failed;
    fail(failed.reason);
}

ssize_t TcpConnection::receive(char* buffer, size_t size)
{
    if (!tls_) {
        return ::read(fd_, buffer, size);
    }
    TlsSession::Step step = TlsSession::Step::Done;
    const ssize_t count = tls_->read(buffer, size, &step);
    if (count >= 0) {
        return count;
    }
    if (step == TlsSession::Step::WantWrite) {
        watch(true, true); // a key update mid-stream; rare
    }
    return failedStep(step);
}

ssize_t TcpConnection::transmit(const char* data, size_t size)
{
    if (!tls_) {
        return ::send(fd_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    TlsSession::Step step = TlsSession::Step::Done;
    const ssize_t count = tls_->write(data, size, &step);
    return count >= 0 ? count : failedStep(step);
}

// A TLS step that moved no bytes, in the terms of read() and send().
ssize_t TcpConnection::failedStep(TlsSession::Step step)
{
    switch (step) {
    case TlsSession::Step::WantRead:
    case TlsSession::Step::WantWrite:
        errno = EAGAIN;
        return -1;
    case TlsSession::Step::Closed:
        return 0;
    case TlsSession::Step::Done:
    case TlsSession::Step::Failed:
        break;
    }
    tlsError_ = tls_->errorText();
    errno = EPROTO;
    return -1;
}
