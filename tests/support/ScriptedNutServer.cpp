/*
 * Takes loopback connections, cuts what arrives into lines, records each and hands it to the
 * test's responder, which may write an answer or stay silent. It works from socket signals, so the
 * event loop has to run while a client waits.
 */
#include "ScriptedNutServer.h"

#include <QTimer>

ScriptedNutServer::ScriptedNutServer(quint16 port, QObject* parent) : QObject(parent)
{
    server_.listen(QHostAddress::LocalHost, port);
    QObject::connect(&server_, &QTcpServer::newConnection, this, &ScriptedNutServer::onNewConnection);
}

void ScriptedNutServer::onNewConnection()
{
    while (QTcpSocket* peer = server_.nextPendingConnection()) {
        ++connectionCount_;
        peers_.append(peer);
        QObject::connect(peer, &QTcpSocket::readyRead, this, [this, peer] {
            while (peer->canReadLine()) {
                QByteArray line = peer->readLine();
                // Only the line feed goes; a carriage return before it would stay in the recorded
                // line.
                line.chop(1);
                received_.append(line);
                if (responder_) {
                    responder_(peer, line);
                }
            }
        });
        QObject::connect(peer, &QTcpSocket::disconnected, peer, &QObject::deleteLater);
    }
}

int ScriptedNutServer::openConnectionCount() const
{
    int open = 0;
    // Entries stay in the list after their socket is deleted, when the QPointer turns null, so
    // both loops over it test for null first.
    for (const auto& peer : peers_) {
        if (peer && peer->state() == QAbstractSocket::ConnectedState) {
            ++open;
        }
    }
    return open;
}

void ScriptedNutServer::closeConnections()
{
    for (const auto& peer : peers_) {
        if (peer) {
            peer->disconnectFromHost();
        }
    }
}

void ScriptedNutServer::sendChunks(QTcpSocket* peer, const QList<QByteArray>& chunks, int gapMs)
{
    QPointer<QTcpSocket> guard(peer);
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        // Delays count from now, not from the previous chunk: a gap of 50 ms sends three chunks at
        // 0, 50 and 100 ms. With the peer as context, chunks still due are dropped once it is
        // deleted.
        QTimer::singleShot(int(i) * gapMs, peer, [guard, chunk = chunks[i]] {
            if (guard) {
                guard->write(chunk);
                guard->flush();
            }
        });
    }
}

QByteArray ScriptedNutServer::listVarReply(const QByteArray& ups, const QList<QPair<QByteArray, QByteArray>>& variables)
{
    QByteArray reply = "BEGIN LIST VAR " + ups + "\n";
    for (const auto& [name, value] : variables) {
        reply += "VAR " + ups + " " + name + " \"" + value + "\"\n";
    }
    return reply + "END LIST VAR " + ups + "\n";
}
