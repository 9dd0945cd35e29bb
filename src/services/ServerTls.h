#pragma once

#include "model/NUTServer.h"
#include "nut/NUTClient.h"

// The TLS policy of a server's connections, from its record: every connection to the server
// (monitoring, discovery, the connection test, the report) takes it from here.
TlsPolicy tlsPolicyOf(const NUTServer& server);

// What a connection learnt about the server's TLS, kept on its record: once encrypted, a plain
// answer in "When offered" is a downgrade. Returns whether the record changed.
bool rememberTls(NUTServer& server, const NUTClient& client);

// "🔒 TLSv1.3" for an encrypted connection, "Not encrypted" where the server offers no TLS in
// "When offered", empty for plain by choice.
QString encryptionText(const NUTClient& client);
