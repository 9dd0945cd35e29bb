/*
 * Checks an alert channel in three respects: which events it sends at which time of day, how it
 * survives a round trip through JSON, and which settings it refuses to send with. Two of the tests
 * are table-driven: the _data slot fills in rows, and the slot of the same name then runs once per
 * row on a newly made channel. Secrets are held apart from the channel in an AlertChannelSecret,
 * so the JSON tests and the refusal tests handle the two side by side.
 */
#include "AlertChannelTest.h"

#include "model/AlertChannel.h"

#include <QTest>

// Each row gives the quiet hours, an event by its key and the time it happens, then whether the
// channel must send it. A failing row is reported by its name.
void AlertChannelTest::routesEventsAroundQuietHours_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<bool>("sent");
    // The start is later than the end, so this span runs over midnight: 03:00 lies inside it and
    // 12:00 outside.
    const QTime night(22, 0), morning(7, 0);
    // 03:00 would be quiet, but with the switch off the span must have no effect.
    QTest::newRow("routed, no quiet hours") << false << night << morning << "powerFailure" << QTime(3, 0) << true;
    QTest::newRow("not routed") << false << night << morning << "orvikStarted" << QTime(12, 0) << false;
    QTest::newRow("quiet after midnight") << true << night << morning << "powerFailure" << QTime(3, 0) << false;
    // The span includes its start and excludes its end: 22:00 sharp is already quiet, while 07:00
    // sharp in the next row is loud again.
    QTest::newRow("quiet from its start") << true << night << morning << "powerRestored" << QTime(22, 0) << false;
    QTest::newRow("loud at its end") << true << night << morning << "powerFailure" << QTime(7, 0) << true;
    QTest::newRow("loud in the day") << true << night << morning << "powerFailure" << QTime(12, 0) << true;
    // Here the start comes before the end, so quiet means between the two. A check written only
    // for spans over midnight would get this row wrong.
    QTest::newRow("span within a day") << true << QTime(9, 0) << QTime(17, 0) << "powerFailure" << QTime(12, 0)
                                       << false;
    // This row and those below it use events the channel is not routed for, at an hour that is
    // quiet. They must still go out, so a critical event passes both the routing and the quiet
    // hours.
    QTest::newRow("critical battery in the night") << true << night << morning << "lowBattery" << QTime(3, 0) << true;
    QTest::newRow("forced shutdown, never routed")
        << true << night << morning << "forcedShutdown" << QTime(3, 0) << true;
    QTest::newRow("shutdown in progress") << true << night << morning << "shutdownInProgress" << QTime(3, 0) << true;
    QTest::newRow("the test") << true << night << morning << "test" << QTime(3, 0) << true;
}

void AlertChannelTest::routesEventsAroundQuietHours()
{
    QFETCH(bool, quiet);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QString, event);
    QFETCH(QTime, at);
    QFETCH(bool, sent);
    AlertChannel channel = AlertChannel::make(AlertChannel::Kind::ntfy, "Phone");
    channel.events = {AlertEvent::powerFailure, AlertEvent::powerRestored}; // critical ones left out on purpose
    channel.quietHours = quiet;
    channel.quietFrom = from;
    channel.quietTo = to;
    // The result of fromKey is dereferenced without a check, so a new row needs a key that
    // AlertEvents knows.
    QCOMPARE(channel.sends(*AlertEvents::fromKey(event), at), sent);
}

// Writes three channels of different kinds to JSON and reads them back, then alters the text to
// see what a reader does with values it does not know. The secret has its own JSON and is checked
// separately.
void AlertChannelTest::storedChannelsReadBackWithoutSecrets()
{
    AlertChannel ntfy = AlertChannel::make(AlertChannel::Kind::ntfy, "Phone");
    ntfy.topic = "ups-alerts";
    ntfy.priorities.insert(AlertEvent::powerRestored, 1);
    ntfy.quietHours = true;
    ntfy.quietFrom = QTime(23, 30);
    // The curly quotes are outside ASCII and show that the name keeps its characters through the
    // JSON.
    AlertChannel mail = AlertChannel::make(AlertChannel::Kind::email, "Ops “mail”");
    mail.smtpHost = "smtp.example.org";
    mail.smtpPort = 465;
    mail.security = AlertChannel::MailSecurity::implicitTls;
    mail.mailFrom = "ups@example.org";
    mail.mailTo = "a@example.org, b@example.org";
    mail.enabled = false;
    AlertChannel hook = AlertChannel::make(AlertChannel::Kind::webhook, "Home");
    hook.headerName = "Authorization";
    const QString json = channelsToJson({ntfy, mail, hook});
    // Compares whole channels, order included, so a field that is compared but not stored fails
    // here once it differs from its default.
    QCOMPARE(channelsFromJson(json), (QList<AlertChannel>{ntfy, mail, hook}));
    // A kind or an event from a newer Orvik is left out, the rest is kept; junk reads as none.
    QString newer = json;
    // The replacement relies on JSON written without a space after the colon. The webhook becomes
    // an unknown kind and is dropped, leaving 2 of 3; the event's name changes wherever it occurs,
    // which costs a channel that event only.
    newer.replace("\"kind\":\"webhook\"", "\"kind\":\"pager\"").replace("\"powerFailure\"", "\"solarFlare\"");
    const QList<AlertChannel> read = channelsFromJson(newer);
    QCOMPARE(read.size(), 2);
    QVERIFY(!read.first().events.contains(AlertEvent::powerFailure));
    QVERIFY(channelsFromJson("not json").isEmpty());
    // A priority set by the user wins over the default: powerRestored gives the 1 set above, while
    // forcedShutdown has no entry and gives 5.
    QCOMPARE(ntfy.priority(AlertEvent::powerRestored), 1);
    QCOMPARE(ntfy.priority(AlertEvent::forcedShutdown), 5);
    QCOMPARE(mail.recipients(), (QStringList{"a@example.org", "b@example.org"}));
    // Secrets go to the keyring as their own JSON, and are what is taken out of every text.
    const AlertChannelSecret secret{"tok", "pw", "https://hooks.example.org/T0/B1/XYZ?key=k"};
    QCOMPARE(AlertChannelSecret::fromJson(secret.toJson()), secret);
    QVERIFY(!json.contains("tok") && !json.contains("hooks.example.org"));
    QVERIFY(secret.secrets().contains("/T0/B1/XYZ") && secret.secrets().contains("key=k"));
}

// Each row changes one field of a channel that could otherwise be sent. The last column is a part
// of the expected message, not its full text.
void AlertChannelTest::refusesWhatCannotBeSent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem"); // empty: can be sent
    QTest::newRow("ntfy as made, with a topic") << "ntfy"
                                                << "topic"
                                                << "ups"
                                                << "";
    QTest::newRow("ntfy topic with a slash") << "ntfy"
                                             << "topic"
                                             << "a/b"
                                             << "The topic must be";
    QTest::newRow("address with a password") << "ntfy"
                                             << "url"
                                             << "https://me:pw@ntfy.sh"
                                             << "must not hold a user";
    QTest::newRow("not a web address") << "gotify"
                                       << "url"
                                       << "ftp://host"
                                       << "must be an http";
    QTest::newRow("gotify without its token") << "gotify"
                                              << "token"
                                              << ""
                                              << "application's token";
    QTest::newRow("webhook") << "webhook"
                             << "url"
                             << "https://hooks.example.org/x"
                             << "";
    // A line break in a header's name would end that header and begin a second one, so it has to
    // be refused before a request is built.
    QTest::newRow("header that ends a line") << "webhook"
                                             << "header"
                                             << "X-Key\r\nEvil: 1"
                                             << "header's name";
    QTest::newRow("token on two lines") << "webhook"
                                        << "token"
                                        << "a\nb"
                                        << "one line";
    QTest::newRow("mail") << "email"
                          << "to"
                          << "ops@example.org"
                          << "";
    QTest::newRow("a second command in an address") << "email"
                                                    << "to"
                                                    << "a@b.org>\r\nRCPT TO:<c@d.org"
                                                    << "is not an e-mail address";
    // Splitting at the comma leaves nothing but blanks, which must count as no recipient at all.
    QTest::newRow("no recipient") << "email"
                                  << "to"
                                  << " , "
                                  << "at least one recipient";
    QTest::newRow("login without password") << "email"
                                            << "user"
                                            << "me"
                                            << "password for me is missing";
}

void AlertChannelTest::refusesWhatCannotBeSent()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    AlertChannel channel = AlertChannel::make(*AlertChannel::kindFromKey(kind), "Channel");
    // The password stays empty. That is no problem for mail without a login, but the row that sets
    // a user name then has to be refused.
    AlertChannelSecret secret{"token", {}, "https://hooks.example.org/x"};
    channel.url = channel.kind == AlertChannel::Kind::gotify ? "https://gotify.example.org" : channel.url;
    // The fields of every kind are filled in, whichever kind is under test, so that only the value
    // replaced below can be at fault.
    channel.topic = "ups";
    channel.headerName = "X-Key";
    channel.smtpHost = "smtp.example.org";
    channel.mailFrom = "ups@example.org";
    channel.mailTo = "ops@example.org";
    // A webhook's address is part of its secret, while the other kinds keep theirs in the channel;
    // hence the two branches for "url".
    if (field == "topic") {
        channel.topic = value;
    } else if (field == "url" && kind == "webhook") {
        secret.url = value;
    } else if (field == "url") {
        channel.url = value;
    } else if (field == "token") {
        secret.token = value;
    } else if (field == "header") {
        channel.headerName = value;
    } else if (field == "to") {
        channel.mailTo = value;
    } else if (field == "user") {
        channel.smtpUser = value;
    }
    const QString said = channel.problem(secret);
    // An expected text of "" needs its own branch, because contains("") is true for any message
    // and would let a refusal pass.
    QVERIFY2(problem.isEmpty() ? said.isEmpty() : said.contains(problem), qPrintable(said));
}
