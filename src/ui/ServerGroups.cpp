/*
 * Sorts server records into one group per NUT server and words the texts shown for them. The
 * grouping makes two passes: the first gathers the records and the UPS names they watch by
 * address, the second asks the callback what each address serves and keeps the UPSes that no
 * record there watches. The text functions then work from a finished group. Nothing is kept
 * between calls.
 */
#include "ui/ServerGroups.h"

#include <algorithm>
#include <QCoreApplication>
#include <QHash>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServerGroups)
};
} // namespace

namespace ServerGroups {

namespace {

QString hostPort(const QString& host, int port)
{
    return host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(host).arg(port)
                                           : QStringLiteral("%1:%2").arg(host).arg(port);
}

} // namespace

QList<Group> group(const QList<Member>& records, const std::function<UPSTable(const QString&, int)>& served)
{
    QList<Group> groups;
    QHash<QString, qsizetype> byAddress; // index in `groups`
    QHash<QString, QStringList> watched;
    for (const Member& record : records) {
        if (record.isUPower) {
            groups.append({QString(), {record.id}, record.enabled, {}});
            continue;
        }
        // Host case is ignored but the port counts: "NAS" and "nas" on port 3493 share the key
        // "nas 3493", while the title keeps the first record's spelling.
        const QString address = record.host.toLower() + QLatin1Char(' ') + QString::number(record.port);
        watched[address].append(record.upsName);
        const auto found = byAddress.constFind(address);
        if (found == byAddress.cend()) {
            byAddress.insert(address, groups.size());
            groups.append({hostPort(record.host, record.port), {record.id}, record.enabled, {}});
            continue;
        }
        Group& existing = groups[*found];
        existing.members.append(record.id);
        existing.anyEnabled = existing.anyEnabled || record.enabled;
    }
    for (auto it = byAddress.cbegin(); it != byAddress.cend(); ++it) {
        Group& server = groups[it.value()];
        // The key holds a lowercased host, so the callback gets the host as the first record
        // spells it. The search finds a record because member ids come from this same list; ids
        // must be unique for it to be the right one.
        const Member& first = *std::find_if(records.cbegin(), records.cend(),
                                            [&](const Member& record) { return record.id == server.members.first(); });
        const UPSTable listed = served ? served(first.host, first.port) : UPSTable();
        for (auto ups = listed.cbegin(); ups != listed.cend(); ++ups) {
            if (!watched.value(it.key()).contains(ups.key())) {
                server.newUpses.insert(ups.key(), ups.value());
            }
        }
    }
    return groups;
}

QString summary(const QList<Member>& records, const Group& group)
{
    qsizetype enabled = 0;
    for (const Member& record : records) {
        if (group.members.contains(record.id) && record.enabled) {
            ++enabled;
        }
    }
    const qsizetype count = group.members.size();
    const QString upses = count == 1 ? Text::tr("1 UPS") : Text::tr("%n UPSes", nullptr, int(count));
    if (enabled == count) {
        return upses;
    }
    // With 2 of 3 members enabled this gives "2 of 3 UPSes enabled"; with none, "3 UPSes, all
    // disabled".
    return enabled == 0 ? upses + Text::tr(", all disabled") : Text::tr("%1 of %2 enabled").arg(enabled).arg(upses);
}

QString offerText(const QString& title, const QString& upsName, const QString& description)
{
    const QString trimmed = description.trimmed();
    return trimmed.isEmpty() ? Text::tr("New UPS on %1: %2").arg(title, upsName)
                             : Text::tr("New UPS on %1: %2 (%3)").arg(title, upsName, trimmed);
}

} // namespace ServerGroups
