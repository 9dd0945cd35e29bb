/*
 * Prints the stored history of one server and returns the process's exit status: 2 when the
 * request cannot be resolved, 1 when the history is absent or unreadable, 0 otherwise.
 * printHistory checks the duration first, then looks the server up among the configured records,
 * and only then opens the history kept beside the configuration store. Results go to stdout and
 * problems to stderr, both as UTF-8, so redirected output holds nothing but data.
 */
#include "app/Runs.h"
#include "core/Log.h"
#include "model/ModelContainerManager.h"
#include "services/HistoryCsv.h"
#include "services/HistoryText.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <variant>

namespace {

void write(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The server named `wanted` (its name, any case, or its id); an error text when there is none or
// more than one.
std::variant<NUTServer*, QString> findServer(ModelContext& context, const QString& wanted)
{
    const QList<NUTServer*> servers = context.fetch<NUTServer>();
    QList<NUTServer*> matches;
    for (NUTServer* server : servers) {
        // One || test for name and id, so a server that matches by both is still listed once. A
        // name shared by two servers, or equal to another server's id, gives two matches and ends
        // in the "more than one" text.
        if (server->name().compare(wanted, Qt::CaseInsensitive) == 0 ||
            server->idText().compare(wanted, Qt::CaseInsensitive) == 0) {
            matches << server;
        }
    }
    if (matches.size() == 1) {
        return matches.first();
    }
    QStringList names;
    for (NUTServer* server : servers) {
        names << QStringLiteral("%1 (%2)").arg(server->name(), server->idText());
    }
    const QString known = names.isEmpty() ? QStringLiteral("no servers are configured")
                                          : QStringLiteral("servers: ") + names.join(QStringLiteral(", "));
    return matches.isEmpty()
               ? QStringLiteral("no server is called \"%1\"; %2").arg(wanted, known)
               : QStringLiteral("more than one server is called \"%1\"; give its id; %2").arg(wanted, known);
}

} // namespace

int printHistory(int argc, char* argv[], const HistoryRequest& request)
{
    QCoreApplication app(argc, argv);
    setLogSink([](const QString&) {}); // the output is the history alone
    const std::optional<qint64> since = parseDurationText(request.since);
    if (!since) {
        write(stderr, QStringLiteral("orvik: --since takes a duration such as 90m, 24h, 7d or 1y, not \"%1\"\n")
                          .arg(request.since));
        return 2;
    }
    ModelContainerManager& store = ModelContainerManager::shared();
    const auto found = findServer(store.mainContext(), request.server);
    if (const QString* problem = std::get_if<QString>(&found)) {
        write(stderr, QStringLiteral("orvik: ") + *problem + QLatin1Char('\n'));
        return 2;
    }
    // Cannot throw: the other alternative, the error text, has returned above.
    const NUTServer* server = std::get<NUTServer*>(found);
    const QString path = HistoryStore::pathBeside(store.storePath());
    if (!QFileInfo::exists(path)) {
        write(stderr, QStringLiteral("orvik: no history yet (%1 does not exist)\n").arg(path));
        return 1;
    }
    try {
        const HistoryStore history(path);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The duration counts as seconds here: 24h has to arrive as 86400 to reach back one day.
        const QDateTime from = now.addSecs(-*since);
        if (request.events) {
            // The server's events, and Orvik's own starts and stops among them.
            QList<HistoryEvent> events = history.events({}, from, now.addSecs(1));
            // An event with a null server id belongs to no server and is kept; only events of
            // other servers go.
            events.removeIf([server](const HistoryEvent& event) {
                return !event.serverId.isNull() && event.serverId != server->id();
            });
            std::reverse(events.begin(), events.end()); // oldest first, as a log reads
            write(stdout, request.csv ? eventsCsv(events) : eventsText(events));
        } else {
            // toSecsSinceEpoch drops the fraction, so the end is moved one second on to lie past
            // the present: 12:00:00.7 becomes 12:00:00, then 12:00:01.
            const QList<HistorySample> samples =
                history.samples(server->id(), from.toSecsSinceEpoch(), now.toSecsSinceEpoch() + 1);
            write(stdout, request.csv ? samplesCsv(server->name(), samples) : samplesText(samples));
            if (!request.csv) {
                write(stdout, outagesText(history.outages(server->id(), from, now)));
            }
        }
    } catch (const HistoryError& error) {
        write(stderr, QStringLiteral("orvik: cannot read %1: %2\n").arg(path, error.localizedDescription()));
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
