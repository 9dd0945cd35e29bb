#include "platform/DBusNotificationService.h"

#include "core/Log.h"
#include "core/SignalWait.h"

#include <QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPointer>

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
constexpr int callTimeoutMs = 10000;
} // namespace

DBusNotificationService::DBusNotificationService(QDBusConnection bus, QObject* parent)
    : NotificationService(parent), bus_(std::move(bus))
{
    bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onNotificationClosed(uint, uint)));
}

// Asked once for everybody: requests made while the question is out wait for its answer, and a
// granted permission is kept (a refusal is asked again next time: the server may come later).
QCoro::Task<NotificationPermission> DBusNotificationService::requestPermission()
{
    QPointer<DBusNotificationService> self(this);
    if (permissionGranted_) {
        co_return NotificationPermission{true, std::nullopt};
    }
    if (permissionPending_) {
        co_await waitForSignal(self, &DBusNotificationService::permissionAnswered,
                               std::chrono::milliseconds(callTimeoutMs));
        if (self && permissionGranted_) {
            co_return NotificationPermission{true, std::nullopt};
        }
        co_return NotificationPermission{false, lastPermissionError_};
    }
    permissionPending_ = true;
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetServerInformation"));
    const QDBusMessage reply = co_await bus_.asyncCall(call, callTimeoutMs);
    NotificationPermission permission{true, std::nullopt};
    if (reply.type() == QDBusMessage::ErrorMessage) {
        permission = NotificationPermission{false, reply.errorMessage()};
    }
    if (self) {
        permissionPending_ = false;
        permissionGranted_ = permission.granted;
        lastPermissionError_ = permission.error;
        Q_EMIT permissionAnswered();
    }
    co_return permission;
}

void DBusNotificationService::setCategories(const QList<NotificationCategory>& categories)
{
    categories_ = categories;
}

QString DBusNotificationService::escapedMarkup(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&')) {
            escaped += QStringLiteral("&amp;");
        } else if (c == QLatin1Char('<')) {
            escaped += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QCoro::Task<std::optional<QString>> DBusNotificationService::post(LocalNotification notification)
{
    QStringList actions;
    for (const NotificationCategory& category : std::as_const(categories_)) {
        if (category.identifier == notification.categoryIdentifier) {
            for (const NotificationAction& action : category.actions) {
                actions << action.identifier << action.title;
            }
        }
    }
    // Clicking the notification itself reports the "default" action.
    actions << defaultAction << QString();

    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(notification.criticalSound ? 2 : 1)));
    if (!notification.categoryIdentifier.isEmpty()) {
        hints.insert(QStringLiteral("category"), notification.categoryIdentifier);
    }
    QPointer<DBusNotificationService> self(this);
    // A server that reads markup in bodies reads a UPS's or server's text in them too: asked once,
    // and then the body's markup characters are sent escaped, so the text shows as it is.
    if (!bodyMarkup_) {
        // (A named message: g++ 12 destroys temporaries inside a co_await expression twice.)
        const QDBusMessage ask =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
        const QDBusMessage capabilities = co_await bus_.asyncCall(ask, callTimeoutMs);
        if (!self) {
            co_return std::nullopt;
        }
        bodyMarkup_ = capabilities.type() != QDBusMessage::ErrorMessage && !capabilities.arguments().isEmpty() &&
                      capabilities.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
    }
    // (An if, not a conditional expression: g++ 12 mishandles their temporaries in coroutines.)
    QString body = notification.body;
    if (*bodyMarkup_) {
        body = escapedMarkup(body);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The application's icon beside every notification, as installed with the package.
    call << QStringLiteral("Orvik") << uint(0) << QStringLiteral(ORVIK_APP_ID) << notification.title << body << actions
         << hints << int(-1);
    const QDBusMessage reply = co_await bus_.asyncCall(call, callTimeoutMs);
    if (!self) {
        co_return std::nullopt; // gone while the desktop answered: nothing left to remember it in
    }
    if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) {
        // Nobody shows notifications here: at least the log has them.
        logLine(QStringLiteral("Notification: %1 — %2").arg(notification.title, notification.body));
        co_return reply.errorMessage().isEmpty() ? QStringLiteral("The notification service did not answer")
                                                 : reply.errorMessage();
    }
    shown_.insert(reply.arguments().first().toUInt(), Shown{notification.identifier, notification.userInfo});
    co_return std::nullopt;
}

void DBusNotificationService::onActionInvoked(uint id, const QString& actionKey)
{
    const auto it = shown_.constFind(id);
    if (it == shown_.constEnd()) {
        return; // another application's notification
    }
    const Shown shown = it.value();
    Q_EMIT actionInvoked(shown.identifier, actionKey, shown.userInfo);
}

void DBusNotificationService::onNotificationClosed(uint id, uint)
{
    // Closed by the user, by expiry or by us: a click that only dismisses (reason 2) is no action.
    shown_.remove(id);
}

void DBusNotificationService::withdraw(const QString& identifier)
{
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->identifier != identifier) {
            ++it;
            continue;
        }
        QDBusMessage call =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
        call << it.key();
        bus_.asyncCall(call, callTimeoutMs); // the server answers NotificationClosed; nothing to wait for
        it = shown_.erase(it);
    }
}
