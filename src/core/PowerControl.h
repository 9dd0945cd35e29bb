#pragma once

#include <QCoroTask>
#include <QString>

// Asks the operating system to power the machine off or suspend it. A request returns at once
// (no waiting for the machine to go down) with 0 or a negative code, and the service's own
// message for the log.
struct PowerRequestResult
{
    int code = 0;
    QString message;
};

class PowerControl
{
public:
    virtual ~PowerControl() = default;
    virtual QCoro::Task<PowerRequestResult> powerOff() = 0;
    virtual QCoro::Task<PowerRequestResult> suspend() = 0;
};
