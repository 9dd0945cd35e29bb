/*
 * Generates debug reports for several kinds of NUT server and checks their text, then submits
 * reports to a loopback HTTP server and checks the request and the error messages. ReportFixture
 * holds the store, keyring and report builder of one test; its report() waits for the asynchronous
 * task and returns the text. Full reports go through masked() and then compareWithGolden(), while
 * other tests look for single passages. Many checks are negative: passwords, tokens and private
 * URLs must not turn up in a report. Log lines are gathered in one list shared by the tests, which
 * init() empties and cleanup() disconnects.
 */
#include "DebugLogTest.h"

#include "AsyncTest.h"
#include "ClosedPort.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "LoopbackHttpServer.h"
#include "model/AlertChannel.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"
#include "platform/LibsecretStore.h"
#include "ScriptedNutServer.h"
#include "services/DebugLogManager.h"
#include "services/HistoryStore.h"
#include "services/NetworkHttpClient.h"
#include "TestPaths.h"
#include "UpsdFixture.h"

#include <QFile>
#include <QHostInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

// Filled by the sink that init() installs and emptied before each test, so a test sees only the
// lines logged since its own start.
QStringList logged;

// Contains the word SECRET on purpose, so the broad search for that word in the golden test
// catches this token too.
const QString pushToken = QStringLiteral("tok-Zq81-SECRET");

// A store in a temporary data folder, the real keyring, and a report builder over both.
struct ReportFixture
{
    ReportFixture() = default;
    // The keyring outlives the temporary folder, so the entries made by a test are deleted here,
    // while the keychain member still exists. Errors are swallowed because an exception leaving a
    // destructor would end the whole test program, and one failed deletion should not stop the
    // others.
    ~ReportFixture()
    {
        for (const QString& account : std::as_const(accounts)) {
            try {
                keychain.deleteCredentials(account);
            } catch (...) {
            }
        }
    }
    ModelContext& context() { return store->mainContext(); }

    // Credentials are stored when either part is given, so a user name without a password is
    // possible. The account is noted for the destructor; a test that stores other secrets has to
    // add their accounts itself.
    NUTServer* addServer(const QString& name, quint16 port, const QString& ups,
                         std::optional<QString> username = std::nullopt, std::optional<QString> password = std::nullopt)
    {
        auto* server = new NUTServer(name, QStringLiteral("127.0.0.1"), port, ups);
        context().insert(server);
        if (username || password) {
            server->storeCredentials(username, password, keychain);
            accounts << server->idText();
        }
        context().save();
        return server;
    }

    // A failed or timed-out report comes back as an empty string with a warning. Checks that
    // something is absent would pass on that, so a test also needs one that expects some text.
    QString report(int timeoutMs = 60000, DebugReportOptions options = {})
    {
        const Outcome<QString> outcome = awaitTask(manager.generateDebugLog(options), timeoutMs);
        if (!outcome.value) {
            qWarning() << "report failed:" << errorText(outcome.error);
        }
        return outcome.value.value_or(QString());
    }

    // The variable must be set before the store is created, which is why this runs as the store's
    // initializer. It stays set for the process, so a second fixture in the same test points it at
    // its own folder.
    static std::unique_ptr<ModelContainerManager> storeIn(const QTemporaryDir& dataHome)
    {
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        return std::make_unique<ModelContainerManager>(dataHome.path());
    }

    // The order of these members matters. The folder has to exist before the store, the secrets
    // before the keychain, and everything the manager is given before the manager. Destruction
    // runs the other way, so the store is gone before its folder is removed.
    QTemporaryDir dataHome;
    std::unique_ptr<ModelContainerManager> store = storeIn(dataHome);
    LibsecretStore secrets;
    KeychainManager keychain{secrets};
    NetworkHttpClient http;
    ManualClock clock;
    DebugLogManager manager{store->mainContext(), keychain, http, clock, QString()};
    QStringList accounts;
};

// The report with what changes from run to run (times, durations, this machine, the port) masked.
QString masked(QString report, quint16 port = 0)
{
    // Multiline mode lets ^ and $ match at every line, so only lines that begin with one of these
    // labels are masked. In the second rule the words are kept: "completed in 0.42 seconds"
    // becomes "completed in <n> seconds".
    static const QList<QPair<QRegularExpression, QString>> rules{
        {QRegularExpression(QStringLiteral("^(Generated|Date|Last Updated|App Version|OS Version|System Name): .*$"),
                            QRegularExpression::MultilineOption),
         QStringLiteral("\\1: <masked>")},
        {QRegularExpression(QStringLiteral("(completed in|failed after) \\d+\\.\\d\\d seconds")),
         QStringLiteral("\\1 <n> seconds")},
    };
    for (const auto& [pattern, replacement] : rules) {
        report.replace(pattern, replacement);
    }
    // The log lines are whatever this process said before: checked apart, not against the file.
    static const QRegularExpression logLines(QStringLiteral("(The last )\\d+( lines:\n)[\\s\\S]*?(\n\n═)"));
    // The lazy match spans lines and stops at the first blank line followed by a ═ rule, which is
    // put back as group 3 so that the next section's heading survives.
    report.replace(logLines, QStringLiteral("\\1<n>\\2<log lines>\\3"));
    // Zero means that there is no port to mask. The digits are replaced only after ":" or "Port:
    // ", so the same number elsewhere in the report stays as it is and is still compared.
    if (port != 0) {
        report.replace(QStringLiteral(":%1").arg(port), QStringLiteral(":<port>"));
        report.replace(QStringLiteral("Port: %1").arg(port), QStringLiteral("Port: <port>"));
    }
    return report;
}

// With ORVIK_UPDATE_GOLDEN set, the text is written as the new golden file and nothing is
// compared. Otherwise the first differing line is reported. QVERIFY returns from this helper only,
// so the calling test records the failure but runs on.
void compareWithGolden(const QString& actual, const QString& name)
{
    const QString path = sourcePath(QStringLiteral("tests/services/golden/") + name);
    QFile file(path);
    if (qEnvironmentVariableIsSet("ORVIK_UPDATE_GOLDEN")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(actual.toUtf8());
        return;
    }
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString expected = QString::fromUtf8(file.readAll());
    if (actual != expected) {
        const QStringList a = actual.split('\n');
        const QStringList e = expected.split('\n');
        for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
            const QString got = a.value(i, QStringLiteral("<none>"));
            const QString want = e.value(i, QStringLiteral("<none>"));
            // got and want go into one arg() call so that both are filled in at once; in separate
            // calls, a "%3" inside a report line would be taken for a placeholder.
            QVERIFY2(got == want, qPrintable(QStringLiteral("line %1:\n got: %2\nwant: %3").arg(i + 1).arg(got, want)));
        }
    }
}

// Decodes a form body for comparison with what was submitted. A plus sign stays a plus, since
// fromPercentEncoding does not turn it into a space; the sender has to write spaces as %20. If a
// name occurs twice, the last value wins.
QMap<QString, QString> formFields(const QByteArray& body)
{
    QMap<QString, QString> fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        fields.insert(QString::fromLatin1(pair.left(equals)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
    }
    return fields;
}

} // namespace

// The fixtures write and delete keyring entries, so they must run in the session the script
// prepares. A failure here makes Qt Test skip all the other tests.
void DebugLogTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void DebugLogTest::init()
{
    logged.clear();
    setLogSink([](const QString& line) { logged << line; });
}

// Qt Test calls this after a failed test as well, so the collecting sink does not stay installed.
void DebugLogTest::cleanup()
{
    setLogSink({});
}

// Fills a store with servers, push, heartbeat, a rule and alert channels, then compares the whole
// report with a golden file. The secrets placed along the way are searched for separately.
void DebugLogTest::reportOfALiveServerMatchesItsGolden()
{
    UpsdFixture upsd(true);
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    ReportFixture fixture;
    AppSettings* settings = fixture.context().currentSettings();
    settings->setEnableTolvexPush(true);
    settings->setTolvexToken(pushToken);
    settings->setTolvexDeviceId(QStringLiteral("phone-1"));
    settings->setEnableHeartbeat(true);
    // The path holds the word SECRET, so the last of the searches below also covers the heartbeat
    // address.
    settings->setHeartbeatURL(QStringLiteral("https://status.example.com/ping/8f2c-SECRET?key=abc"));
    settings->setHeartbeatIntervalMinutes(10);
    settings->setRefreshInterval(15);
    // Numbers in names count by value: "UPS 9" before "UPS 10".
    NUTServer* main = fixture.addServer(QStringLiteral("UPS 10"), upsd.port(), QStringLiteral("demo"), upsd.username(),
                                        upsd.password());
    NUTServer* backup =
        fixture.addServer(QStringLiteral("UPS 9"), upsd.port(), QStringLiteral("backup"), QStringLiteral("viewer"));
    // The report says whether each server counts this computer: yes with upsmon rights, no without a password.
    main->setPowersThisComputer(true);
    backup->setPowersThisComputer(true);
    NUTServer* off = fixture.addServer(QStringLiteral("Workshop"), upsd.port(), QStringLiteral("demo"));
    off->setIsEnabled(false);
    auto* rule = new ShutdownRule(QStringLiteral("Low"), ShutdownConditionType::batteryCharge,
                                  ShutdownAction::notifyOnly, ComparisonOperator::lessThan);
    fixture.context().insert(rule);
    rule->setServer(main);
    // Channels by name, kind and host; their secrets only to be taken out of the report.
    AlertChannel hook = AlertChannel::make(AlertChannel::Kind::webhook, QStringLiteral("Home"));
    // Fixed ids, so that nothing derived from them can differ between a run and the golden file.
    hook.id = QUuid::fromString(QStringLiteral("{3F2504E0-4F89-41D3-9A0C-0305E82C3301}"));
    AlertChannel mail = AlertChannel::make(AlertChannel::Kind::email, QStringLiteral("Ops"));
    mail.id = QUuid::fromString(QStringLiteral("{3F2504E0-4F89-41D3-9A0C-0305E82C3302}"));
    mail.smtpHost = QStringLiteral("smtp.example.org");
    mail.enabled = false;
    settings->setAlertChannels(channelsToJson({hook, mail}));
    // The channel's secret is stored as JSON in the password's place, with no user name, under an
    // account of its own.
    fixture.keychain.saveCredentials(
        std::nullopt,
        QString::fromUtf8(AlertChannelSecret{
            QStringLiteral("Bearer hook-T0KEN"), {}, QStringLiteral("https://ha.example.org/api/webhook/HOOK-SECRET")}
                              .toJson()),
        hook.secretAccount());
    // addServer() notes only server accounts, so this one is added by hand for the fixture to
    // delete.
    fixture.accounts << hook.secretAccount();
    // The report quotes recent log lines, so a secret can reach it this way too. masked() removes
    // those lines before the golden comparison, which leaves the searches below as the only check
    // on them.
    logLine(QStringLiteral("A line that quotes https://ha.example.org/api/webhook/HOOK-SECRET"));
    fixture.context().save();

    const QString report = fixture.report();
    // An empty report would pass every search for secrets, so it is ruled out first. The searches
    // use the unmasked text and come before the golden comparison, so they also apply when the
    // golden file is being rewritten.
    QVERIFY(!report.isEmpty());
    QVERIFY2(!report.contains(QStringLiteral("HOOK-SECRET")) && !report.contains(QStringLiteral("T0KEN")),
             qPrintable(report));
    QVERIFY2(!report.contains(upsd.password()), "the NUT password is in the report");
    QVERIFY2(!report.contains(pushToken), "the push token is in the report");
    QVERIFY(!report.contains(QStringLiteral("SECRET")));
    compareWithGolden(masked(report, upsd.port()), QStringLiteral("report-two-ups.txt"));
}

void DebugLogTest::reportWithoutServersOrPush()
{
    ReportFixture fixture;
    fixture.context().currentSettings()->setTolvexToken(pushToken); // kept while push is off
    fixture.context().save();
    // 25 events, one a minute: the report lists the last 20, oldest first.
    HistoryStore history(fixture.dataHome.filePath("History.sqlite"));
    HistoryBatch batch;
    // Counts down so that the oldest event is written first: "event 25" lies 25 minutes back and
    // "event 1" one minute. The last 20 are therefore events 20 to 1.
    for (int i = 25; i > 0; --i) {
        batch.events << HistoryEvent{fixture.clock.now().addSecs(-60 * i),
                                     i % 2 ? HistoryEvent::Kind::onBattery : HistoryEvent::Kind::powerRestored, QUuid(),
                                     QStringLiteral("Rack"), QStringLiteral("event %1").arg(i)};
    }
    history.write(batch);
    fixture.manager.setHistory(&history);
    const QString report = fixture.report();
    compareWithGolden(masked(report), QStringLiteral("report-no-servers.txt"));
    QVERIFY(!report.contains(pushToken));

    // Without a settings record the section says so and the report goes on.
    ReportFixture empty;
    // This second fixture never asks for currentSettings(), so its store is reported as having no
    // settings; the box character after the message shows that the next section follows.
    QVERIFY(empty.report().contains(QStringLiteral("⚠️ No settings found\n\n┌")));
}

// A port no server can listen on is said, not tried on some other port.
void DebugLogTest::portOutOfRangeIsSaidNotTested()
{
    ReportFixture fixture;
    // addServer() takes a 16-bit port, in which 70000 would wrap to 4464. The server is therefore
    // made with port 0 and given the real number through setPort().
    NUTServer* server = fixture.addServer(QStringLiteral("Far"), 0, QStringLiteral("ups1"));
    server->setPort(70000);
    fixture.context().save();
    const QString report = fixture.report();
    QVERIFY(report.contains(QStringLiteral("  Port: 70000\n")));
    QVERIFY(report.contains(QStringLiteral("✗ Invalid port number: 70000\n")));
    // No line may show a connection to this host, which would mean that a wrapped or default port
    // had been tried.
    QVERIFY(!report.contains(QStringLiteral("Host: 127.0.0.1:")));
}

// Two servers share one TLS daemon: one trusts its CA, the other expects a different certificate.
// One report thus has to show both an accepted session and a refusal.
void DebugLogTest::tlsSessionsAndRefusalsAreDescribed()
{
    UpsdFixture upsd(QStringLiteral("good"));
    QVERIFY2(upsd.isRunning(), qPrintable(upsd.error()));
    ReportFixture fixture;
    NUTServer* verified = fixture.addServer(QStringLiteral("Verified"), upsd.port(), upsd.upsName());
    verified->setTlsMode(QStringLiteral("Required"));
    verified->setTlsCAFile(upsd.caFile());
    NUTServer* changed = fixture.addServer(QStringLiteral("Changed"), upsd.port(), upsd.upsName());
    changed->setTlsMode(QStringLiteral("When offered"));
    // 64 hex digits are the 32 bytes of a SHA-256 fingerprint. They do not match the daemon's
    // certificate, and the report prints them in pairs as CC:CC:.
    changed->setTlsPinnedSHA256(QString(64, 'c'));
    fixture.context().save();
    const QString report = fixture.report();
    QVERIFY2(report.contains(QStringLiteral("  TLS: Required\n  TLS CA File: ") + upsd.caFile()), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("  TLS Trusted Certificate: CC:CC:")));
    // A fingerprint is 32 pairs of hex digits with 31 colons between them, 64 + 31 = 95
    // characters.
    QVERIFY(report.contains(QRegularExpression(
        QStringLiteral("TLS: TLSv1.3, TLS_\\S+; certificate verified by a CA\n  Certificate: CN=localhost, issued by "
                       "CN=Orvik Demo CA, valid \\S+ to \\S+\n  SHA-256: [0-9A-F:]{95}\n"))));
    QVERIFY(report.contains(QStringLiteral("TLS refused: The certificate of Changed has changed since it was trusted: "
                                           "it was CC:CC:")));
}

void DebugLogTest::errorRepliesAndEchoedSecretsAreHandled()
{
    const QString password = QStringLiteral("hunter2-Pw");
    ScriptedNutServer nut;
    // QPointer turns null when its socket is deleted, so a later connection that gets the same
    // address is not taken for one already polled.
    QList<QPointer<QTcpSocket>> polled; // connections that had their first LIST VAR
    nut.respond([&](QTcpSocket* peer, const QByteArray& line) {
        // The first LIST VAR on each connection gets real values and later ones an error. This
        // branch has to come before the general LIST VAR one, which would otherwise answer them
        // all.
        if (line.startsWith("LIST VAR") && !polled.contains(peer)) {
            polled << peer;
            peer->write(ScriptedNutServer::listVarReply("ups1", {{"battery.charge", "55"}}));
        } else if (line == "LIST UPS") {
            // A server that quotes what it was told, password included.
            peer->write("BEGIN LIST UPS\nUPS ups1 \"seen PASSWORD " + password.toUtf8() +
                        "\"\nUPS bare\nEND LIST UPS\n");
        } else if (line.startsWith("LIST VAR")) {
            peer->write("ERR UNKNOWN-UPS\n");
        } else if (line.startsWith("PASSWORD")) {
            // The password comes back in an error message as well, a second way for it to reach
            // the report.
            peer->write("ERR ACCESS-DENIED " + password.toUtf8() + "\n");
        } else {
            peer->write("OK\n");
        }
    });
    ReportFixture fixture;
    fixture.addServer(QStringLiteral("Scripted"), nut.port(), QStringLiteral("ups1"), QStringLiteral("admin"),
                      password);
    // With false the user names stay in the report, so "admin" can be checked for; the password
    // must be gone either way.
    const QString report = fixture.report(60000, DebugReportOptions{false});
    QVERIFY2(!report.contains(password), qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("  Username: admin\n  Password: ***REDACTED***\n")));
    // By default the user names are left out, wherever they appear.
    const QString anonymous = fixture.report();
    QVERIFY(anonymous.contains(QStringLiteral("  Username: <left out>\n  Password: ***REDACTED***\n")));
    QVERIFY(!anonymous.contains(QStringLiteral("admin")));
    // As a whole word: a short host name ("vm") may be part of other words, a temporary folder's
    // random name for one.
    QVERIFY(anonymous.contains(QStringLiteral("System Name: <left out>\n")));
    // The lookarounds make this a whole-name match. For a host called vm, "vm." at the end of a
    // sentence is a hit, while "vm.local", "vm-2" and "my-vm" are not. escape() keeps dots in the
    // name literal.
    const QRegularExpression hostWord(QStringLiteral("(?<![\\w.-])") +
                                      QRegularExpression::escape(QHostInfo::localHostName()) +
                                      QStringLiteral("(?![\\w-]|\\.\\w)"));
    QVERIFY2(!anonymous.contains(hostWord), qPrintable(anonymous));
    // The refused login fails the test connection and the detailed analysis is skipped.
    QVERIFY(report.contains(QStringLiteral("✗ Test connection failed: ")));
    QVERIFY(report.contains(QStringLiteral("  Error Type: NUTClientError\n")));
    QVERIFY(report.contains(QStringLiteral("⚠️ Skipping detailed analysis due to connection failure\n")));
    QVERIFY(report.contains(QStringLiteral("\n✗ Connection test failed in ")));
    QVERIFY(!report.contains(QStringLiteral("✓ Connection completed")));

    // Without a login the analysis goes all the way: the ERR hints, and each exchange once.
    ReportFixture open;
    // No credentials, so the script's refusal of PASSWORD does not come into play and the analysis
    // can run to its end.
    open.addServer(QStringLiteral("Scripted"), nut.port(), QStringLiteral("ups1"));
    const QString full = open.report();
    QCOMPARE(full.count(QStringLiteral("BEGIN LIST UPS")), 1);
    // The devices are expected in sorted order, although the server sent ups1 first. The 16
    // characters are the 15 of "ERR UNKNOWN-UPS" and its line break.
    for (const char* expected : {
             "✓ Found 2 devices: bare, ups1\n",
             "Sending command: 'LIST VAR ups1'\nRaw Response (length: 16 chars):\nERR UNKNOWN-UPS\n\n⚠️ Server "
             "returned error for "
             "LIST "
             "VAR "
             "command\nThis might mean:\n  - The UPS name 'ups1' is not exactly correct\n",
             // The status of the connection's first poll stays: an ERR is no empty status.
             "─── Current Status (Parsed) ───\nBattery Charge: 55.0%\n",
             "UPS Manufacturer: N/A\nLast Updated: ",
             "Disconnecting...\n\n✓ Connection completed in ",
         }) {
        QVERIFY2(full.contains(QString::fromUtf8(expected)), expected);
    }
}

// Neither a port that refuses connections nor a server that never answers may stop the report;
// each gets its own failure section and the closing lines still follow.
void DebugLogTest::deadAndHangingServersStillGiveAReport()
{
    ScriptedNutServer silent;
    silent.respond([](QTcpSocket*, const QByteArray&) {}); // accepts, never answers
    ReportFixture fixture;
    const ClosedPort deadPort;
    fixture.addServer(QStringLiteral("A dead"), deadPort.port(), QStringLiteral("ups1"));
    fixture.addServer(QStringLiteral("B silent"), silent.port(), QStringLiteral("ups1"));
    // Short limits for every stage of the client, so that the silent server is given up well
    // within the 20 seconds allowed for the whole report.
    NUTClient::Timing quick;
    quick.connectTimeout = quick.discoveryTimeout = quick.exchangeTimeout = 300ms;
    fixture.manager.setClientTiming(quick);
    const QString report = fixture.report(20000);
    QVERIFY(report.endsWith(QStringLiteral("End of Debug Log\n═══════════════════════════════════════════════\n")));
    const qsizetype dead = report.indexOf(QStringLiteral("Testing Server #1: A dead"));
    const qsizetype hung = report.indexOf(QStringLiteral("Testing Server #2: B silent"));
    // indexOf gives -1 for a missing heading, so this also proves that both sections exist before
    // the text is cut between them.
    QVERIFY(dead > 0 && hung > dead);
    const QString deadPart = report.mid(dead, hung - dead);
    QVERIFY(deadPart.contains(QStringLiteral("⚠️ Skipping detailed analysis due to connection failure\n")));
    QVERIFY(deadPart.contains(QStringLiteral("\n✗ Connection test failed in ")));
    const QString hungPart = report.mid(hung);
    QVERIFY2(hungPart.contains(QStringLiteral("✗ Test connection failed: Connection timeout")), qPrintable(hungPart));
    // The silent server does accept connections, so a raw query is still attempted after the
    // timeout.
    QVERIFY(hungPart.contains(QStringLiteral("\nAttempting raw LIST UPS despite error...\n")));
}

void DebugLogTest::submissionPostsTheForm()
{
    LoopbackHttpServer endpoint;
    endpoint.answer(201, "thanks \xF0\x9F\x99\x8F", "text/plain");
    NetworkHttpClient http;
    // A fixed time, which makes the timestamp field of the body below predictable.
    ManualClock clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC));
    ReportFixture fixture;
    DebugLogManager manager(fixture.context(), fixture.keychain, http, clock, endpoint.origin() + "/hook");
    // Holds the characters that have a meaning in form data (&, =, % and +), along with quotes, a
    // line break and a non-ASCII sign.
    const QString concern = QStringLiteral("On battery & \"LB\" = 50%+\nsecond line ⚡");
    const Outcome<QString> outcome =
        awaitTask(manager.submitDebugLog(QStringLiteral("a.b+c@example.org"), concern, QStringLiteral("REPORT ═\n")));
    QCOMPARE(outcome.value.value_or(errorText(outcome.error)),
             QStringLiteral("Debug log submitted successfully! We'll be in touch at a.b+c@example.org if needed."));
    QCOMPARE(endpoint.requests().size(), 1);
    const LoopbackHttpServer::Request request = endpoint.requests().first();
    QCOMPARE(request.method, "POST");
    QCOMPARE(request.target, "/hook");
    QCOMPARE(request.headers.value("content-type"), "application/x-www-form-urlencoded");
    // Compared byte for byte: a plus must be sent as %2B, since form decoders read a bare + as a
    // space, and non-ASCII text goes out as its UTF-8 bytes.
    QCOMPARE(request.body, "email=a.b%2Bc%40example.org"
                           "&concern=On%20battery%20%26%20%22LB%22%20%3D%2050%25%2B%0Asecond%20line%20%E2%9A%A1"
                           "&log=REPORT%20%E2%95%90%0A"
                           "&timestamp=2024-05-01T12%3A00%3A00Z");
    const QMap<QString, QString> fields = formFields(request.body);
    QCOMPARE(fields.value("concern"), concern);
    // The answer was given as raw UTF-8 bytes and has to appear decoded in the log.
    QVERIFY(logged.contains(QStringLiteral("Webhook response: thanks 🙏")));
}

void DebugLogTest::submissionFailuresAreClear()
{
    NetworkHttpClient http;
    ManualClock clock;
    ReportFixture fixture;
    // Builds a new manager for each address and reduces the outcome to one string, so every case
    // below is a single comparison.
    const auto submit = [&](const QString& endpoint, const QString& concern = QStringLiteral("x")) {
        DebugLogManager manager(fixture.context(), fixture.keychain, http, clock, endpoint);
        const Outcome<QString> outcome =
            awaitTask(manager.submitDebugLog(QStringLiteral("a@b.co"), concern, QStringLiteral("r")));
        return outcome.value ? QStringLiteral("success") : errorText(outcome.error);
    };
    LoopbackHttpServer failing;
    failing.answer(500);
    QCOMPARE(submit(failing.origin()), QStringLiteral("The report server answered with HTTP status 500."));
    QCOMPARE(failing.requests().size(), 1);
    // Half a surrogate pair has no UTF-8 form: refused before anything is sent.
    QCOMPARE(submit(failing.origin(), QString(QChar(0xD800))),
             QStringLiteral("The report could not be encoded for sending."));
    // Still one, the request from the HTTP 500 case: the text that could not be encoded never
    // reached the server.
    QCOMPARE(failing.requests().size(), 1);
    QVERIFY(submit(QString()).startsWith(QStringLiteral("No report address is set in this build of Orvik")));
    QCOMPARE(submit(QStringLiteral("not a url")),
             QStringLiteral("The report address of this build is not a valid URL."));
    const ClosedPort closed;
    const QString unreachable = submit(QStringLiteral("http://127.0.0.1:%1/hook").arg(closed.port()));
    QVERIFY2(unreachable.contains(QStringLiteral("refused")), qPrintable(unreachable));
    // An answer is read no further than 64 KiB, and a log line quotes no more than 200 characters.
    LoopbackHttpServer chatty;
    // The status alone would mean success, but an answer of 8 MiB must end in an error instead of
    // being read in full.
    chatty.answer(201, QByteArray(8 * 1024 * 1024, 'x'), "text/plain");
    QVERIFY(submit(chatty.origin()).contains(QStringLiteral("Response too large (over 64 KiB)")));
    chatty.answer(201, QByteArray(1000, 'y'), "text/plain");
    // The submissions above may have logged answers too; clearing the list makes the first match
    // below the line of this submission.
    logged.clear();
    QCOMPARE(submit(chatty.origin()), QStringLiteral("success"));
    // value(0) gives an empty string when no line matches, so a missing log line fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(logged.filter("Webhook response: ").value(0),
             "Webhook response: " + QString(200, 'y') + "… (1000 characters in all)");
}
