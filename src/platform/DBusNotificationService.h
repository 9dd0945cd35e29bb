#pragma once

#include "core/NotificationService.h"

#include <QDBusConnection>
#include <QHash>

// Desktop notifications through org.freedesktop.Notifications on the session bus. "Permission"
// is the server answering GetServerInformation. The critical sound is urgency 2; a category's
// actions become the notification's actions. Without a notification server the title and body
// go to the log and posting completes with an error.
class DBusNotificationService : public NotificationService
{
    Q_OBJECT
public:
    explicit DBusNotificationService(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    QCoro::Task<NotificationPermission> requestPermission() override;
    void setCategories(const QList<NotificationCategory>& categories) override;
    QCoro::Task<std::optional<QString>> post(LocalNotification notification) override;
    void withdraw(const QString& identifier) override;

Q_SIGNALS:
    // Internal: the permission question has been answered.
    void permissionAnswered();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

    // `text` with the markup characters of notification bodies (& < >) escaped.
    static QString escapedMarkup(const QString& text);

private:
    struct Shown
    {
        QString identifier;
        QMap<QString, QString> userInfo;
    };

    QDBusConnection bus_;
    QList<NotificationCategory> categories_;
    QHash<uint, Shown> shown_;
    std::optional<bool> bodyMarkup_; // whether the server reads markup in bodies; asked once
    bool permissionPending_ = false;
    bool permissionGranted_ = false;
    std::optional<QString> lastPermissionError_;
};
