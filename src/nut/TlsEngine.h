#pragma once

#include "nut/TlsPolicy.h"

#include <QString>
#include <sys/types.h>

// OpenSSL's side of one TLS session, built as a module of its own (orvik-tls.so) that the program
// loads when its first connection starts TLS: a program whose servers speak plain text never maps
// OpenSSL, which is about 1.7 MB of resident memory. Program and module come from the same build;
// the factory's name carries the interface's version, so a module left from another one is refused.
class TlsEngine
{
public:
    enum class Step { Done, WantRead, WantWrite, Closed, Failed };

    // What the handshake found out about the peer; the program judges it against its policy.
    struct Peer
    {
        QString protocol;
        QString cipher;
        std::optional<TlsCertificate> certificate; // none: the server showed no certificate
        TlsCertificateChecks checks;
    };

    TlsEngine() = default;
    virtual ~TlsEngine() = default;
    TlsEngine(const TlsEngine&) = delete;
    TlsEngine& operator=(const TlsEngine&) = delete;

    virtual Step handshake() = 0;
    virtual Peer peer() const = 0;
    // Bytes read into `buffer`, or -1 with `step` saying why none were.
    virtual ssize_t read(char* buffer, size_t size, Step* step) = 0;
    // Bytes of `data` written, or -1 with `step`. After a Want step, call again with the same bytes.
    virtual ssize_t write(const char* data, size_t size, Step* step) = 0;
    // Decrypted bytes OpenSSL holds that the socket will not announce again.
    virtual bool hasBufferedInput() const = 0;
    // Why the last step Failed, in words.
    virtual QString errorText() const = 0;
};

// The module's one entry: an engine on the connected socket `fd` that checks the certificate
// against `host` (a name or an address) and trusts the system's CAs plus those of `caFile`; null,
// with `error`, when TLS cannot be set up at all (a CA file that cannot be read).
using TlsEngineFactory = TlsEngine* (*)(int fd, const QString& host, const QString& caFile, QString* error);
inline constexpr char tlsEngineFactoryName[] = "orvik_tls_engine_create_v1";
inline constexpr char tlsModuleName[] = "orvik-tls.so";
