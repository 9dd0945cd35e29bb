/*
 * Drives ChannelDelivery against loopback HTTP servers that answer, fail or stay silent, and
 * checks what arrives, what stays queued and what is logged. Alerts enter by three routes: the
 * monitor's own delivery once setChannels() has linked it, a direct alert() call, or the shutdown
 * manager after attach(). A queue given a HistoryStore is also kept there, so a later
 * ChannelDelivery on the same store can take it up with resume(). Retries follow the manual clock,
 * while the HTTP exchange needs real time in the event loop, so the tests advance one and wait in
 * the other.
 */
#include "ChannelDeliveryTest.h"

#include "AsyncTest.h"
#include "DBusMock.h"
#include "LoopbackHttpServer.h"
#include "monitor/ChannelDelivery.h"
#include "MonitorFixture.h"
#include "services/HistoryStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The log check in the first test searches for two parts of this value that hold neither the slash
// nor the plus, so it would find them even in a percent-encoded copy.
const QString token = QStringLiteral("tk_Secret/42+");

// An ntfy channel to `receiver`, stored as the settings window stores it: its token in the keyring.
AlertChannel addChannel(MonitorFixture& fixture, LoopbackHttpServer& receiver, const QString& name)
{
    AlertChannel channel = AlertChannel::make(AlertChannel::Kind::ntfy, name);
    channel.url = receiver.origin();
    channel.topic = "ups";
    AppSettings* settings = fixture.store->mainContext().currentSettings();
    // Channels already in the settings are kept and the new one is appended, so a test can call
    // this once for each receiver. The token is left out of the settings JSON and saved under the
    // channel's own secret account.
    QList<AlertChannel> channels =
        settings->alertChannels() ? channelsFromJson(*settings->alertChannels()) : QList<AlertChannel>{};
    channels << channel;
    settings->setAlertChannels(channelsToJson(channels));
    fixture.store->mainContext().save();
    fixture.keychain.saveCredentials(std::nullopt, QString::fromUtf8(AlertChannelSecret{token, {}, {}}.toJson()),
                                     channel.secretAccount());
    return channel;
}

// One entry for each request, in order of arrival. A body that is not JSON or has no "message"
// gives an empty string, so positions and counts still match the requests.
QStringList messages(const LoopbackHttpServer& receiver)
{
    QStringList texts;
    for (const LoopbackHttpServer::Request& request : receiver.requests()) {
        texts << QJsonDocument::fromJson(request.body).object().value("message").toString();
    }
    return texts;
}

// `at` is the time of the event, not of sending; a late delivery quotes it in the line it adds to
// the text.
AlertMessage alertAt(const QString& text, const QDateTime& at, AlertEvent kind = AlertEvent::powerFailure)
{
    AlertMessage message;
    message.event = kind;
    message.at = at;
    message.title = "Event";
    message.text = text;
    return message;
}

// Stamped with the real time, not with the fixture's manual clock.
UPSStatus status(const VariableTable& variables)
{
    return UPSStatus::fromVariables(variables, "rack", QDateTime::currentDateTimeUtc());
}

} // namespace

void ChannelDeliveryTest::heldAlertsArriveInOrderWithTheirTimes()
{
    MonitorFixture fixture(0, 0ms);
    LoopbackHttpServer receiver;
    receiver.answer(503, "no route to the internet", "text/plain"); // the router is on battery too
    addChannel(fixture, receiver, "Phone");
    HistoryStore history(fixture.dataHome.filePath("History.sqlite"));
    AlertSender sender(fixture.http);
    ChannelDelivery delivery(fixture.store->mainContext(), fixture.keychain, sender, fixture.manualClock, &history);

    // Through the monitor's own delivery: the desktop's words, the readings, the outage's length.
    NUTServer* server = fixture.addServer("Rack", 3493, "rack");
    fixture.responders->delivery.setChannels(&delivery);
    const QDateTime start = fixture.manualClock.now();
    fixture.responders->delivery.deliver(server->id(), {MonitorEvent::powerFailure},
                                         status({{"ups.status", "OB"}, {"battery.charge", "80"}}));
    QVERIFY(QTest::qWaitFor([&] { return receiver.requests().size() == 1; }, 5000));
    // Two minutes without a network: retried with growing pauses, the failure said once.
    for (int second = 0; second < 120; second += 5) {
        // The loop covers 120 s of manual time in 24 steps, with 5 ms of real time in each for the
        // HTTP exchange. At `second` 30 seven steps have been made, so the power returns 35 s
        // after it failed; the message gives that as 1 min.
        fixture.manualClock.advance(5s);
        QTest::qWait(5);
        if (second == 30) {
            fixture.responders->delivery.deliver(server->id(), {MonitorEvent::powerRestored},
                                                 status({{"ups.status", "OL"}}));
        }
    }
    const int tries = int(receiver.requests().size());
    // A retry at each 5 s step would come to about 24 requests; growing pauses keep it between 4
    // and 8.
    QVERIFY2(tries >= 4 && tries <= 8, qPrintable(QString::number(tries)));
    // Both alerts are held in memory and in the history store alike, the second without having
    // been tried.
    QCOMPARE(delivery.waiting(), 2);
    QCOMPARE(history.queuedAlerts().size(), 2);
    receiver.answer(200, R"({"id":"ok"})");
    // Time goes on until the next try, whenever the last failed one ended.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The condition itself moves the clock, one second at each look, because the length of
            // the current pause is not known here.
            fixture.manualClock.advance(1s);
            return delivery.waiting() == 0;
        },
        10000));

    // The first alert was tried until it went; the second waited behind it.
    const QStringList sent = messages(receiver);
    // The receiver has recorded the failed tries too. With one success for each alert, the last
    // two requests are the deliveries, and whatever came before must be tries of the first alert.
    const QStringList arrived = sent.mid(sent.size() - 2);
    for (const QString& earlier : sent.mid(0, sent.size() - 2)) {
        QVERIFY(earlier.startsWith("Rack is now running on battery power"));
    }
    const QString at = start.toLocalTime().toString("HH:mm");
    QCOMPARE(arrived.size(), 2);
    // The charge comes from the status passed in and the time from the start of the outage. The
    // age is left open as a number because it depends on when the last try fell due.
    QVERIFY2(QRegularExpression(QString("^Rack is now running on battery power \\(80% remaining\\)\n\\(at %1, \\d+ min "
                                        "ago\\)$")
                                    .arg(at))
                 .match(arrived.at(0))
                 .hasMatch(),
             qPrintable(arrived.at(0)));
    QVERIFY2(arrived.at(1).startsWith("Rack is back on utility power after 1 min on battery\n(at "),
             qPrintable(arrived.at(1)));
    QVERIFY(history.queuedAlerts().isEmpty());
    // One warning for the whole run of failures, however many tries it took.
    QCOMPARE(fixture.log.filter("could not deliver").size(), 1);
    QVERIFY(
        fixture.log.filter(QRegularExpression("✓ Channel 'Phone' \\(ntfy\\) delivered .* tries: HTTP 200")).size() ==
        1);
    // The token goes out with each request, so the log is searched for it after failures and
    // successes alike.
    for (const QString& line : std::as_const(fixture.log)) {
        QVERIFY2(!line.contains("Secret") && !line.contains("tk_"), qPrintable(line));
    }
}

void ChannelDeliveryTest::theQueueOutlivesARestartWithinItsBound()
{
    MonitorFixture fixture(0, 0ms);
    LoopbackHttpServer receiver;
    receiver.answer(500);
    const AlertChannel channel = addChannel(fixture, receiver, "Phone");
    HistoryStore history(fixture.dataHome.filePath("History.sqlite"));
    AlertSender sender(fixture.http);
    const QDateTime start = fixture.manualClock.now();
    {
        ChannelDelivery delivery(fixture.store->mainContext(), fixture.keychain, sender, fixture.manualClock, &history);
        // The loop includes its bound: 501 alerts, numbered 0 to 500, for a queue that keeps 500.
        // No event loop runs in between, so no answer can shorten the queue while it fills.
        for (int i = 0; i <= ChannelDelivery::keptPerChannel; ++i) {
            delivery.alert(alertAt(QString("alert %1").arg(i), start.addSecs(i)));
        }
        QCOMPARE(delivery.waiting(), ChannelDelivery::keptPerChannel);
        QCOMPARE(fixture.log.filter("holds 500 undelivered alerts").size(), 1);
        // Waits until the first alert has really reached the receiver before the block ends and
        // destroys the delivery, which stands for the program being closed.
        QVERIFY(QTest::qWaitFor([&] { return !receiver.requests().isEmpty(); }, 5000));
    }
    QCOMPARE(history.queuedAlerts().size(), ChannelDelivery::keptPerChannel);
    // Requests up to here are failed tries from the first run; the later counts start behind them.
    const int before = int(receiver.requests().size());

    // The next start, ten minutes later, delivers what was held, oldest first, once; the start
    // after it, nothing.
    receiver.answer(200);
    // The alerts are stamped up to 500 s after the start. Ten minutes is 600 s, so even the last
    // one lies 100 s in the past when it is sent.
    fixture.manualClock.advance(10min);
    {
        ChannelDelivery delivery(fixture.store->mainContext(), fixture.keychain, sender, fixture.manualClock, &history);
        delivery.resume();
        // Waited for in an event loop that never sleeps: the receiver runs on this thread too.
        QVERIFY(awaitTask(delivery.drain(30s), 40000).finished);
        QCOMPARE(delivery.waiting(), 0);
    }
    const QStringList arrived = messages(receiver).mid(before);
    QCOMPARE(arrived.size(), ChannelDelivery::keptPerChannel);
    // The first one was being sent when the bound was reached: the oldest waiting (alert 1) went.
    QVERIFY2(arrived.at(0).startsWith("alert 0\n(at "), qPrintable(arrived.at(0)));
    QVERIFY2(arrived.at(1).startsWith("alert 2\n(at "), qPrintable(arrived.at(1)));
    // The newest alert survived: the bound drops from the old end of the queue, so alert 1 is the
    // one missing.
    QVERIFY(arrived.last().startsWith("alert 500\n"));
    {
        ChannelDelivery delivery(fixture.store->mainContext(), fixture.keychain, sender, fixture.manualClock, &history);
        delivery.resume();
        // Delivered alerts have also left the store, so a third start finds nothing to resume.
        QCOMPARE(delivery.waiting(), 0);
    }
    QTest::qWait(100);
    // An exact total also rules out a repeated delivery; the pause before it gives a stray request
    // time to arrive.
    QCOMPARE(receiver.requests().size(), before + ChannelDelivery::keptPerChannel);
    Q_UNUSED(channel)
}

void ChannelDeliveryTest::aDeadChannelHoldsUpNothing()
{
    MonitorFixture fixture(0, 0ms);
    LoopbackHttpServer hanging;
    // A silent receiver takes the request and records it but sends no answer, so the alert stays
    // undecided instead of failing.
    hanging.setSilent(true);
    LoopbackHttpServer working;
    working.answer(200);
    addChannel(fixture, hanging, "Hanging");
    addChannel(fixture, working, "Working");
    HistoryStore history(fixture.dataHome.filePath("History.sqlite"));
    AlertSender sender(fixture.http);
    ChannelDelivery delivery(fixture.store->mainContext(), fixture.keychain, sender, fixture.manualClock, &history);
    NUTServer* server = fixture.addServer("Rack", 3493, "rack");
    fixture.responders->delivery.setChannels(&delivery);
    fixture.responders->delivery.deliver(server->id(), {MonitorEvent::powerFailure}, status({{"ups.status", "OB"}}));
    // Both requests are out at the same time, although the hanging channel was added first: the
    // channels do not wait for each other.
    QVERIFY(QTest::qWaitFor([&] { return working.requests().size() == 1 && hanging.requests().size() == 1; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return fixture.countTitle("⚠️ Power Failure") == 1; }, 5000));
    // The working channel's answer came; the hanging one's alert is still on its way.
    QVERIFY(QTest::qWaitFor([&] { return delivery.waiting() == 1; }, 5000));
    // A drain gives up after its limit, with the hanging channel's alert still kept.
    QVERIFY(awaitTask(delivery.drain(300ms), 5000).finished);
    QCOMPARE(delivery.waiting(), 1);
    // The undecided alert also stays in the store, so giving up on the drain does not lose it.
    QCOMPARE(history.queuedAlerts().size(), 1);
}

void ChannelDeliveryTest::aShutdownIsToldFirstAndWaitsOnlyAFewSeconds_data()
{
    QTest::addColumn<bool>("channelHangs");
    QTest::newRow("channel answers") << false;
    QTest::newRow("channel hangs") << true;
}

void ChannelDeliveryTest::aShutdownIsToldFirstAndWaitsOnlyAFewSeconds()
{
    QFETCH(bool, channelHangs);
    MonitorFixture fixture(0, 0ms);
    LoopbackHttpServer receiver;
    receiver.answer(200);
    receiver.setSilent(channelHangs);
    addChannel(fixture, receiver, "Phone");
    AlertSender sender(fixture.http);
    // No history store this time: the queue lives in memory alone.
    ChannelDelivery delivery(fixture.store->mainContext(), fixture.keychain, sender, fixture.manualClock, nullptr);
    delivery.attach(fixture.shutdownManager);
    // The mock's list of calls is shared and may already hold entries, for instance from the
    // previous row, so the test compares against this starting count.
    const qsizetype powerOffs = DBusMock::logind().calls("PowerOff").size();
    // Stays at -1 if the channel never reports progress, which is what the hanging row expects.
    // Otherwise it holds the number of PowerOff calls seen when the alert was settled.
    qsizetype powerOffsWhenTold = -1;
    QObject::connect(&delivery, &ChannelDelivery::progressed, &delivery,
                     [&] { powerOffsWhenTold = DBusMock::logind().calls("PowerOff").size(); });

    const Outcome<bool> taken = awaitTask(fixture.shutdownManager.forceShutdown("Critical battery on Rack"), 15000);
    // The shutdown must finish within 15 s and report success; a finished task without a value
    // counts as a failure.
    QVERIFY(taken.finished && taken.value.value_or(false));
    QCOMPARE(DBusMock::logind().calls("PowerOff").size(), powerOffs + 1);
    QCOMPARE(receiver.requests().size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(receiver.requests().first().body).object();
    QCOMPARE(sent.value("title").toString(), QString("🛑 Shutdown in progress"));
    QCOMPARE(sent.value("message").toString(), QString("Critical battery on Rack"));
    // 5 is the highest priority ntfy knows.
    QCOMPARE(sent.value("priority").toInt(), 5);
    // Delivered before the power-off was asked for; a hanging channel is left behind.
    QCOMPARE(powerOffsWhenTold, channelHangs ? -1 : powerOffs);
    // In the hanging row the alert is still waiting after the power-off call, which shows that the
    // shutdown went ahead without an answer.
    QCOMPARE(delivery.waiting(), channelHangs ? 1 : 0);
}
