/*
 * Drives a mock D-Bus object with blocking calls to its mock interface, sent over the bus, service
 * and path set at construction. Recorded calls come back as nested D-Bus containers, which are
 * unpacked into Qt values a test can compare. The methods that only send drop their reply, so a
 * failure there shows only in what the test observes afterwards.
 */
#include "DBusMock.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Only the signatures a{sv} and as are unpacked; an argument of another container type is returned
// still wrapped in its QDBusArgument.
QVariant plain(const QVariant& value)
{
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}")) {
            return qdbus_cast<QVariantMap>(argument);
        }
        if (argument.currentSignature() == QLatin1String("as")) {
            return qdbus_cast<QStringList>(argument);
        }
    }
    return value;
}
} // namespace

DBusMock DBusMock::notifications()
{
    return {QDBusConnection::sessionBus(), "org.freedesktop.Notifications", "/org/freedesktop/Notifications"};
}

DBusMock DBusMock::logind()
{
    return {QDBusConnection::systemBus(), "org.freedesktop.login1", "/org/freedesktop/login1"};
}

// An error reply, no reply within 10 s and a method with no recorded calls all give an empty list.
QList<QVariantList> DBusMock::calls(const QString& method) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, mockInterface, "GetMethodCalls");
    call << method;
    const QDBusMessage reply = bus_.call(call, QDBus::Block, 10000);
    QList<QVariantList> result;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return result;
    }
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        // Each entry is a structure of a time and an array of variants. The time must be extracted
        // although it is not used, because reading is what moves a QDBusArgument forward.
        quint64 time = 0;
        QVariantList arguments;
        array.beginStructure();
        array >> time;
        array.beginArray();
        while (!array.atEnd()) {
            QDBusVariant element;
            array >> element;
            arguments << plain(element.variant());
        }
        array.endArray();
        array.endStructure();
        result << arguments;
    }
    array.endArray();
    return result;
}

void DBusMock::clearCalls() const
{
    bus_.call(QDBusMessage::createMethodCall(service_, path_, mockInterface, "ClearCalls"), QDBus::Block, 10000);
}

void DBusMock::emitSignal(const QString& interface, const QString& name, const QString& signature,
                          const QVariantList& arguments) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, mockInterface, "EmitSignal");
    // The list travels as one array-of-variants argument, not spread over several.
    call << interface << name << signature << QVariant::fromValue(arguments);
    bus_.call(call, QDBus::Block, 10000);
}

void DBusMock::addMethod(const QString& interface, const QString& method, const QString& inSignature,
                         const QString& outSignature, const QString& code) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path_, mockInterface, "AddMethod");
    call << interface << method << inSignature << outSignature << code;
    bus_.call(call, QDBus::Block, 10000);
}
