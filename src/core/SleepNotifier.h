#pragma once

#include <QCoroTask>
#include <QObject>

// Tells the monitor that the computer is about to sleep and that it woke up. While it runs, the
// sleep waits for the monitor (within the system's limit) until the monitor says it is ready.
class SleepNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Holds the next sleep back until readyToSleep(); true when the system granted it.
    virtual QCoro::Task<bool> delayNextSleep() = 0;
    // The monitor has done what it must before sleeping: the sleep may go on.
    virtual void readyToSleep() = 0;

Q_SIGNALS:
    void aboutToSleep();
    void woke();
};
