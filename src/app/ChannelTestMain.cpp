/*
 * Sends a test alert through each enabled channel and turns the outcome into the exit code.
 * testChannels keeps the services on its stack and runs the event loop; the coroutine borrows them
 * by reference, sends one alert after another, and ends the loop with its result.
 */
#include "app/Runs.h"
#include "core/Clock.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "platform/LibsecretStore.h"
#include "services/AlertSender.h"
#include "services/NetworkHttpClient.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

namespace {

QCoro::Task<void> testEveryChannel(ModelContext& context, KeychainManager& keychain, AlertSender& sender)
{
    QTextStream out(stdout);
    // Copies, held by the coroutine itself, so the list stays put while a send is awaited.
    QList<AlertChannel> enabled;
    for (const AlertChannel& channel : channelsOf(context.settingsRecord())) {
        if (channel.enabled) {
            enabled << channel;
        }
    }
    if (enabled.isEmpty()) {
        out << "No alert channel is enabled: add one in Settings, under Alert Channels." << Qt::endl;
        QCoreApplication::exit(1);
        co_return;
    }
    int failed = 0;
    for (const AlertChannel& channel : std::as_const(enabled)) {
        const AlertChannelSecret secret = storedSecret(keychain, channel);
        const QDateTime now = Clock::system().now();
        const AlertAnswer answer = co_await sender.send(channel, secret, testAlert(now), now);
        // A failed channel is only counted, and the next one is still tried: with 3 enabled and 1
        // failing, the last line reads "1 of 3 channels failed." and the exit code is 1.
        failed += answer.delivered ? 0 : 1;
        out << (answer.delivered ? "✓ " : "✗ ") << channel.name << " (" << AlertChannel::kindLabel(channel.kind)
            << "): " << answer.said << Qt::endl;
    }
    if (failed) {
        out << failed << " of " << enabled.size() << " channels failed." << Qt::endl;
    }
    QCoreApplication::exit(failed ? 1 : 0);
}

} // namespace

// `orvik --test-channels`: a test alert through every enabled channel, for a machine without a
// desktop; exits 1 when one fails (or none is enabled). Log lines go to standard error.
int testChannels(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    logToStandardError();
    ModelContext& context = ModelContainerManager::shared().mainContext();
    LibsecretStore secrets;
    KeychainManager keychain(secrets);
    NetworkHttpClient http;
    AlertSender sender(http);
    // Started from inside the loop, because QCoreApplication::exit does nothing before exec: with
    // no channel enabled the coroutine ends without waiting, and its exit(1) would be lost.
    QTimer::singleShot(0, &app,
                       [&] { detach(testEveryChannel(context, keychain, sender), QStringLiteral("Channel test")); });
    const int exitCode = QCoreApplication::exec();
    // Runs while keychain, http and sender are still in scope.
    finishPendingWork();
    setLogSink({});
    return exitCode;
}
