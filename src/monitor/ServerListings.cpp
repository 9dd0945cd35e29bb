/*
 * Keeps the last UPS list of each server address and spaces the questions to a server by `period`.
 * listDue picks the due clients and starts list for each; list compares the answer with the stored
 * one, logs what came or went, stores it and emits changed. An answer begun before clear carries
 * an older generation and is dropped.
 */
#include "monitor/ServerListings.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "services/ServerEndpoint.h"

void ServerListings::listDue(const QList<NUTClient*>& connected, quint64 connectionsMade)
{
    const std::chrono::milliseconds now = clock_.monotonic();
    connectionsSeen_ = connectionsMade;
    // The latest it can be; each address still within its period pulls it earlier. Asked at minute
    // 0 and looked at again at minute 4, it goes from 14 to 10.
    nextDue_ = now + period;
    for (NUTClient* client : connected) {
        const QString address = ServerEndpoints::addressKey(client->host(), client->port());
        const auto asked = askedAt_.constFind(address);
        if (asked != askedAt_.cend() && now - *asked < period) {
            nextDue_ = std::min(nextDue_, *asked + period);
            continue;
        }
        // Stamped before the answer, so a second client of the same address is skipped in this
        // very loop and a failed question also waits a full period.
        askedAt_.insert(address, now);
        detach(list(address, client), QLatin1String("Listing the UPSes of "), client->host());
    }
}

UPSTable ServerListings::upses(const QString& host, int port) const
{
    return listings_.value(ServerEndpoints::addressKey(host, port));
}

void ServerListings::clear()
{
    ++generation_;
    listings_.clear();
    askedAt_.clear();
    nextDue_ = std::chrono::milliseconds(0);
}

QCoro::Task<void> ServerListings::list(QString address, QPointer<NUTClient> client)
{
    QPointer<ServerListings> self(this);
    const int generation = generation_;
    UPSTable table;
    try {
        table = co_await client->listUPS();
    } catch (const NUTClientError&) {
        co_return; // asked again at the next period; the polls say what is wrong
    }
    // The object may have been destroyed during the wait, so self is tested before any member is
    // read.
    if (!self || generation_ != generation) {
        co_return;
    }
    const UPSTable before = listings_.value(address);
    if (before == table) {
        co_return;
    }
    const QString host = address.section(QLatin1Char(' '), 0, 0);
    if (!before.isEmpty()) { // the first answer is no news
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!before.contains(it.key())) {
                logLine(QStringLiteral("New UPS on %1: %2").arg(host, it.key()));
            }
        }
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!table.contains(it.key())) {
                logLine(QStringLiteral("UPS %1 is no longer on %2").arg(it.key(), host));
            }
        }
    }
    listings_.insert(address, table);
    Q_EMIT changed();
}
