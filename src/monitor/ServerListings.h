#pragma once

#include "core/Clock.h"
#include "nut/NUTClient.h"

#include <chrono>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>

// What each watched server says it serves (LIST UPS), asked on one of its connections when the
// server has not been asked for `period`: a UPS added to a server later is found (the servers
// window offers it), and one that goes is said in the log.
class ServerListings : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::minutes period{10};

    explicit ServerListings(Clock& clock, QObject* parent = nullptr) : QObject(parent), clock_(clock) {}

    // Asks the servers of `connected` clients that are due, one client per server.
    // `connectionsMade` counts the connections made so far, for mayBeDue.
    void listDue(const QList<NUTClient*>& connected, quint64 connectionsMade);
    // Whether listDue could ask any server now: a connection was made since it last looked, or
    // the period of a server it asked has run out.
    bool mayBeDue(quint64 connectionsMade) const
    {
        return connectionsMade != connectionsSeen_ || clock_.monotonic() >= nextDue_;
    }
    // The server's last answer; empty while it has not been asked.
    UPSTable upses(const QString& host, int port) const;
    // Forgets every answer; answers still on their way are dropped.
    void clear();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> list(QString address, QPointer<NUTClient> client);

    Clock& clock_;
    int generation_ = 0;
    QHash<QString, UPSTable> listings_;                 // by ServerEndpoints::addressKey
    QHash<QString, std::chrono::milliseconds> askedAt_; // monotonic
    quint64 connectionsSeen_ = 0;
    std::chrono::milliseconds nextDue_{0}; // monotonic: the first moment a server asked is due again
};
