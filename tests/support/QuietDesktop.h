#pragma once

#include "core/NotificationService.h"
#include "core/PowerControl.h"

#include <QStringList>

// A desktop for widget tests that need no D-Bus: notifications are only recorded, and power
// requests are counted and taken (nothing goes down).
class RecordedNotifications : public NotificationService
{
public:
    QCoro::Task<NotificationPermission> requestPermission() override { co_return NotificationPermission{true, {}}; }
    void setCategories(const QList<NotificationCategory>&) override {}
    QCoro::Task<std::optional<QString>> post(LocalNotification notification) override
    {
        titles << notification.title;
        co_return std::nullopt;
    }
    void withdraw(const QString& identifier) override { withdrawn << identifier; }

    QStringList titles;
    QStringList withdrawn;
};

class CountedPower : public PowerControl
{
public:
    QCoro::Task<PowerRequestResult> powerOff() override
    {
        ++powerOffs;
        co_return PowerRequestResult{};
    }
    QCoro::Task<PowerRequestResult> suspend() override
    {
        ++suspends;
        co_return PowerRequestResult{};
    }

    int powerOffs = 0;
    int suspends = 0;
};
