/*
 * Checks how a command or setting sent through UpsControls ends and what its listings contain.
 * Most tests let script() turn a table of request beginnings into a server's replies, get a
 * connected NUTClient from connected(), build UpsControls on that client and await one task, whose
 * outcome or listing is then compared. The server comes first because the client needs its port,
 * and the client before the controls that use it. One test runs the same calls against a real
 * upsd, while the value checks and the judgement of a read-back value are plain functions tested
 * without a server.
 */
#include "ControlsTest.h"

#include "AsyncTest.h"
#include "nut/UpsControls.h"
#include "ScriptedNutServer.h"
#include "UpsdFixture.h"

#include <QMap>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The second value is how long a request may stay pending before it ends as timedOut. The expected
// text "No result after 0.3 s" in outcomes_data() comes from these 300 ms, so the two change
// together.
const UpsControls::Timing quickTracking{20ms, 300ms};

// A server that answers each line from `replies` by its first words (the longest match); GET TRACKING answers come
// from `tracking` one after another (the last one again and again).
void script(ScriptedNutServer& server, QMap<QByteArray, QByteArray> replies, QList<QByteArray> tracking)
{
    // The table and the list are captured by value because script() returns before the first
    // request comes in. The counter lives in the lambda, hence `mutable`: it counts the GET
    // TRACKING requests of this server from 0 and is not reset between commands.
    server.respond([replies, tracking, asked = 0](QTcpSocket* peer, const QByteArray& line) mutable {
        if (line.startsWith("GET TRACKING")) {
            // The index stops at the last entry: with PENDING, PENDING, SUCCESS the questions read
            // entries 0, 1, 2, 2 and so on. An empty list gives index -1, for which value()
            // returns an empty array, so the peer gets a bare line feed.
            peer->write(tracking.value(std::min<qsizetype>(asked++, tracking.size() - 1)) + '\n');
            return;
        }
        QByteArray best;
        // The length decides, not the position in the map. QMap goes through its keys in sorted
        // order, so "GET CMDDESC" comes before "GET CMDDESC ups1 beeper.mute"; taking the first
        // match would give the general answer to the request that has its own.
        for (auto it = replies.cbegin(); it != replies.cend(); ++it) {
            if (line.startsWith(it.key()) && it.key().size() > best.size()) {
                best = it.key();
            }
        }
        // The closing line feed is added here, so replies in the table are written without one; a
        // list reply has line feeds only between its lines.
        peer->write((best.isEmpty() ? QByteArray("OK") : replies.value(best)) + '\n'); // OK: USERNAME, PASSWORD
    });
}

// Gives a client whose connection is up and which does not poll, so that the requests a test finds
// in received() are its own and the login's. User and password go together: without a user there
// is no password either.
std::unique_ptr<NUTClient> connected(quint16 port, const std::optional<QString>& user = QString("admin"))
{
    NUTClient::Timing timing;
    timing.exchangeTimeout = 2s;
    auto client = std::make_unique<NUTClient>("127.0.0.1", port, "ups1", user,
                                              user ? std::optional<QString>("secret") : std::nullopt, timing);
    // A helper that returns a value cannot use QVERIFY, which leaves its function with a plain
    // return. A failed connection therefore ends the whole program instead of one test.
    if (!awaitTask(client->connectWithTimeout()).value) {
        qFatal("could not connect");
    }
    return client;
}

} // namespace

// Each row is one request taken to its end: the server's answer to SET TRACKING ON, then its
// answer to the request, then the driver's results in the order they are asked for. `results`
// stays empty where the request gets no tracking id, since there is nothing to ask about.
void ControlsTest::outcomes_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<QByteArray>("tracking"); // the answer to SET TRACKING ON
    QTest::addColumn<QByteArray>("reply");    // to INSTCMD / SET VAR
    QTest::addColumn<QList<QByteArray>>("results");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    using S = ControlOutcome::State;
    const QByteArray on = "OK";
    // The outcome must wait through both PENDING answers: the third GET TRACKING brings SUCCESS,
    // and only that settles the state and the code.
    QTest::newRow("tracked success") << false << on << QByteArray("OK TRACKING 7f")
                                     << QList<QByteArray>{"PENDING", "PENDING", "SUCCESS"} << int(S::succeeded)
                                     << "SUCCESS"
                                     << "beeper.disable succeeded";
    QTest::newRow("setting read back") << true << on << QByteArray("OK TRACKING 8") << QList<QByteArray>{"SUCCESS"}
                                       << int(S::succeeded) << "SUCCESS"
                                       << "battery.charge.low set to 25";
    // In the "driver" rows the server takes the request and gives an id, and the failure arrives
    // later as a tracking result. In the rows from "no rights" on, the server's own ERR to the
    // request ends it at once.
    QTest::newRow("driver: unknown") << false << on << QByteArray("OK TRACKING 9") << QList<QByteArray>{"ERR UNKNOWN"}
                                     << int(S::failed) << "UNKNOWN"
                                     << "Failed: the driver did not carry it out and gave no reason";
    QTest::newRow("driver: failed") << false << on << QByteArray("OK TRACKING 9") << QList<QByteArray>{"ERR FAILED"}
                                    << int(S::failed) << "FAILED"
                                    << "Failed: the driver reported that it failed";
    QTest::newRow("driver: invalid argument")
        << false << on << QByteArray("OK TRACKING 9") << QList<QByteArray>{"ERR INVALID-ARGUMENT"} << int(S::failed)
        << "INVALID-ARGUMENT"
        << "Failed: the driver rejected it as invalid";
    // The advice is built from the request: the user is the one connected() logs in by default,
    // and the command is the one outcomes() runs. A refused setting, in the next row, needs a
    // different line in upsd.users, "actions = SET" instead of "instcmds".
    QTest::newRow("no rights") << false << on << QByteArray("ERR ACCESS-DENIED") << QList<QByteArray>{}
                               << int(S::failed) << "ACCESS-DENIED"
                               << "Failed: the user \"admin\" may not run beeper.disable; it needs \"instcmds = "
                                  "beeper.disable\" in the [admin] section of upsd.users";
    QTest::newRow("no rights to set") << true << on << QByteArray("ERR ACCESS-DENIED") << QList<QByteArray>{}
                                      << int(S::failed) << "ACCESS-DENIED"
                                      << "Failed: the user \"admin\" may not change settings; it needs \"actions = "
                                         "SET\" in the [admin] section of upsd.users";
    QTest::newRow("no login") << false << on << QByteArray("ERR USERNAME-REQUIRED") << QList<QByteArray>{}
                              << int(S::failed) << "USERNAME-REQUIRED"
                              << "Failed: the server needs a user name and password for this";
    QTest::newRow("not supported") << false << on << QByteArray("ERR CMD-NOT-SUPPORTED") << QList<QByteArray>{}
                                   << int(S::failed) << "CMD-NOT-SUPPORTED"
                                   << "Failed: the UPS does not support beeper.disable";
    QTest::newRow("read only") << true << on << QByteArray("ERR READONLY") << QList<QByteArray>{} << int(S::failed)
                               << "READONLY"
                               << "Failed: battery.charge.low cannot be changed";
    QTest::newRow("invalid value") << true << on << QByteArray("ERR INVALID-VALUE") << QList<QByteArray>{}
                                   << int(S::failed) << "INVALID-VALUE"
                                   << "Failed: \"25\" is not a valid value for battery.charge.low";
    // script() repeats the single PENDING for as long as it is asked, so only quickTracking's
    // limit can end the wait. The state is timedOut and not failed, because the driver may still
    // carry the request out; the code keeps the last answer.
    QTest::newRow("pending past the time-out")
        << false << on << QByteArray("OK TRACKING 5") << QList<QByteArray>{"PENDING"} << int(S::timedOut) << "PENDING"
        << "No result after 0.3 s: the server still says it is pending";
    // A server that refuses SET TRACKING still gets the request. Its plain OK carries no id, so
    // the most that can be said is `accepted`, which is kept apart from `succeeded`.
    QTest::newRow("no tracking") << false << QByteArray("ERR UNKNOWN-COMMAND") << QByteArray("OK")
                                 << QList<QByteArray>{} << int(S::accepted) << "OK"
                                 << "Accepted by the server, result unknown (it does not track results)";
}

void ControlsTest::outcomes()
{
    QFETCH(bool, setting);
    QFETCH(QByteArray, tracking);
    QFETCH(QByteArray, reply);
    QFETCH(QList<QByteArray>, results);
    QFETCH(int, state);
    QFETCH(QString, code);
    QFETCH(QString, text);
    ScriptedNutServer server;
    // Both kinds of request get the row's reply, as a row sends only one of them. "SET TRACKING"
    // and "SET VAR" differ after the first word, so neither entry can answer for the other.
    script(server, {{"SET TRACKING", tracking}, {"INSTCMD", reply}, {"SET VAR", reply}}, results);
    auto client = connected(server.port());
    UpsControls controls(*client, Clock::system(), quickTracking);
    // The task works on `controls` and `client` while it is suspended, so both must live until
    // awaitTask() returns. A task can only be moved, hence the std::move below.
    QCoro::Task<ControlOutcome> task =
        setting ? controls.setVariable("battery.charge.low", "25") : controls.runCommand("beeper.disable");
    const auto outcome = awaitTask(std::move(task));
    QVERIFY(outcome.value);
    QCOMPARE(int(outcome.value->state), state);
    QCOMPARE(outcome.value->code, code);
    QCOMPARE(outcome.value->text, text);
    // Tracking is asked for once, before the request, which is quoted as upsd reads it.
    QCOMPARE(server.received().count("SET TRACKING ON"), 1);
    QVERIFY(server.received().contains(setting ? "SET VAR ups1 battery.charge.low 25" : "INSTCMD ups1 beeper.disable"));
}

// Follows a listing from its first request to the finished entries: the list gives names and
// values, and further requests per entry give description, type, choices and ranges. The expected
// entries show which reply each field is filled from.
void ControlsTest::listsWithTypesAndValues()
{
    ScriptedNutServer server;
    script(server,
           {{"LIST CMD", "BEGIN LIST CMD ups1\nCMD ups1 beeper.mute\nCMD ups1 load.off\nEND LIST CMD ups1"},
            {"GET CMDDESC ups1 beeper.mute", "CMDDESC ups1 beeper.mute \"Temporarily mute the beeper\""},
            {"GET CMDDESC", "ERR INVALID-ARGUMENT"},
            {"LIST RW", "BEGIN LIST RW ups1\nRW ups1 ups.id \"rack\"\nRW ups1 input.transfer.low \"170\"\n"
                        "RW ups1 ups.delay.shutdown \"20\"\nEND LIST RW ups1"},
            {"GET TYPE ups1 ups.id", "TYPE ups1 ups.id RW STRING:8"},
            {"GET TYPE ups1 input.transfer.low", "TYPE ups1 input.transfer.low RW ENUM"},
            {"GET TYPE ups1 ups.delay.shutdown", "TYPE ups1 ups.delay.shutdown RW RANGE"},
            {"GET DESC ups1 ups.id", "DESC ups1 ups.id \"UPS system identifier\""},
            {"GET DESC", "ERR VAR-NOT-SUPPORTED"},
            {"LIST ENUM", "BEGIN LIST ENUM ups1 input.transfer.low\nENUM ups1 input.transfer.low \"160\"\n"
                          "ENUM ups1 input.transfer.low \"170\"\nEND LIST ENUM ups1 input.transfer.low"},
            {"LIST RANGE", "BEGIN LIST RANGE ups1 ups.delay.shutdown\nRANGE ups1 ups.delay.shutdown \"0\" \"600\"\n"
                           "END LIST RANGE ups1 ups.delay.shutdown"}},
           {});
    auto client = connected(server.port());
    UpsControls controls(*client, Clock::system(), quickTracking);
    // load.off has no reply of its own in the table and gets "ERR INVALID-ARGUMENT" for its
    // description. That must cost it only the text: the command stays in the list with an empty
    // description and is not counted as left out.
    const auto commands = awaitTask(controls.listCommands());
    QVERIFY(commands.value);
    QCOMPARE(commands.value->items,
             (QList<UpsCommand>{{"beeper.mute", "Temporarily mute the beeper"}, {"load.off", ""}}));
    QCOMPARE(commands.value->notListed, 0);
    const auto listed = awaitTask(controls.listWritableVariables());
    QVERIFY(listed.value);
    // Points into `listed`, which has to stay in scope for as long as the variables are looked at.
    const QList<WritableVariable>* variables = &listed.value->items;
    QCOMPARE(variables->size(), 3);
    const WritableVariable& id = variables->at(0);
    // "STRING:8" is split into the kind, text, and the length limit, 8. The other two variables
    // are typed ENUM and RANGE, and their choices and limits come from a further LIST ENUM or LIST
    // RANGE.
    QCOMPARE(id.kind, WritableVariable::Kind::text);
    QCOMPARE(id.maxLength, 8);
    QCOMPARE(id.description, "UPS system identifier");
    QCOMPARE(variables->at(1).choices, (QStringList{"160", "170"}));
    QCOMPARE(variables->at(2).ranges, (QList<std::pair<double, double>>{{0, 600}}));
    QCOMPARE(variables->at(2).value, "20");
}

void ControlsTest::longListsAreCappedInEntriesAndBytes()
{
    // 3,000 commands, each described in 16,000 characters: 48 MB of descriptions if all were read.
    QByteArray list = "BEGIN LIST CMD ups1\n";
    for (int i = 0; i < 3000; ++i) {
        list += "CMD ups1 c" + QByteArray::number(i) + '\n';
    }
    list += "END LIST CMD ups1\n";
    const QByteArray description(16000, 'd');
    ScriptedNutServer server;
    int asked = 0;
    // Written out instead of using script(), because the test has to count the description
    // requests and put the command's name into each answer.
    server.respond([&](QTcpSocket* peer, const QByteArray& line) {
        if (line == "LIST CMD ups1") {
            peer->write(list);
        } else if (line.startsWith("GET CMDDESC ups1 ")) {
            ++asked;
            // "GET CMDDESC ups1 " is 17 characters long, so mid(17) leaves the name: "GET CMDDESC
            // ups1 c5" gives "c5".
            peer->write("CMDDESC ups1 " + line.mid(17) + " \"" + description + "\"\n");
        } else {
            peer->write("OK\n");
        }
    });
    auto client = connected(server.port());
    UpsControls controls(*client, Clock::system(), quickTracking);
    const auto listing = awaitTask(controls.listCommands());
    QVERIFY(listing.value);
    QCOMPARE(listing.value->items.size(), UpsControls::maxListed);
    QCOMPARE(listing.value->notListed, 3000 - UpsControls::maxListed);
    // The names count from c0, so c1999 as the last one means that the first 2,000 are kept in the
    // server's order and the other 1,000 are only counted in `notListed`.
    QCOMPARE(listing.value->items.last().name, "c1999");
    QVERIFY(listing.value->detailsLeftOut);
    qsizetype described = 0;
    for (const UpsCommand& command : listing.value->items) {
        described += command.description.size();
    }
    // Descriptions stop once past the budget: no more asked, none kept beyond it.
    QVERIFY(described <= UpsControls::maxDetailBytes + description.size());
    // Each description is 16,000 bytes and a command without one adds 0, so the quotient is the
    // number of descriptions kept: 320,000 bytes would stand for 20. Its being equal to `asked`
    // shows that none was fetched and then thrown away.
    QCOMPARE(asked, int(described / description.size()));
}

// An empty `problem` means that the value is accepted. The rows sit close to the limits set in
// valueChecks(): 7 and 9 characters around a maximum of 8, and 600, which still belongs to the
// range, against 601.
void ControlsTest::valueChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem");
    using K = WritableVariable::Kind;
    QTest::newRow("text fits") << int(K::text) << "rack-01"
                               << "";
    QTest::newRow("text too long") << int(K::text) << "rack-0001"
                                   << "at most 8 characters";
    QTest::newRow("a number") << int(K::number) << "12.5"
                              << "";
    QTest::newRow("not a number") << int(K::number) << "ten"
                                  << "a number";
    QTest::newRow("a choice") << int(K::choice) << "170"
                              << "";
    QTest::newRow("not a choice") << int(K::choice) << "165"
                                  << "one of: 160, 170";
    QTest::newRow("in range") << int(K::range) << "600"
                              << "";
    QTest::newRow("out of range") << int(K::range) << "601"
                                  << "a number from 0 to 600";
}

void ControlsTest::valueChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    // One variable carries a length, choices and a range at once, so each row also shows that only
    // the limit of its own kind counts: 12.5 passes as a number although it is not among the
    // choices.
    WritableVariable variable{"v", "", "", WritableVariable::Kind(kind), 8, {"160", "170"}, {{0, 600}}};
    QCOMPARE(valueProblem(variable, value).value_or(QString()), problem);
}

// Repeats the main cases with a real server and driver, to show that the replies scripted above
// are what upsd says. The setting is changed before the refused attempt, which asks for another
// value, 30.
void ControlsTest::realUpsd()
{
    UpsdFixture upsd;
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    NUTClient admin(upsd.host(), upsd.port(), upsd.upsName(), QString("admin"), QString("admin-secret"));
    QVERIFY(awaitTask(admin.connectWithTimeout()).value);
    UpsControls controls(admin, Clock::system());
    const auto commands = awaitTask(controls.listCommands());
    QVERIFY(commands.value);
    const auto loadOff = std::find_if(commands.value->items.begin(), commands.value->items.end(),
                                      [](const UpsCommand& command) { return command.name == "load.off"; });
    QVERIFY(loadOff != commands.value->items.end());
    QVERIFY2(!loadOff->description.isEmpty(), "upsd describes load.off");

    // A tracked setting: the driver takes it, and the next read shows it.
    const auto set = awaitTask(controls.setVariable("battery.charge.low", "25"), 30000);
    QVERIFY(set.value);
    QVERIFY2(set.value->state == ControlOutcome::State::succeeded, qPrintable(set.value->text));
    // Read with a plain GET VAR on the client, past UpsControls, so that the check does not lean
    // on the code it tests. sendCommand() keeps the reply's line feed, hence trimmed().
    const auto readBack = awaitTask(admin.sendCommand("GET VAR " + upsd.upsName() + " battery.charge.low"));
    QCOMPARE(readBack.value.value_or(QString()).trimmed(), "VAR " + upsd.upsName() + " battery.charge.low \"25\"");
    // dummy-ups takes no command: upsd says OK, tracking says the driver did not do it.
    const auto off = awaitTask(controls.runCommand("load.off"), 30000);
    QVERIFY(off.value);
    QCOMPARE(off.value->state, ControlOutcome::State::failed);
    QCOMPARE(off.value->code, "UNKNOWN");

    // The monitor's own user has no such rights: refused, with the line that grants them.
    NUTClient monitorUser(upsd.host(), upsd.port(), upsd.upsName(), upsd.username(), upsd.password());
    // Rights belong to the user a connection is logged in as, so the refusal needs a second client
    // with its own login; `admin` stays connected meanwhile.
    QVERIFY(awaitTask(monitorUser.connectWithTimeout()).value);
    UpsControls refused(monitorUser, Clock::system());
    const auto denied = awaitTask(refused.setVariable("battery.charge.low", "30"));
    QVERIFY(denied.value);
    QCOMPARE(denied.value->code, "ACCESS-DENIED");
    QVERIFY2(denied.value->text.contains("\"actions = SET\" in the [" + upsd.username() + "] section of upsd.users"),
             qPrintable(denied.value->text));
    admin.disconnect();
    monitorUser.disconnect();
}

void ControlsTest::commandInFlightNeverHoldsUpPolls()
{
    // The command's result never comes; the monitor's client, on its own connection to the same
    // server, goes on polling meanwhile.
    ScriptedNutServer server;
    // listVarReply() ends with a line feed and script() adds one more. Without trimmed() the extra
    // empty line would follow END LIST, as data that nobody asked for.
    script(server,
           {{"SET TRACKING", "OK"},
            {"INSTCMD", "OK TRACKING 1"},
            {"LIST VAR", ScriptedNutServer::listVarReply("ups1", {{"ups.status", "OL"}}).trimmed()},
            {"GET VAR", "VAR ups1 ups.status \"OL\""}},
           {"PENDING"});
    auto controlsClient = connected(server.port());
    // The limit is raised from 300 ms to 1.5 s to leave room for many polls at 100 ms each; with
    // quickTracking only about three would fit.
    UpsControls controls(*controlsClient, Clock::system(), {20ms, 1500ms});
    NUTClient::Timing timing;
    timing.pollInterval = 100ms;
    NUTClient monitor("127.0.0.1", server.port(), "ups1", std::nullopt, std::nullopt, timing);
    QVERIFY(awaitTask(monitor.connect()).value);
    int statuses = 0;
    QObject::connect(&monitor, &NUTClient::currentStatusChanged, [&] { ++statuses; });
    // Counted after connect(), which has already made the first poll, so that the difference holds
    // only polls made while the command was waiting.
    const qsizetype pollsBefore = server.received().count("LIST VAR ups1");
    const auto outcome = awaitTask(controls.runCommand("beeper.disable"));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->state, ControlOutcome::State::timedOut);
    // About 15 polls fit in the 1.5 s the command waited; far fewer would mean they were held up.
    QVERIFY2(server.received().count("LIST VAR ups1") - pollsBefore >= 8,
             qPrintable(QString::number(server.received().count("LIST VAR ups1") - pollsBefore)));
    monitor.disconnect();
}

// Lets QTest keep a std::optional<QString> in a data column. It has to stand before the first
// addColumn() or QFETCH with that type.
Q_DECLARE_METATYPE(std::optional<QString>)

// A driver's SUCCESS checked against what the UPS reads after it.
void ControlsTest::readBackOfASetting_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<std::optional<QString>>("reported");
    QTest::addColumn<int>("expectedState");
    QTest::addColumn<QString>("text");
    using S = ControlOutcome::State;
    const QString kept = "Not set: the driver said it set ups.id to \"rack#2\", but the UPS still reads \"rack\"";
    // Only a tracked success is judged by the reading: the wanted value confirms it, while another
    // value turns it into a failure, since the driver's word does not outweigh what the UPS
    // reports. No reading at all leaves state and text as they were.
    QTest::newRow("read as asked") << int(S::succeeded) << std::optional<QString>("rack#2") << int(S::succeeded)
                                   << "ups.id set to rack#2; the UPS now reads rack#2";
    QTest::newRow("the old value kept") << int(S::succeeded) << std::optional<QString>("rack") << int(S::failed)
                                        << kept;
    QTest::newRow("not read back") << int(S::succeeded) << std::optional<QString>() << int(S::succeeded)
                                   << "ups.id set to rack#2";
    // `accepted` means that the result is unknown, and an old value may only mean that the driver
    // has not acted yet. The reading is therefore added to the text without changing the state.
    QTest::newRow("untracked: said, not judged")
        << int(S::accepted) << std::optional<QString>("rack") << int(S::accepted) << "accepted; the UPS now reads rack";
    QTest::newRow("a failure stays as it was")
        << int(S::failed) << std::optional<QString>("rack") << int(S::failed) << "refused";
}

void ControlsTest::readBackOfASetting()
{
    QFETCH(int, state);
    QFETCH(std::optional<QString>, reported);
    QFETCH(int, expectedState);
    QFETCH(QString, text);
    const ControlOutcome::State before = ControlOutcome::State(state);
    // The text the outcome had before the check. Expected texts build on it: "ups.id set to
    // rack#2" gets "; the UPS now reads rack#2" appended, and "refused" stays as it is.
    const QString said = before == ControlOutcome::State::succeeded  ? QStringLiteral("ups.id set to rack#2")
                         : before == ControlOutcome::State::accepted ? QStringLiteral("accepted")
                                                                     : QStringLiteral("refused");
    const ControlOutcome outcome = withReadBack({before, "SUCCESS", said}, "ups.id", "rack#2", reported);
    QCOMPARE(int(outcome.state), expectedState);
    QCOMPARE(outcome.text, text);
    // Numbers compare by value.
    QCOMPARE(
        withReadBack({ControlOutcome::State::succeeded, "SUCCESS", "set"}, "battery.charge.low", "20", QString("20.0"))
            .state,
        ControlOutcome::State::succeeded);
}
