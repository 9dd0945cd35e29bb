#pragma once

#include "core/Clock.h"
#include "model/ModelContext.h"
#include "nut/NUTClient.h"

#include <chrono>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

// Whether the servers of records with TLS off offer it anyway (the windows then say TLS is
// available). Each record is asked about once per monitoring session, on a connection of its own
// with no credentials, `delay` after it connected: the start of monitoring, and the connections
// the server counts then, are not crowded by it. One question at a time, one per server address.
class TlsOfferQuestions : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds delay{30};

    // `timing`: the waits of the asking connections, read at each question.
    TlsOfferQuestions(ModelContext& context, Clock& clock, const NUTClient::Timing& timing, QObject* parent = nullptr)
        : QObject(parent), context_(context), clock_(clock), timing_(timing)
    {}

    void setDelayForTesting(std::chrono::milliseconds wait) { delay_ = wait; }
    // Asks about the record's server, unless it was asked already this session.
    void ask(const QUuid& serverId);
    bool offers(const QUuid& serverId) const { return offered_.contains(serverId); }
    // The record changed (its address or mode): asked again at its next connection.
    void forget(const QUuid& serverId);
    // A new monitoring session: every record is asked again; questions under way are dropped.
    // What servers offered stays known until they are asked again.
    void restart();

Q_SIGNALS:
    // The record's server offers TLS.
    void offered(const QUuid& serverId);

private:
    QCoro::Task<void> askQueued();

    ModelContext& context_;
    Clock& clock_;
    const NUTClient::Timing& timing_;
    std::chrono::milliseconds delay_ = delay;
    int generation_ = 0;
    QSet<QUuid> asked_;
    QSet<QUuid> offered_;
    QList<QUuid> queue_;
    bool asking_ = false;
};
