#pragma once

#include <memory>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

// A small HTTP/1.1 server on 127.0.0.1 standing in for a web service: it records each request
// and answers with the status and body a test set.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray target;                    // path and query, as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        qint64 receivedMicroseconds = 0; // since 1970, when the whole request had arrived
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    // HTTPS with this certificate and key (PEM files).
    LoopbackHttpServer(const QString& certificateFile, const QString& keyFile, QObject* parent = nullptr);
    quint16 port() const { return server_->serverPort(); }
    QString origin() const
    {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port());
    }
    void answer(int status, QByteArray body = {}, QByteArray contentType = "application/json");
    // Takes requests and never answers them (a server that hangs).
    void setSilent(bool silent) { silent_ = silent; }
    QList<Request> requests() const { return requests_; }

private:
    void onConnection();

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    bool silent_ = false;
    QList<Request> requests_;
    int status_ = 200;
    QByteArray body_;
    QByteArray contentType_ = "application/json";
};
