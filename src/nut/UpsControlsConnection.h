#pragma once

#include "nut/NUTClient.h"
#include "nut/UpsControls.h"

#include <memory>
#include <optional>
#include <QString>

class Clock;

// The connection the UPS controls of one server use, apart from the monitor's, so a command never
// waits behind a poll. Opened when first needed, and again after upsd has closed it (it does
// after a minute of silence); LOGOUT when it goes.
class UpsControlsConnection
{
public:
    // `username` and `password`: the server's credentials, which grant the rights (upsd.users).
    UpsControlsConnection(QString host, quint16 port, QString upsName, std::optional<QString> username,
                          std::optional<QString> password, TlsPolicy tls, Clock& clock,
                          UpsControls::Timing timing = {});
    ~UpsControlsConnection();
    UpsControlsConnection(const UpsControlsConnection&) = delete;
    UpsControlsConnection& operator=(const UpsControlsConnection&) = delete;

    QString upsName() const { return upsName_; }
    bool hasCredentials() const { return hasCredentials_; }

    // The controls on an open connection. Throws NUTClientError when the server cannot be reached.
    QCoro::Task<UpsControls*> ready();
    // What the UPS reads now for `variable` (GET VAR), if it says. Throws NUTClientError.
    QCoro::Task<std::optional<QString>> readVariable(QString variable);

private:
    QString upsName_;
    bool hasCredentials_;
    Clock& clock_;
    UpsControls::Timing timing_;
    NUTClient client_;
    std::unique_ptr<UpsControls> controls_;
};
