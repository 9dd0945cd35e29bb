#pragma once

#include "nut/TlsPolicy.h"

#include <memory>
#include <QString>
#include <sys/types.h>

using SSL = struct ssl_st;

// TLS on a connected, non-blocking socket, through OpenSSL: the handshake and the records after it.
// Every call returns at once; what it would need to go on (the socket readable or writable) is
// said in its Step. The certificate is not checked during the handshake: outcome() judges it
// afterwards against the policy, so an untrusted one can still be shown to the user.
class TlsSession
{
public:
    enum class Step { Done, WantRead, WantWrite, Closed, Failed };

    // Null, with `error`, when TLS cannot be set up at all (a CA file that cannot be read).
    static std::unique_ptr<TlsSession> create(int fd, const QString& host, const TlsPolicy& policy, QString* error);
    ~TlsSession();
    TlsSession(const TlsSession&) = delete;
    TlsSession& operator=(const TlsSession&) = delete;

    Step handshake();
    // After the handshake: its parameters, the certificate and the trust decision.
    TlsOutcome outcome() const;

    // Bytes read into `buffer`, or -1 with `step` saying why none were.
    ssize_t read(char* buffer, size_t size, Step* step);
    // Bytes of `data` written, or -1 with `step`. After a Want step, call again with the same bytes.
    ssize_t write(const char* data, size_t size, Step* step);
    // Decrypted bytes OpenSSL holds that the socket will not announce again.
    bool hasBufferedInput() const;
    // Why the last step Failed, in words.
    QString errorText() const { return errorText_; }

private:
    TlsSession(SSL* ssl, TlsPolicy policy);
    Step stepOf(int result, const char* during);

    SSL* ssl_;
    TlsPolicy policy_;
    QString errorText_;
};
