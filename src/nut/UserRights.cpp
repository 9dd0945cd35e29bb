/*
 * Tries LOGIN with the client's user and turns the reply into a UserRights.
 */
#include "nut/UserRights.h"

#include "nut/NUTClient.h"
#include "nut/NutProtocol.h"

QCoro::Task<UserRights> checkUserRights(NUTClient& client, QString upsName)
{
    UserRights rights;
    rights.loggedIn = client.username().has_value() && client.password().has_value();
    if (!rights.loggedIn) {
        // Nothing is sent without both credentials, and loginRefusal stays unset, which tells this
        // case from a refusal.
        co_return rights;
    }
    const QString login = NutProtocol::commandLine(QStringLiteral("LOGIN"), QStringList(upsName));
    const QString reply = (co_await client.sendCommand(login)).trimmed();
    rights.protectedComputer = reply.startsWith(QLatin1String("OK"));
    if (!rights.protectedComputer) {
        rights.loginRefusal = reply;
    }
    co_return rights;
}
