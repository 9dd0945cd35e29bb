/*
 * Accepts loopback connections, plain or TLS, and gathers each one's bytes in its own buffer until
 * a whole request is there. The request is then parsed and appended to requests_, and the reply is
 * built from whatever answer() last set, after which the connection closes. Everything runs in
 * slots, so the test's event loop must turn for a request to be served.
 */
#include "LoopbackHttpServer.h"

#include <chrono>
#include <QFile>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent), server_(std::make_unique<QTcpServer>())
{
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::onConnection);
}

LoopbackHttpServer::LoopbackHttpServer(const QString& certificateFile, const QString& keyFile, QObject* parent)
    : QObject(parent), tls_(true)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(QSslCertificate::fromPath(certificateFile));
    QFile key(keyFile);
    key.open(QIODevice::ReadOnly);
    configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    // The server asks the client for no certificate; the client can still check the server's.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // The configuration must be in place before listening, since connections take it up as they
    // arrive.
    server->setSslConfiguration(configuration);
    server_ = std::move(server);
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, &LoopbackHttpServer::onConnection);
}

void LoopbackHttpServer::answer(int status, QByteArray body, QByteArray contentType)
{
    status_ = status;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
}

void LoopbackHttpServer::onConnection()
{
    // One signal may stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Shared by the lambda's copies, so the bytes survive between readyRead signals and go
        // with the connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            // A request may come in pieces; until the blank line arrives, the headers are
            // incomplete.
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0) {
                return;
            }
            Request request;
            // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
            // takes off.
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
            request.method = requestLine.value(0);
            request.target = requestLine.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0) {
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
                }
            }
            // Without the header this is 0, so the request counts as complete at the blank line.
            const qsizetype length = request.headers.value("content-length").toLongLong();
            // The 4 is the blank line's CR LF CR LF: with headerEnd 50 and length 10, parsing
            // waits for 64 bytes.
            if (buffer->size() < headerEnd + 4 + length) {
                return; // the body is still on its way
            }
            request.body = buffer->mid(headerEnd + 4, length);
            request.receivedMicroseconds = std::chrono::duration_cast<std::chrono::microseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count();
            requests_.append(request);
            // The request is already recorded, so a test can see it arrive although the client
            // gets no reply.
            if (silent_) {
                return;
            }
            QByteArray response = "HTTP/1.1 " + QByteArray::number(status_) + " Status\r\n";
            response += "Content-Type: " + contentType_ + "\r\nContent-Length: " + QByteArray::number(body_.size()) +
                        "\r\nConnection: close\r\n\r\n" + body_;
            socket->write(response);
            // Closes only once the pending response is written; the disconnected signal then
            // deletes the socket.
            socket->disconnectFromHost();
        });
    }
}
