#pragma once

#include "services/HistoryStore.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>

// What the windows read of the history: the recorder's, which adds what is not in the file yet
// to what is. The events and outages throw HistoryError when the file cannot be read.
class HistoryReader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The history's own time, which the windows measure their ranges back from.
    virtual QDateTime now() const = 0;
    // What is known of a server from `from` to `to` (seconds since the epoch), in spans of
    // `seconds`. A file that cannot be read gives what is in memory.
    virtual QList<HistorySample> series(const QUuid& serverId, qint64 from, qint64 to, int seconds) const = 0;
    // See HistoryStore::events and HistoryStore::outages.
    virtual QList<HistoryEvent> events(const QUuid& serverId, const QDateTime& from, const QDateTime& to,
                                       int limit = -1) const = 0;
    virtual QList<Outage> outages(const QUuid& serverId, const QDateTime& from, const QDateTime& to) const = 0;

Q_SIGNALS:
    // Something new was written: open charts read again.
    void written();
};
