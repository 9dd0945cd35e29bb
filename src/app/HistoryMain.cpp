/*
 * Prints a server's recorded history, its events or a battery report to standard output, and
 * problems to standard error. printHistory checks the duration, the server and the history file in
 * that order, then picks one of the three outputs. Only the battery report contacts the UPS; the
 * others read the history file alone. The functions that can fail return a variant of result or
 * error text, so the caller decides whether a problem ends the run or becomes a line of the
 * report.
 */
#include "app/Runs.h"
#include "core/Log.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "nut/NUTClientError.h"
#include "platform/LibsecretStore.h"
#include "services/BatteryCare.h"
#include "services/HistoryCsv.h"
#include "services/HistoryText.h"
#include "services/ServerEndpoint.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <variant>

namespace {

// The text goes out as UTF-8 with its byte count, so neither the locale nor a zero character
// inside it changes what is written. The bytes need a variable of their own, since fwrite reads
// from their buffer.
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
        // One test for both name and id, so a server that matches by both is listed once and does
        // not count as ambiguous.
        if (server->name().compare(wanted, Qt::CaseInsensitive) == 0 ||
            server->idText().compare(wanted, Qt::CaseInsensitive) == 0) {
            matches << server;
        }
    }
    if (matches.size() == 1) {
        return matches.first();
    }
    // Both error texts list every server with its id, which is what the user needs to tell two
    // servers of the same name apart.
    QStringList names;
    for (NUTServer* server : servers) {
        names << QStringLiteral("%1 (%2)").arg(server->name(), server->idText());
    }
    const QString known = names.isEmpty() ? QStringLiteral("no servers are configured")
                                          : QStringLiteral("servers: ") + names.join(QStringLiteral(", "));
    // Both values go into one arg call, which fills the places in a single pass; with chained
    // calls a "%2" typed as part of the name would be replaced too.
    return matches.isEmpty()
               ? QStringLiteral("no server is called \"%1\"; %2").arg(wanted, known)
               : QStringLiteral("more than one server is called \"%1\"; give its id; %2").arg(wanted, known);
}

// What the UPS says of its battery now (one LIST VAR, no login), or why it could not be asked.
std::variant<VariableTable, QString> askBattery(const NUTServer& server)
{
    if (server.isUPower()) {
        return QStringLiteral("UPower reports no battery dates");
    }
    LibsecretStore secrets;
    KeychainManager keychain(secrets);
    const std::optional<ServerEndpoint> endpoint =
        ServerEndpoints::of(server, keychain.retrieveCredentials(server.keyringAccount()));
    // No endpoint means the stored port is unusable; this is reported before any connection is
    // tried.
    if (!endpoint) {
        return ServerEndpoints::invalidPortText(server.port());
    }
    const std::unique_ptr<NUTClient> client = endpoint->makeClient();
    try {
        // waitFor runs a nested event loop until the task ends, so a QCoreApplication must already
        // exist, and it rethrows the task's exception here. A failed connection and a failed
        // listing therefore reach the same handler.
        QCoro::waitFor(client->connectWithTimeout());
        VariableTable variables = QCoro::waitFor(client->listVariables());
        client->disconnect();
        return variables;
    } catch (const NUTClientError& error) {
        client->disconnect();
        return error.localizedDescription();
    }
}

// The battery's age and replace-by date, its last tests and the runtime trend of the last year.
QString batteryText(const NUTServer& server, const HistoryStore& history, const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    QString text = QStringLiteral("Battery of %1\n").arg(server.name());
    const std::variant<VariableTable, QString> asked = askBattery(server);
    const VariableTable* variables = std::get_if<VariableTable>(&asked);
    // Gives nothing both when the UPS could not be asked and when it does not report the variable,
    // so the code below needs no separate path for an unreachable UPS.
    const auto reported = [variables](const char* name) -> std::optional<QString> {
        if (variables && variables->contains(QLatin1String(name))) {
            return variables->value(QLatin1String(name));
        }
        return std::nullopt;
    };
    if (const QString* problem = std::get_if<QString>(&asked)) {
        // Only a note: the installation day in the settings and the recorded history still fill
        // the rest of the report.
        text += QStringLiteral("  (the UPS could not be asked for its dates: %1)\n").arg(*problem);
    }
    const BatteryCare::BatteryAge age =
        BatteryCare::batteryAge(reported("battery.date"), reported("battery.mfr.date"), server.batteryInstalledOn(),
                                server.batteryLifeMonths(), today);
    if (age.installedOn) {
        text += QStringLiteral("  Put in:      %1 (%2 ago, from %3)\n")
                    .arg(age.installedOn->toString(Qt::ISODate), BatteryCare::ageText(*age.installedOn, today),
                         age.sourceText());
        // replaceBy is read without a check here and below, so batteryAge has to set it whenever
        // it sets installedOn.
        const BatteryCare::Reminder state = BatteryCare::reminderState(age.replaceBy, today);
        text += QStringLiteral("  Replace by:  %1%2\n")
                    .arg(age.replaceBy->toString(Qt::ISODate),
                         state == BatteryCare::Reminder::due    ? QStringLiteral(" (due now)")
                         : state == BatteryCare::Reminder::soon ? QStringLiteral(" (within 30 days)")
                                                                : QString());
    } else {
        text += QStringLiteral("  Put in:      unknown (enter the day in the server's settings)\n");
    }
    for (const QString& junk : age.junk) {
        text += QStringLiteral("  Note:        the UPS reports %1\n").arg(junk);
    }
    if (const std::optional<QString> result = reported("ups.test.result")) {
        text += QStringLiteral("  UPS says:    %1\n").arg(*result);
    }
    // With the schedule "off" the stored day and hour are not shown; otherwise an hour of 3 reads
    // "at 3:00".
    text += QStringLiteral("  Self-test:   %1\n")
                .arg(server.selfTestSchedule() == QLatin1String("off") ? QStringLiteral("not scheduled")
                                                                       : QStringLiteral("%1, day %2 at %3:00")
                                                                             .arg(server.selfTestSchedule())
                                                                             .arg(server.selfTestDay())
                                                                             .arg(server.selfTestHour()));
    QList<HistoryEvent> tests = history.events(server.id(), now.addDays(-365), now.addSecs(1), 5);
    tests.removeIf([](const HistoryEvent& event) {
        return event.kind != HistoryEvent::Kind::selfTest && event.kind != HistoryEvent::Kind::batteryReplaced;
    });
    text += QStringLiteral("  Last tests:  %1\n")
                .arg(tests.isEmpty() ? QStringLiteral("none in the last year") : QString());
    for (const HistoryEvent& event : std::as_const(tests)) {
        text += QStringLiteral("    %1  %2: %3\n")
                    .arg(event.at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                         eventKindTitle(event.kind), event.detail);
    }
    // Worked out from the recorded history of the last 365 days, so it does not depend on the UPS
    // having answered above.
    const BatteryCare::Trend trend =
        BatteryCare::runtimeTrend(BatteryCare::spellsFrom(history, server.id(), now.addDays(-365), now));
    text += QStringLiteral("  Trend:       %1\n").arg(trend.verdict);
    return text;
}

} // namespace

// Returns 2 when the duration or the server cannot be made out, 1 when the history file is missing
// or cannot be read, and 0 otherwise. A battery report still returns 0 when the UPS did not
// answer, because the report itself says so.
int printHistory(int argc, char* argv[], const HistoryRequest& request)
{
    QCoreApplication app(argc, argv);
    setLogSink([](const QString&) {}); // the output is the history alone
    // Parsed before the store is opened, so a mistyped duration ends the run without touching it.
    // This also holds for a battery report, which does not use the value.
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
    const NUTServer* server = std::get<NUTServer*>(found);
    const QString path = HistoryStore::pathBeside(store.storePath());
    // Checked before HistoryStore gets the path, so a missing file has its own message, apart from
    // one that exists but cannot be read.
    if (!QFileInfo::exists(path)) {
        write(stderr, QStringLiteral("orvik: no history yet (%1 does not exist)\n").arg(path));
        return 1;
    }
    try {
        const HistoryStore history(path);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The duration is in seconds: 24h is 86400, so the period starts 86400 seconds before now.
        // Everything below uses the same now, so samples and outages cover the same period.
        const QDateTime from = now.addSecs(-*since);
        // The battery report comes first: when it is asked for, the events and csv choices have no
        // effect.
        if (request.battery) {
            write(stdout, batteryText(*server, history, now));
        } else if (request.events) {
            // The server's events, and Orvik's own starts and stops among them.
            QList<HistoryEvent> events = history.events({}, from, now.addSecs(1));
            // The query names no server, so events of other servers come back too and are dropped
            // here. An event with a null server id belongs to none of them and stays.
            events.removeIf([server](const HistoryEvent& event) {
                return !event.serverId.isNull() && event.serverId != server->id();
            });
            std::reverse(events.begin(), events.end()); // oldest first, as a log reads
            write(stdout, request.csv ? eventsCsv(events) : eventsText(events));
        } else {
            // The end lies one second past now, so a sample stamped with the current second is
            // inside the period even if the end itself is not counted.
            const QList<HistorySample> samples =
                history.samples(server->id(), from.toSecsSinceEpoch(), now.toSecsSinceEpoch() + 1);
            write(stdout, request.csv ? samplesCsv(server->name(), samples) : samplesText(samples));
            // Outages follow only in the text form; the CSV output stays a single table of samples
            // that a program can read.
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
