// From a power event to each alert channel's receiver, beside the desktop notification of the
// same event: ntfy, Gotify and a webhook on loopback HTTP servers, e-mail through Python's mail
// server with STARTTLS and a login. Every event goes the application's way: the monitor's event
// delivery, the channels' queue in a history file, the secrets from a keyring (in memory here).
// Each figure is taken from the moment the event is handed to the delivery (the monitor's
// decision) to the moment the receiver has the whole request, or the desktop service was asked.
//
//   orvik-alerts-bench [EVENTS]       (default 40)
#include "core/Log.h"
#include "LoopbackHttpServer.h"
#include "monitor/ChannelDelivery.h"
#include "monitor/EventDelivery.h"
#include "MonitorBenchSupport.h"
#include "services/HistoryStore.h"
#include "services/NetworkHttpClient.h"
#include "SmtpReceiver.h"
#include "TestCertificates.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QHash>

namespace {

// Stands in for the desktop keyring behind KeychainManager. Secrets are keyed by account alone and
// the service name is ignored, so two services using the same account would share one entry; this
// run needs only one.
class MemorySecrets : public SecretStore
{
public:
    // Adding under an account that already has a secret replaces it, as QHash::insert does.
    Result add(const QString&, const QString& account, const QByteArray& secret, const QString&) override
    {
        items_.insert(account, secret);
        return {};
    }
    // A missing account gives itemNotFound with no value, which keeps it apart from an account
    // whose stored secret is empty.
    Lookup find(const QString&, const QString& account) override
    {
        if (!items_.contains(account)) {
            return {{itemNotFound, {}}, std::nullopt};
        }
        return {{}, items_.value(account)};
    }
    // Removing an account that isn't there also reports success.
    Result remove(const QString&, const QString& account) override
    {
        items_.remove(account);
        return {};
    }

private:
    QHash<QString, QByteArray> items_;
};

// Takes its list by value, so sorting leaves the caller's order alone. With an even count it gives
// the upper of the two middle values: for 40 values, index 20, the 21st smallest. An empty list
// gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

int run(int events)
{
    const TestCertificates certificates;
    // The login given here has to match the one the e-mail channel uses below: the user in
    // smtpUser, the password in its secret.
    SmtpReceiver mail({certificates.certificateFile(), certificates.keyFile(), false, true, "orvik", "pw"});
    if (!certificates.isValid() || !mail.port()) {
        std::fprintf(stderr, "the mail server did not start (openssl, python3-aiosmtpd)\n");
        return 1;
    }
    LoopbackHttpServer ntfy, gotify, webhook;
    for (LoopbackHttpServer* receiver : {&ntfy, &gotify, &webhook}) {
        receiver->answer(200, R"({"id":"1"})");
    }
    // Holds both the model store and the history file. Declared before them, it is destroyed after
    // them, so the folder is removed only once both objects are gone.
    QTemporaryDir data;
    ModelContainerManager store(data.path());
    MemorySecrets secrets;
    KeychainManager keychain(secrets);
    QList<AlertChannel> channels;
    // Takes the channel by value, so its fields must be complete before the call; a later change
    // to the caller's variable would not reach the list. The secret goes to the keychain under the
    // channel's own account, apart from the settings.
    const auto add = [&](AlertChannel channel, const AlertChannelSecret& secret) {
        channels << channel;
        keychain.saveCredentials(std::nullopt, QString::fromUtf8(secret.toJson()), channel.secretAccount());
    };
    AlertChannel toNtfy = AlertChannel::make(AlertChannel::Kind::ntfy, "ntfy");
    toNtfy.url = ntfy.origin();
    toNtfy.topic = "ups";
    add(toNtfy, {});
    AlertChannel toGotify = AlertChannel::make(AlertChannel::Kind::gotify, "Gotify");
    toGotify.url = gotify.origin();
    add(toGotify, {"app-token", {}, {}});
    // The webhook's whole address is passed as its secret, so unlike the other two HTTP channels
    // it sets no url.
    add(AlertChannel::make(AlertChannel::Kind::webhook, "webhook"), {{}, {}, webhook.origin() + "/hook/x"});
    AlertChannel toMail = AlertChannel::make(AlertChannel::Kind::email, "e-mail");
    toMail.smtpHost = "127.0.0.1";
    toMail.smtpPort = mail.port();
    toMail.smtpUser = "orvik";
    toMail.mailFrom = "ups@example.org";
    toMail.mailTo = "ops@example.org";
    toMail.caFile = certificates.caFile();
    add(toMail, {{}, "pw", {}});
    ModelContext& context = store.mainContext();
    // The delivery is constructed with the context and not with this list, so the channels have to
    // be in the settings before the first event.
    context.currentSettings()->setAlertChannels(channelsToJson(channels));
    auto* server = new NUTServer("Rack", "127.0.0.1", 3493, "rack");
    context.insert(server);
    context.save();

    TimedNotifications desktop;
    NoHttp noPush;
    TolvexPushManager push(noPush, QStringLiteral("http://127.0.0.1:9"));
    NetworkHttpClient http;
    AlertSender sender(http);
    HistoryStore history(data.filePath("History.sqlite"));
    // Built from the objects above, which therefore outlive it; it in turn outlives the event
    // delivery that is given its pointer.
    ChannelDelivery delivery(context, keychain, sender, Clock::system(), &history);
    EventDelivery events_(context, desktop, push, Clock::system());
    events_.setChannels(&delivery);

    QList<double> toDesktop, toNtfyMs, toGotifyMs, toWebhookMs, toMailMs;
    for (int i = 0; i < events; ++i) {
        // Even turns are failures and odd ones restorations, so 40 events make 20 of each, with a
        // status that agrees with the event.
        const bool failure = i % 2 == 0;
        const UPSStatus status =
            UPSStatus::fromVariables({{"ups.status", failure ? "OB DISCHRG" : "OL"}, {"battery.charge", "90"}}, "rack",
                                     QDateTime::currentDateTimeUtc());
        // The desktop's figure is the first notification posted after this count. The receivers
        // are indexed by event number instead, which holds only while each gets exactly one
        // request per event.
        const qsizetype posted = desktop.postedMicroseconds.size();
        const qint64 start = TimedNotifications::microsecondsNow();
        events_.deliver(server->id(), {failure ? MonitorEvent::powerFailure : MonitorEvent::powerRestored}, status);
        // Waits for all four receivers and the desktop before the next event, so deliveries don't
        // overlap. One that stays away ends the run without figures.
        const bool arrived = waitUntil(
            [&] {
                return ntfy.requests().size() > i && gotify.requests().size() > i && webhook.requests().size() > i &&
                       mail.mails(0, 0).size() > i && desktop.postedMicroseconds.size() > posted;
            },
            15000);
        if (!arrived) {
            std::fprintf(stderr, "event %d did not reach every receiver within 15 s\n", i + 1);
            return 1;
        }
        toDesktop << double(desktop.postedMicroseconds.at(posted) - start) / 1000.0;
        toNtfyMs << double(ntfy.requests().at(i).receivedMicroseconds - start) / 1000.0;
        toGotifyMs << double(gotify.requests().at(i).receivedMicroseconds - start) / 1000.0;
        toWebhookMs << double(webhook.requests().at(i).receivedMicroseconds - start) / 1000.0;
        // The mail server's time is in seconds, the start in microseconds: 100.012 s against a
        // start of 100000000 gives 12000 microseconds, or 12 ms.
        toMailMs << (mail.mails().at(i).value("at").toDouble() * 1e6 - double(start)) / 1000.0;
        waitMs(50);
    }
    std::printf("from a power event to each receiver, %d events (power failure and restored in turn)\n", events);
    std::printf("  desktop (asked)        median %7.2f ms   worst %7.2f ms\n", median(toDesktop),
                *std::max_element(toDesktop.begin(), toDesktop.end()));
    // std::pair deduces each name as a const char*, whatever the literal's length, so the four
    // pairs share the one type a braced list needs.
    for (const auto& [name, values] :
         {std::pair{"ntfy (HTTP)", toNtfyMs}, std::pair{"Gotify (HTTP)", toGotifyMs},
          std::pair{"webhook (HTTP)", toWebhookMs}, std::pair{"e-mail (SMTP, STARTTLS, login)", toMailMs}}) {
        std::printf("  %-22s median %7.2f ms   worst %7.2f ms\n", name, median(values),
                    *std::max_element(values.begin(), values.end()));
    }
    std::printf("  (the desktop service is a stand-in that records when it is asked; each channel is sent right after, "
                "its alert kept in the history file "
                "until the receiver took it)\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    setLogSink([](const QString&) {}); // the delivery's own lines would drown the figures
    return run(app.arguments().value(1, QStringLiteral("40")).toInt());
}
