#pragma once

#include "nut/TlsPolicy.h"

#include <optional>
#include <QCoroTask>
#include <QString>

class NUTClient;

// What a user may do on a NUT server, found out without changing anything: LOGIN is tried (the
// server counts the connection until it ends). The protocol has no question for the rights to
// change settings or run commands, and upsd looks a command up before the user's rights, so
// those are only known when used.
struct UserRights
{
    bool loggedIn = false;               // whether credentials were given at all
    bool protectedComputer = false;      // LOGIN accepted: counted among the computers the UPS powers
    std::optional<QString> loginRefusal; // the server's reply when it was not
};

// What a connection test found beside the TLS outcome: the rights of the user it logged in with.
struct ConnectionTestReport : TlsReport
{
    std::optional<UserRights> rights;
};

// Asks `client`'s server, already connected and authenticated, what its user may do on `upsName`.
QCoro::Task<UserRights> checkUserRights(NUTClient& client, QString upsName);
