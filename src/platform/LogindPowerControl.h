#pragma once

#include "core/PowerControl.h"

#include <QDBusConnection>

// Power-off and suspend through systemd-logind (org.freedesktop.login1.Manager on the system bus),
// without interactive authorisation. A refused request carries a negative code:
//
//   D-Bus error                                          code    meaning
//   org.freedesktop.DBus.Error.AccessDenied              -54     not permitted (polkit said no)
//   org.freedesktop.DBus.Error.InteractiveAuthorizationRequired, org.freedesktop.login1.*Inhibit*
//                                                        -54     not permitted without asking
//   org.freedesktop.DBus.Error.ServiceUnknown, NameHasNoOwner, no system bus
//                                                        -600    no such service running
//   org.freedesktop.DBus.Error.NoReply, Timeout          -1712   the request timed out
//   anything else                                        -1708   the request was not handled
class LogindPowerControl : public PowerControl
{
public:
    explicit LogindPowerControl(QDBusConnection bus = QDBusConnection::systemBus()) : bus_(std::move(bus)) {}

    QCoro::Task<PowerRequestResult> powerOff() override;
    QCoro::Task<PowerRequestResult> suspend() override;

    static int codeForError(const QString& dbusErrorName);

private:
    QCoro::Task<PowerRequestResult> request(QString method);
    QDBusConnection bus_;
};
