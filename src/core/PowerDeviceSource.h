#pragma once

#include <optional>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

// The power devices the desktop's power service (UPower) reads on this computer's own ports,
// watched rather than polled: every change it announces arrives as `deviceChanged` at once.
class PowerDeviceSource : public QObject
{
    Q_OBJECT
public:
    // A device's object path (which changes with each plug) and its properties as the service
    // reports them.
    struct Device
    {
        QString path;
        QVariantMap properties;
    };

    using QObject::QObject;
    // Begins watching; calling it again does nothing. What it finds arrives through the signals.
    virtual void start() = 0;
    virtual QList<Device> devices() const = 0;
    // Why no device can be read, in words (the service is not running, no system bus); none while
    // the service answers.
    virtual std::optional<QString> problem() const = 0;

Q_SIGNALS:
    // A device appeared, or its properties changed.
    void deviceChanged(const QString& path);
    void deviceRemoved(const QString& path);
    // The service started or stopped, or its answers began or stopped failing: see problem().
    void availabilityChanged();
};
