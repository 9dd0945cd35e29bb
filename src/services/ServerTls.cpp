/*
 * Carries TLS settings from a server's record to its connections, and what a connection found back
 * to the record. An encrypted connection sets the mark that later policies carry as offeredBefore.
 */
#include "services/ServerTls.h"

TlsPolicy tlsPolicyOf(const NUTServer& server)
{
    TlsPolicy policy;
    policy.mode = TlsModes::fromText(server.tlsMode());
    policy.caFile = server.tlsCAFile().value_or(QString());
    policy.pinnedSHA256 = server.tlsPinnedSHA256().value_or(QString()).toLower();
    policy.offeredBefore = server.tlsWasOffered();
    policy.serverName = server.name();
    return policy;
}

bool rememberTls(NUTServer& server, const NUTClient& client)
{
    // Changes the record at most once: when the mark is already set, or the connection is not
    // encrypted, false comes back and the mark stays as it is.
    if (client.encryption() != NUTClient::Encryption::Encrypted || server.tlsWasOffered()) {
        return false;
    }
    server.setTlsWasOffered(true);
    return true;
}

QString encryptionText(const NUTClient& client)
{
    switch (client.encryption()) {
    case NUTClient::Encryption::Encrypted:
        return QStringLiteral("🔒 ") + (client.tlsOutcome() ? client.tlsOutcome()->protocol : QStringLiteral("TLS"));
    case NUTClient::Encryption::NotOffered:
        return QStringLiteral("Not encrypted");
    case NUTClient::Encryption::Plain:
        break;
    }
    return {};
}
