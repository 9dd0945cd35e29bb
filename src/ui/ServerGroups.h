#pragma once

#include "nut/NutProtocol.h"

#include <functional>
#include <QList>
#include <QString>
#include <QUuid>

// The servers window's records, by server: the UPS records of one NUT server (host and port) form
// a group that can be enabled, disabled and removed at once, and a UPS the server serves that no
// record watches is offered. Pure, so every case is a row of a table.
namespace ServerGroups {

struct Member
{
    QUuid id;
    QString host;
    int port = 0;
    QString upsName;
    bool isUPower = false;
    bool enabled = true;
};

struct Group
{
    QString title;        // "host:port" ("[v6]:port"); empty for a UPower record
    QList<QUuid> members; // in the order given
    bool anyEnabled = false;
    UPSTable newUpses; // served by the server, watched by none of its records
    // A header with the group's actions stands above several records; one record with news of
    // its server gets a header too, for the offer.
    bool hasHeader() const { return members.size() > 1 || !newUpses.isEmpty(); }
    bool operator==(const Group&) const = default;
};

// Groups in the order of their first record; `served` says what a server listed last (empty
// when it has not been asked).
QList<Group> group(const QList<Member>& records, const std::function<UPSTable(const QString&, int)>& served);

// "3 UPSes", "2 of 3 UPSes enabled": what the header says under its title.
QString summary(const QList<Member>& records, const Group& group);
// "New UPS on host:port: name (description)", the offer of one UPS.
QString offerText(const QString& title, const QString& upsName, const QString& description);

} // namespace ServerGroups
