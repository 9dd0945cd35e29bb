/*
 * Passes on logind's sleep and wake signal, and can hold back the next sleep by keeping an
 * inhibitor lock open. The lock is a file descriptor: delayNextSleep takes it, readyToSleep closes
 * it, and a change of logind's owner discards it. A flag remembers that a delay is wanted, so it
 * can be asked for again when logind returns. Each sleep to be held back needs a new
 * delayNextSleep after readyToSleep.
 */
#include "platform/LogindSleepNotifier.h"

#include "core/Detach.h"
#include "core/Log.h"

#include <QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusReply>

namespace {
const QString service = QStringLiteral("org.freedesktop.login1");
const QString path = QStringLiteral("/org/freedesktop/login1");
const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

// The watcher is built from bus_, which works because the header declares bus_ before watcher_;
// keep that order.
LogindSleepNotifier::LogindSleepNotifier(QDBusConnection bus, QObject* parent)
    : SleepNotifier(parent), bus_(std::move(bus)), watcher_(service, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) { onLogindOwnerChanged(newOwner); });
    if (!bus_.connect(service, path, manager, QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)))) {
        logLine(QStringLiteral("⚠️ Not told of sleep and wake by logind: ") + bus_.lastError().message());
    }
}

QCoro::Task<bool> LogindSleepNotifier::delayNextSleep()
{
    // Set before the request, so a failed attempt is still repeated when logind gets a new owner.
    wantsDelay_ = true;
    if (lock_.isValid()) {
        co_return true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, manager, QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Orvik")
         << QStringLiteral("Logging out from the NUT servers before sleep") << QStringLiteral("delay");
    const QDBusReply<QDBusUnixFileDescriptor> reply = co_await bus_.asyncCall(call, 5000);
    if (!reply.isValid()) {
        logLine(QStringLiteral("⚠️ Could not ask logind to wait for Orvik before sleep: ") +
                reply.error().message());
        co_return false;
    }
    // The lock lasts as long as this copy of the descriptor stays open; the reply's own copy goes
    // away with the coroutine.
    lock_ = reply.value();
    co_return lock_.isValid();
}

void LogindSleepNotifier::onLogindOwnerChanged(const QString& newOwner)
{
    // The lock was held by the logind that went: it no longer holds any sleep back.
    lock_ = QDBusUnixFileDescriptor();
    // An empty owner means logind has gone, so there is nobody to ask yet.
    if (!newOwner.isEmpty() && wantsDelay_) {
        logLine(QStringLiteral("logind is back: asking it again to wait for Orvik before sleep"));
        detach(delayNextSleep(), QStringLiteral("Taking the sleep delay again"));
    }
}

void LogindSleepNotifier::readyToSleep()
{
    // Cleared so that a restart of logind after this point does not take the lock again.
    wantsDelay_ = false;
    // Closing the last copy of the descriptor releases the lock.
    lock_ = QDBusUnixFileDescriptor();
}

void LogindSleepNotifier::onPrepareForSleep(bool sleeping)
{
    if (sleeping) {
        Q_EMIT aboutToSleep();
    } else {
        Q_EMIT woke();
    }
}
