#pragma once

#include "core/PowerDeviceSource.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QHash>

// UPower's power devices on the system bus, kept current from its own signals: DeviceAdded and
// DeviceRemoved on the service, PropertiesChanged on each device, and the service's name owner
// (UPower started, stopped or restarted). Nothing is polled.
class UPowerWatcher : public PowerDeviceSource
{
    Q_OBJECT
public:
    explicit UPowerWatcher(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    void start() override;
    QList<Device> devices() const override;
    std::optional<QString> problem() const override { return problem_; }

private Q_SLOTS:
    void onDeviceListChanged();
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated,
                             const QDBusMessage& message);

private:
    // Reads every device again and announces what changed; a read overtaken by a later one is dropped.
    QCoro::Task<void> readAll();
    void setProblem(const std::optional<QString>& problem);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    bool started_ = false;
    int reads_ = 0;
    QList<Device> devices_;
    QHash<QString, QVariantMap> changedDuringRead_; // by path, since the latest read began
    std::optional<QString> problem_;
};
