#pragma once

#include <optional>
#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// What the application asks of the desktop's notification service. The monitor and the rules
// decide what to say; this only delivers. Every request completes exactly once.
struct LocalNotification
{
    QString identifier;
    QString title;
    QString body;
    bool criticalSound = false;
    QString categoryIdentifier; // empty: none
    QMap<QString, QString> userInfo;
};

struct NotificationAction
{
    QString identifier;
    QString title;
    bool destructive = false;
};

struct NotificationCategory
{
    QString identifier;
    QList<NotificationAction> actions;
};

struct NotificationPermission
{
    bool granted = false;
    std::optional<QString> error;
};

class NotificationService : public QObject
{
    Q_OBJECT
public:
    // The action identifier reported when the notification itself is clicked.
    static inline const QString defaultAction = QStringLiteral("default");

    using QObject::QObject;
    virtual QCoro::Task<NotificationPermission> requestPermission() = 0;
    // Replaces every category registered before.
    virtual void setCategories(const QList<NotificationCategory>& categories) = 0;
    // Completes with nothing once delivered, or with the error's description.
    virtual QCoro::Task<std::optional<QString>> post(LocalNotification notification) = 0;
    // Takes back from the screen what was posted with this identifier and is still shown.
    virtual void withdraw(const QString& identifier) = 0;

Q_SIGNALS:
    // The user chose an action of a notification (or clicked it: `defaultAction`).
    void actionInvoked(const QString& notificationIdentifier, const QString& actionIdentifier,
                       const QMap<QString, QString>& userInfo);
};
