/*
 * Finds out with throwaway connections whether servers offer TLS. ask() queues a record once and
 * starts askQueued() if no run is under way; the run waits out the delay, then probes one address
 * after another. Its waits let other calls in, so after each one it checks that the object still
 * exists and that restart() has not changed the generation.
 */
#include "monitor/TlsOfferQuestions.h"

#include "core/Detach.h"
#include "model/NUTServer.h"
#include "services/ServerEndpoint.h"

#include <QHash>

void TlsOfferQuestions::ask(const QUuid& serverId)
{
    if (asked_.contains(serverId)) {
        return;
    }
    asked_.insert(serverId);
    queue_.append(serverId);
    if (!asking_) {
        detach(askQueued(), QStringLiteral("Asking servers whether they offer TLS"));
    }
}

void TlsOfferQuestions::forget(const QUuid& serverId)
{
    asked_.remove(serverId);
    offered_.remove(serverId);
}

void TlsOfferQuestions::restart()
{
    ++generation_;
    queue_.clear();
    asked_.clear();
}

QCoro::Task<void> TlsOfferQuestions::askQueued()
{
    QPointer<TlsOfferQuestions> self(this);
    const int generation = generation_;
    asking_ = true;
    co_await clock_.sleep(delay_, this);
    // The records of one server get one answer: it is asked once.
    QHash<QString, bool> offeredByAddress;
    while (self && generation_ == generation && !queue_.isEmpty()) {
        // The record is looked up only now, so one removed since it was queued is skipped and an
        // edited one is asked at its present address.
        const QUuid serverId = queue_.takeFirst();
        const NUTServer* server = context_.server(serverId);
        if (!server || !ServerEndpoints::isTcpPort(server->port())) {
            continue;
        }
        const QString address = ServerEndpoints::addressKey(server->host(), server->port());
        // Two records with the same host and port cost one probe, yet each gets its own offered()
        // signal.
        if (const auto known = offeredByAddress.constFind(address); known != offeredByAddress.cend()) {
            if (*known) {
                offered_.insert(serverId);
                Q_EMIT offered(serverId);
            }
            continue;
        }
        // STARTTLS and, when offered, a handshake whose certificate is only looked at.
        NUTClient probe(server->host(), quint16(server->port()), QString(), std::nullopt, std::nullopt, timing_);
        probe.setLogsConnectionStates(false);
        TlsPolicy question;
        question.mode = TlsMode::WhenOffered;
        probe.setTlsPolicy(question);
        try {
            co_await probe.connectWithTimeout();
        } catch (const NUTClientError&) {
            // An untrusted certificate still tells that TLS is offered; anything else says nothing.
        }
        if (!self) {
            co_return;
        }
        // No outcome means no TLS was offered as far as the probe could tell; a failed handshake
        // counts as no offer too.
        const bool offers = probe.tlsOutcome() && probe.tlsOutcome()->trust != TlsOutcome::Trust::HandshakeFailed;
        offeredByAddress.insert(address, offers);
        if (offers && generation_ == generation) {
            offered_.insert(serverId);
            Q_EMIT offered(serverId);
        }
        probe.disconnect();
    }
    // Slots of offered() have run since the last check, so the object is tested once more before
    // its flag is touched.
    if (self) {
        asking_ = false;
    }
}
