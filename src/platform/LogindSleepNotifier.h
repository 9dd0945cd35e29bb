#pragma once

#include "core/SleepNotifier.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusUnixFileDescriptor>

// Sleep and wake from systemd-logind: its PrepareForSleep signal (true before, false after), and
// a "delay" inhibitor lock for sleep that holds the sleep back until the lock's descriptor is
// closed (at most logind's InhibitDelayMaxSec, 5 s by default).
class LogindSleepNotifier : public SleepNotifier
{
    Q_OBJECT
public:
    explicit LogindSleepNotifier(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    QCoro::Task<bool> delayNextSleep() override;
    void readyToSleep() override;
    bool holdsDelay() const { return lock_.isValid(); }

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    // logind went or came back: a lock taken from the one before is worth nothing.
    void onLogindOwnerChanged(const QString& newOwner);

    QDBusConnection bus_;
    QDBusUnixFileDescriptor lock_;
    QDBusServiceWatcher watcher_;
    bool wantsDelay_ = false; // a delay was asked for and not yet given up for a sleep
};
