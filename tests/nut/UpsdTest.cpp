/*
 * Runs the client against a live upsd and checks listing, login, polling, and what is left when
 * the driver or upsd itself goes away. The tests share one fixture, created in initTestCase and
 * deleted in cleanupTestCase, so each one has to leave it as it found it. The two tests that stop
 * a process therefore hold a scope guard that restarts it if a check returns early.
 */
#include "UpsdTest.h"

#include "AsyncTest.h"
#include "core/Log.h"
#include "nut/NUTClient.h"
#include "UpsdFixture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

void UpsdTest::initTestCase()
{
    setLogSink([](const QString&) {});
    upsd_ = new UpsdFixture;
    QVERIFY2(upsd_->isRunning(), qPrintable(upsd_->error()));
}

void UpsdTest::cleanupTestCase()
{
    delete upsd_;
    setLogSink({});
}

void UpsdTest::listsUpsWithQuotedDescription()
{
    NUTClient client(upsd_->host(), upsd_->port(), "");
    QVERIFY(awaitTask(client.connectWithTimeout()).value);
    const auto table = awaitTask(client.listUPS());
    QVERIFY2(table.value, qPrintable(errorText(table.error)));
    // The description arrives quoted and escaped on the wire. The table must hold the plain text,
    // with the inner quotes kept and the escapes gone.
    QCOMPARE(*table.value, (UPSTable{{"demo", "Demo \"Quoted\" UPS"}}));
    QVERIFY(client.lastListUPSResponse()->startsWith("BEGIN LIST UPS"));
    // connectWithTimeout() opened the connection without the polling that connect() starts in the
    // tests below.
    QVERIFY(!client.isPolling());
    client.disconnect();
}

void UpsdTest::escapedCredentialsReachUpsdIntact()
{
    // upsd answers OK to any USERNAME and PASSWORD; LOGIN is what checks them. The fixture's user
    // name and password hold a space, a quote and a '#', so only correctly escaped ones log in.
    QVERIFY(upsd_->username().contains(' ') && upsd_->username().contains('"'));
    QVERIFY(upsd_->password().contains(' ') && upsd_->password().contains('"'));

    NUTClient right(upsd_->host(), upsd_->port(), "");
    QVERIFY(awaitTask(right.connectWithTimeout()).value);
    QVERIFY(awaitTask(right.authenticate(upsd_->username(), upsd_->password())).value);
    // sendCommand returns the raw reply, including its newline.
    QCOMPARE(awaitTask(right.sendCommand("LOGIN demo")).value, std::optional<QString>("OK\n"));
    right.disconnect();

    NUTClient wrong(upsd_->host(), upsd_->port(), "");
    QVERIFY(awaitTask(wrong.connectWithTimeout()).value);
    QVERIFY(awaitTask(wrong.authenticate(upsd_->username(), upsd_->password() + "x")).value);
    // A refusal by upsd is still a reply, so it comes back as the value and not as an error of the
    // command.
    QCOMPARE(awaitTask(wrong.sendCommand("LOGIN demo")).value, std::optional<QString>("ERR ACCESS-DENIED\n"));
    wrong.disconnect();
}

void UpsdTest::connectsWithCredentialsAndPublishesStatus()
{
    NUTClient client(upsd_->host(), upsd_->port(), upsd_->upsName(), upsd_->username(), upsd_->password());
    QSignalSpy connectedSpy(&client, &NUTClient::isConnectedChanged);
    const auto outcome = awaitTask(client.connect());
    QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
    QVERIFY(client.isConnected());
    // One connect gives exactly one change signal, so listeners see no flicker between states.
    QCOMPARE(connectedSpy.count(), 1);
    QVERIFY(client.isPolling());
    const UPSStatus& status = *client.currentStatus();
    QCOMPARE(status.name(), upsd_->upsName());
    QCOMPARE(status.upsManufacturer(), std::optional<QString>("Acme \"Quoted\" Co"));
    QCOMPARE(status.batteryCharge(), std::optional<double>(100));
    // Runtime is in seconds, so 1800 is half an hour.
    QCOMPARE(status.batteryRuntime(), std::optional<qint64>(1800));
    QCOMPARE(status.upsStatus(), std::optional<QString>("OL CHRG"));

    client.disconnect();
    QVERIFY(!client.isConnected());
    // A deliberate disconnect drops the last status, whereas a lost connection keeps it, as
    // stoppedUpsdMarksClientLost checks.
    QVERIFY(!client.currentStatus());
    QVERIFY(!client.isPolling());
    QCOMPARE(errorText(awaitTask(client.updateStatus()).error), QString("Not connected to server"));
}

void UpsdTest::newStatusFollowsAtNextPoll()
{
    NUTClient client(upsd_->host(), upsd_->port(), upsd_->upsName());
    QVERIFY(awaitTask(client.connect()).value);
    const QDateTime first = client.currentStatus()->lastUpdated();
    QVERIFY(upsd_->set("ups.status", "OB DISCHRG"));
    // The test does not ask for an update, so the new value can come only from the client's own
    // polling. The 15 s are an upper limit; the wait ends as soon as the status matches.
    QTRY_VERIFY_WITH_TIMEOUT(client.currentStatus()->upsStatus() == QString("OB DISCHRG"), 15000);
    QVERIFY(client.currentStatus()->lastUpdated() > first);
    // Puts back the value that connectsWithCredentialsAndPublishesStatus expects, and waits until
    // upsd serves it.
    QVERIFY(upsd_->set("ups.status", "OL CHRG"));
    QTRY_VERIFY_WITH_TIMEOUT(client.currentStatus()->upsStatus() == QString("OL CHRG"), 15000);
    client.disconnect();
}

void UpsdTest::stoppedDriverFailsUpdateAndKeepsStatus()
{
    NUTClient::Timing timing;
    // Short enough for about three polls to fall into the one-second wait below.
    timing.pollInterval = std::chrono::milliseconds(300);
    NUTClient client(upsd_->host(), upsd_->port(), upsd_->upsName(), std::nullopt, std::nullopt, timing);
    QVERIFY(awaitTask(client.connect()).value);
    // After a driver (re)start upsd briefly serves only ups.status "WAIT"; start from real readings.
    QTRY_VERIFY_WITH_TIMEOUT(client.currentStatus() && client.currentStatus()->batteryCharge(), 15000);

    QVERIFY(upsd_->stopDriver());
    // A failing QVERIFY returns from the test at once; the guard then brings the driver back for
    // the next test.
    auto restartDriver = qScopeGuard([this] { upsd_->startDriver(); });
    QString error;
    // upsd may go on serving its last data for a while after the driver stops, so updates are
    // repeated until one fails. errorText gives "(no error)" for an update that succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            error = errorText(awaitTask(client.updateStatus()).error);
            return error != "(no error)";
        }(),
        20000);
    QVERIFY2(error == "Data is stale" || error == "Driver not connected", qPrintable(error));

    // Neither a direct update nor the client's own poll wipes the last status. (While a driver
    // goes away upsd may briefly serve only ups.status "WAIT"; that is a status like any other.)
    const UPSStatus kept = *client.currentStatus();
    QVERIFY2(kept.upsStatus(), kept.toJson().constData());
    QTest::qWait(1000); // a few of the client's own polls
    // A failed poll concerns the data, not the connection, so the client must stay connected.
    QVERIFY(client.isConnected());
    QVERIFY(client.currentStatus() == kept);

    // The restart is done by hand from here, so that its result can be checked.
    restartDriver.dismiss();
    QVERIFY(upsd_->startDriver());
    // The restarted driver needs time before upsd has data again. Waiting for a good update also
    // leaves the fixture ready for the next test.
    QTRY_VERIFY_WITH_TIMEOUT(awaitTask(client.updateStatus()).value.has_value(), 20000);
    client.disconnect();
}

void UpsdTest::stoppedUpsdMarksClientLost()
{
    NUTClient client(upsd_->host(), upsd_->port(), upsd_->upsName());
    QVERIFY(awaitTask(client.connect()).value);
    const UPSStatus before = *client.currentStatus();

    QVERIFY(upsd_->stopUpsd());
    auto restartUpsd = qScopeGuard([this] { upsd_->startUpsd(); });
    // The client must notice the loss through its own polling, since the test sends nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!client.isConnected(), 10000);
    QVERIFY(client.errorMessage());
    QVERIFY(!client.errorMessage()->isEmpty());
    QVERIFY(!client.isPolling());
    // The last known status outlives the lost connection, so there is still something to show.
    QVERIFY(client.currentStatus() == before);

    restartUpsd.dismiss();
    QVERIFY2(upsd_->startUpsd(), qPrintable(upsd_->error()));
}
