#pragma once

#include "nut/TlsEngine.h"
#include "nut/TlsPolicy.h"

#include <memory>
#include <QString>
#include <sys/types.h>

// TLS on a connected, non-blocking socket: the handshake and the records after it, through the TLS
// module (TlsEngine). Every call returns at once; what it would need to go on (the socket readable
// or writable) is said in its Step. The certificate is not checked during the handshake: outcome()
// judges it afterwards against the policy, so an untrusted one can still be shown to the user.
class TlsSession
{
public:
    using Step = TlsEngine::Step;

    // Null, with `error`, when TLS cannot be set up at all (the module missing, a CA file that
    // cannot be read).
    static std::unique_ptr<TlsSession> create(int fd, const QString& host, const TlsPolicy& policy, QString* error);

    Step handshake() { return engine_->handshake(); }
    // After the handshake: its parameters, the certificate and the trust decision.
    TlsOutcome outcome() const;

    ssize_t read(char* buffer, size_t size, Step* step) { return engine_->read(buffer, size, step); }
    ssize_t write(const char* data, size_t size, Step* step) { return engine_->write(data, size, step); }
    bool hasBufferedInput() const { return engine_->hasBufferedInput(); }
    QString errorText() const { return engine_->errorText(); }

private:
    TlsSession(std::unique_ptr<TlsEngine> engine, TlsPolicy policy);

    std::unique_ptr<TlsEngine> engine_;
    TlsPolicy policy_;
};
