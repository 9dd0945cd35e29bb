/*
 * Asks logind's manager for a power-off or a suspend and turns the answer into a
 * PowerRequestResult. Both public methods only choose the D-Bus method name; one shared coroutine
 * sends the call, and failures become a negative code with a readable text.
 */
#include "platform/LogindPowerControl.h"

#include <QCoroDBusPendingCall>
#include <QDBusMessage>

int LogindPowerControl::codeForError(const QString& name)
{
    // The last test matches a family of names: one under org.freedesktop.login1. that contains
    // "Inhibit" gives -54, while any other logind error falls through to -1708.
    if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        (name.startsWith(QLatin1String("org.freedesktop.login1.")) && name.contains(QLatin1String("Inhibit")))) {
        return -54;
    }
    if (name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Disconnected")) {
        return -600;
    }
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
        name == QLatin1String("org.freedesktop.DBus.Error.Timeout")) {
        return -1712;
    }
    return -1708;
}

QCoro::Task<PowerRequestResult> LogindPowerControl::request(QString method)
{
    // Answered without a call, with the same -600 that a missing service gets.
    if (!bus_.isConnected()) {
        co_return PowerRequestResult{-600, QStringLiteral("no system bus: ") + bus_.lastError().message()};
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                                       QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"), method);
    call << false; // not interactive: nobody may be there to answer a password prompt
    // Awaited, so the event loop keeps running for up to 25 s. A timeout arrives as an error
    // message too and is mapped below.
    const QDBusMessage reply = co_await bus_.asyncCall(call, 25000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        co_return PowerRequestResult{codeForError(reply.errorName()),
                                     reply.errorName() + QStringLiteral(": ") + reply.errorMessage()};
    }
    co_return PowerRequestResult{};
}

QCoro::Task<PowerRequestResult> LogindPowerControl::powerOff()
{
    // Hands on request's task without being a coroutine itself; request takes the method by value,
    // so the string lives in its frame.
    return request(QStringLiteral("PowerOff"));
}

QCoro::Task<PowerRequestResult> LogindPowerControl::suspend()
{
    return request(QStringLiteral("Suspend"));
}
