/*
 * Checks how the NUT client judges a server's TLS certificate and what becomes of a connection it
 * refuses. One table calls decideTrust directly, without a network. Other tests connect to the
 * upsd fixtures that initTestCase starts once and the tests share, each through connectWith, which
 * boils one connection down to an Attempt. The last ones script a server's answers line by line,
 * to see what the client sends and how it reports a handshake that breaks. The policy helper
 * builds the TLS settings in each of these.
 */
#include "TlsTest.h"

#include "AsyncTest.h"
#include "core/Log.h"
#include "nut/NUTClient.h"
#include "ScriptedNutServer.h"
#include "UpsdFixture.h"

#include <QTest>
#include <QTimer>

namespace {

// A SHA-256 in hex is 64 digits long, so both have the form of a real fingerprint. Repeating one
// digit makes them easy to recognise in a message: pinB is displayed as BB:BB and so on.
const QString pinA = QString(64, 'a');
const QString pinB = QString(64, 'b');

// The result is copied out of the client because the client is destroyed when connectWith returns.
struct Attempt
{
    std::optional<QString> error; // the connection failure, if it failed
    NUTClient::Encryption encryption = NUTClient::Encryption::Plain;
    std::optional<TlsOutcome> outcome;
    std::optional<UPSStatus> status;
};

// Connects as monitoring does, with credentials, and reports how it went.
Attempt connectWith(const UpsdFixture& upsd, const TlsPolicy& policy)
{
    NUTClient client(upsd.host(), upsd.port(), upsd.upsName(), upsd.username(), upsd.password());
    client.setTlsPolicy(policy);
    client.setLogsIn(true); // LOGIN checks the credentials that went over the session
    const auto connected = awaitTask(client.connect());
    Attempt attempt;
    if (!connected.value) {
        attempt.error = errorText(connected.error);
    }
    // These are read before disconnect(), which clears the current status. They are read after a
    // failure too, since a refused certificate is still in the outcome.
    attempt.encryption = client.encryption();
    attempt.outcome = client.tlsOutcome();
    attempt.status = client.currentStatus();
    // A connection can succeed while the login has a problem. Folding that into error means a test
    // that finds no error has also shown that the credentials arrived intact.
    if (connected.value && client.loginProblem()) {
        attempt.error = *client.loginProblem();
    }
    client.disconnect();
    return attempt;
}

// The defaults describe a first contact with nothing to go by: no CA file, no pin, and no TLS seen
// on this server before.
TlsPolicy policy(TlsMode mode, const QString& caFile = {}, const QString& pin = {}, bool offeredBefore = false)
{
    TlsPolicy tls;
    tls.mode = mode;
    tls.caFile = caFile;
    tls.pinnedSHA256 = pin;
    tls.offeredBefore = offeredBefore;
    // Messages call the server by this name, as in "The certificate of Rack has changed".
    tls.serverName = QStringLiteral("Rack");
    return tls;
}

} // namespace

void TlsTest::initTestCase()
{
    setLogSink([](const QString&) {});
    good_ = std::make_unique<UpsdFixture>(QStringLiteral("good"));
    wrongHost_ = std::make_unique<UpsdFixture>(QStringLiteral("wrong-host"));
    expired_ = std::make_unique<UpsdFixture>(QStringLiteral("expired"));
    plain_ = std::make_unique<UpsdFixture>();
    // A fixture that did not start fails initTestCase here with its own error text, and Qt Test
    // then runs none of the test functions.
    for (const UpsdFixture* upsd : {good_.get(), wrongHost_.get(), expired_.get(), plain_.get()}) {
        QVERIFY2(upsd->isRunning(), qPrintable(upsd->error()));
    }
}

void TlsTest::cleanupTestCase()
{
    // The fixtures go before the log sink is replaced, so the silent sink is still in place while
    // they shut down.
    good_.reset();
    wrongHost_.reset();
    expired_.reset();
    plain_.reset();
    setLogSink({});
}

// The certificate under test has the fingerprint pinA in each row, so a pin of pinA matches and
// pinB does not. Trust travels as an int to spare the enum a metatype declaration. An empty
// reasonHas means that no reason may be given.
void TlsTest::trustDecisions_data()
{
    QTest::addColumn<bool>("authorityVerified");
    QTest::addColumn<bool>("outsideValidity");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("trust");
    QTest::addColumn<QString>("reasonHas");

    using T = TlsOutcome::Trust;
    QTest::newRow("verified by a CA") << true << false << QString() << int(T::ByAuthority) << "";
    // A pin is the only certificate trusted: one a CA signed is refused beside it, with both prints.
    QTest::newRow("a pin excludes CA-signed ones") << true << false << pinB << int(T::Changed) << "it was BB:BB";
    QTest::newRow("pinned") << false << false << pinA << int(T::ByPin) << "";
    // Fingerprints are compared without regard to case, so a pin typed or pasted in capitals still
    // matches.
    QTest::newRow("pinned, in capitals") << false << false << pinA.toUpper() << int(T::ByPin) << "";
    QTest::newRow("unknown") << false << false << QString() << int(T::Untrusted) << "AA:AA:AA";
    QTest::newRow("changed") << false << false << pinB << int(T::Changed)
                             << "The certificate of Rack has changed since it was trusted: it was BB:BB";
    // The validity period outranks both ways of being trusted: here the pin matches, and in the
    // next row a CA vouches for the certificate, yet both end as Expired.
    QTest::newRow("expired, though pinned") << false << true << pinA << int(T::Expired) << "is expired";
    QTest::newRow("expired, though a CA signed it") << true << true << QString() << int(T::Expired) << "is expired";
}

void TlsTest::trustDecisions()
{
    QFETCH(bool, authorityVerified);
    QFETCH(bool, outsideValidity);
    QFETCH(QString, pin);
    QFETCH(int, trust);
    QFETCH(QString, reasonHas);
    TlsCertificate certificate;
    certificate.sha256 = pinA;
    QString reason;
    const TlsCertificateChecks checks{authorityVerified, QStringLiteral("self-signed certificate"), outsideValidity};
    QCOMPARE(int(decideTrust(checks, certificate, policy(TlsMode::Required, {}, pin), &reason)), trust);
    QVERIFY2(reason.contains(reasonHas), qPrintable(reason));
    // Any string contains the empty string, so the check above passes on trusted rows whatever the
    // reason says. This one makes sure that it is empty there.
    QCOMPARE(reason.isEmpty(), reasonHas.isEmpty());
}

// The server column picks a fixture, and withCA decides whether the client gets that fixture's CA
// file. After a refused certificate the client is back at Plain, while NotOffered says that the
// server turned STARTTLS down.
void TlsTest::connectionsAgainstRealUpsd_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withCA");
    QTest::addColumn<bool>("offeredBefore");
    QTest::addColumn<int>("encryption");
    QTest::addColumn<QString>("refusal"); // empty: connects and polls

    using E = NUTClient::Encryption;
    const int required = int(TlsMode::Required);
    const int whenOffered = int(TlsMode::WhenOffered);
    QTest::newRow("required, CA file") << "good" << required << true << false << int(E::Encrypted) << "";
    QTest::newRow("when offered, TLS server") << "good" << whenOffered << true << false << int(E::Encrypted) << "";
    QTest::newRow("unknown CA") << "good" << required << false << false << int(E::Plain)
                                << "is not trusted (self-signed certificate in certificate chain)";
    // The CA is known here, so the chain is fine and the name check alone fails. The client
    // connects by IP address, hence the wording.
    QTest::newRow("wrong host name") << "wrong-host" << required << true << false << int(E::Plain)
                                     << "is not trusted (IP address mismatch)";
    QTest::newRow("expired") << "expired" << required << true << false << int(E::Plain) << "is expired";
    // The expected text stops at the colon because the port follows it.
    QTest::newRow("required, no TLS") << "plain" << required << false << false << int(E::Plain)
                                      << "TLS is required, but 127.0.0.1:";
    // Without TLS on the server, WhenOffered carries on in clear text. The next row differs in
    // offeredBefore alone, and that turns the same answer into a refusal.
    QTest::newRow("when offered, no TLS") << "plain" << whenOffered << false << false << int(E::NotOffered) << "";
    QTest::newRow("downgrade") << "plain" << whenOffered << false << true << int(E::NotOffered)
                               << "offered TLS before and does not any more (FEATURE-NOT-CONFIGURED)";
}

void TlsTest::connectionsAgainstRealUpsd()
{
    QFETCH(QString, server);
    QFETCH(int, mode);
    QFETCH(bool, withCA);
    QFETCH(bool, offeredBefore);
    QFETCH(int, encryption);
    QFETCH(QString, refusal);
    const UpsdFixture& upsd = server == "good"         ? *good_
                              : server == "wrong-host" ? *wrongHost_
                              : server == "expired"    ? *expired_
                                                       : *plain_;
    const Attempt attempt =
        connectWith(upsd, policy(TlsMode(mode), withCA ? upsd.caFile() : QString(), {}, offeredBefore));
    if (refusal.isEmpty()) {
        QVERIFY2(!attempt.error, qPrintable(attempt.error.value_or("")));
        // A status text shows that a poll brought real data, beyond the connection merely being
        // open.
        QVERIFY(attempt.status && attempt.status->upsStatus());
    } else {
        QVERIFY(attempt.error);
        QVERIFY2(attempt.error->contains(refusal), qPrintable(*attempt.error));
        // Error texts can end up in front of a user or in a log, so the password must not appear
        // in them.
        QVERIFY(!attempt.error->contains(upsd.password()));
    }
    QCOMPARE(int(attempt.encryption), encryption);
    // Outcome and certificate may be empty without a handshake, so they are dereferenced only for
    // encrypted connections.
    if (encryption == int(NUTClient::Encryption::Encrypted)) {
        QCOMPARE(attempt.outcome->protocol, QString("TLSv1.3"));
        QCOMPARE(attempt.outcome->certificate->issuer, QString("CN=Orvik Demo CA"));
    }
}

// Three connections in a row: the fingerprint reported by the refused first one becomes the pin
// for the second, and then for a server that has a different certificate.
void TlsTest::trustOnFirstUseThenAChangedCertificate()
{
    // First contact: refused, with the certificate to check.
    const Attempt first = connectWith(*good_, policy(TlsMode::Required));
    // A refusal has to hand over the certificate, or there would be nothing to compare and pin.
    // This check also guards the dereferences below.
    QVERIFY(first.error && first.outcome && first.outcome->certificate);
    const QString fingerprint = first.outcome->certificate->sha256;
    QCOMPARE(fingerprint.size(), 64);
    QVERIFY(first.error->contains(fingerprintForDisplay(fingerprint)));

    // Trusted as it is: monitored over TLS from then on.
    const Attempt pinned = connectWith(*good_, policy(TlsMode::Required, {}, fingerprint));
    QVERIFY2(!pinned.error, qPrintable(pinned.error.value_or("")));
    QCOMPARE(pinned.outcome->trust, TlsOutcome::Trust::ByPin);
    QCOMPARE(pinned.encryption, NUTClient::Encryption::Encrypted);

    // Another certificate with the same pin: refused, both fingerprints said.
    const Attempt changed = connectWith(*wrongHost_, policy(TlsMode::Required, {}, fingerprint));
    QVERIFY(changed.error);
    QCOMPARE(changed.outcome->trust, TlsOutcome::Trust::Changed);
    QVERIFY(changed.error->contains(fingerprintForDisplay(fingerprint)));
    QVERIFY(changed.error->contains(fingerprintForDisplay(changed.outcome->certificate->sha256)));
}

// The client holds credentials, and the server would answer OK to them. That the server received
// STARTTLS and nothing else shows that the client stopped before USERNAME or PASSWORD.
void TlsTest::requiredSendsNothingInClear()
{
    ScriptedNutServer server;
    server.respond([](QTcpSocket* peer, const QByteArray& line) {
        peer->write(line == "STARTTLS" ? "ERR FEATURE-NOT-CONFIGURED\n" : "OK\n");
    });
    NUTClient client("127.0.0.1", server.port(), "ups", QString("user"), QString("secret"));
    client.setTlsPolicy(policy(TlsMode::Required));
    const auto connected = awaitTask(client.connect());
    QVERIFY(!connected.value);
    QCOMPARE(server.received(), QList<QByteArray>{"STARTTLS"});
}

// The value of afterOk selects the script: empty closes the connection after the OK, "later" sends
// a late answer that is not TLS, and anything else is sent straight after the OK.
void TlsTest::brokenHandshakeIsAConnectionFailure_data()
{
    QTest::addColumn<QByteArray>("afterOk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("closed") << QByteArray() << "closed the connection";
    QTest::newRow("garbage with the OK") << QByteArray("this is not TLS at all\n")
                                         << "The server sent unencrypted data after agreeing to TLS";
    QTest::newRow("garbage for a handshake") << QByteArray("later") << "TLS failed during the handshake";
}

void TlsTest::brokenHandshakeIsAConnectionFailure()
{
    QFETCH(QByteArray, afterOk);
    QFETCH(QString, reason);
    ScriptedNutServer server;
    server.respond([afterOk](QTcpSocket* peer, const QByteArray& line) {
        if (line != "STARTTLS") {
            return; // handshake bytes are no lines of ours
        }
        peer->write("OK STARTTLS\n");
        if (afterOk.isEmpty()) {
            // disconnectFromHost() lets pending data go out first, so the client still receives
            // the OK before the connection closes.
            peer->disconnectFromHost();
        } else if (afterOk == "later") {
            // Once the client hello is in: an answer that is no TLS record.
            QTimer::singleShot(200, peer, [peer] { peer->write("ERR this is not TLS\n"); });
        } else {
            // Written in the same callback as the OK, so the bytes can reach the client together
            // with it, ahead of any handshake.
            peer->write(afterOk);
        }
    });
    NUTClient client("127.0.0.1", server.port(), "ups", QString("user"), QString("secret"));
    // WhenOffered may go on in clear text when TLS is turned down, but not once the server has
    // agreed to it. The failures below show that there is no such fallback.
    client.setTlsPolicy(policy(TlsMode::WhenOffered));
    const auto connected = awaitTask(client.connect());
    QVERIFY(connected.finished && !connected.value);
    QVERIFY2(errorText(connected.error).contains(reason), qPrintable(errorText(connected.error)));
    QVERIFY(!errorText(connected.error).contains("secret"));
    // Only the first entry is fixed, because handshake bytes may be recorded as further lines.
    QCOMPARE(server.received().first(), QByteArray("STARTTLS"));
    QVERIFY(!server.received().contains("USERNAME user"));
}
