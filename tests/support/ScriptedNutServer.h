#pragma once

#include <functional>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// An in-process NUT server on 127.0.0.1 whose answers a test scripts line by line: split replies,
// silence, ERR lines, replies that never end. It records every line it receives.
class ScriptedNutServer : public QObject
{
    Q_OBJECT
public:
    // What the server does with one received line (without its line feed).
    using Responder = std::function<void(QTcpSocket* peer, const QByteArray& line)>;

    // Listens on `port`, or on a free one when it is 0.
    explicit ScriptedNutServer(quint16 port = 0, QObject* parent = nullptr);
    bool isListening() const { return server_.isListening(); }
    // A reply to LIST VAR with these variables, as upsd would send it.
    static QByteArray listVarReply(const QByteArray& ups, const QList<QPair<QByteArray, QByteArray>>& variables);
    quint16 port() const { return server_.serverPort(); }
    void respond(Responder responder) { responder_ = std::move(responder); }

    QList<QByteArray> received() const { return received_; }
    int connectionCount() const { return connectionCount_; }
    int openConnectionCount() const;
    void closeConnections();

    // Sends `chunks` one after another, `gapMs` apart (the first at once).
    static void sendChunks(QTcpSocket* peer, const QList<QByteArray>& chunks, int gapMs);

private:
    void onNewConnection();

    QTcpServer server_;
    Responder responder_;
    QList<QByteArray> received_;
    QList<QPointer<QTcpSocket>> peers_;
    int connectionCount_ = 0;
};
