#pragma once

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
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    quint16 port() const { return server_.serverPort(); }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    void answer(int status, QByteArray body = {}, QByteArray contentType = "application/json");
    QList<Request> requests() const { return requests_; }

private:
    void onConnection();

    QTcpServer server_;
    QList<Request> requests_;
    int status_ = 200;
    QByteArray body_;
    QByteArray contentType_ = "application/json";
};
