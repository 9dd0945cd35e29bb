/*
 * Uses ownership of a session bus name to decide whether this process is the first instance. The
 * winner keeps an exported object on the bus; a loser withdraws its own, calls ShowStatus on the
 * winner's and reports how that went.
 */
#include "platform/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::Claim SingleInstance::claim()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // interface() is null without a connection, and the claim below goes through it.
    if (!bus.isConnected() || !bus.interface()) {
        claimMessage_ = QStringLiteral("No session bus (") + bus.lastError().message() +
                        QStringLiteral("): another Orvik of this user would not be noticed");
        return Claim::NoSessionBus;
    }
    // The object is there before the name, so a second instance is answered as soon as it sees us.
    bus.registerObject(objectPath(), this, QDBusConnection::ExportScriptableSlots);
    // Not queueing makes a taken name fail at once instead of waiting for it, and refusing
    // replacement keeps a later instance from taking it over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        serviceName(), QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        claimMessage_.clear();
        return Claim::First;
    }
    bus.unregisterObject(objectPath());
    if (!reply.isValid()) {
        claimMessage_ = QStringLiteral("Could not claim the session bus name: ") + reply.error().message();
        return Claim::NoSessionBus;
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(serviceName(), objectPath(), serviceName(), QStringLiteral("ShowStatus"));
    // Blocks for at most 5 s. An error or timeout only changes the message: the name is taken, so
    // the claim is still AlreadyRunning.
    const QDBusMessage answer = bus.call(call, QDBus::Block, 5000);
    claimMessage_ = answer.type() == QDBusMessage::ErrorMessage
                        ? QStringLiteral("The running Orvik did not answer: ") + answer.errorMessage()
                        : QString();
    return Claim::AlreadyRunning;
}

// Runs in the first instance when a later one calls it. Its name must match the string used in
// claim(), and it must stay scriptable, as only scriptable slots are exported.
void SingleInstance::ShowStatus()
{
    Q_EMIT showStatusRequested();
}
