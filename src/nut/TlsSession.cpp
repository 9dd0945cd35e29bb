#include "nut/TlsSession.h"

#include <dlfcn.h>

namespace {

// The module's factory, loaded once and kept for the life of the process (OpenSSL's exit handlers
// live in it). A failed load is tried again by the next connection: the error says why each time.
TlsEngineFactory loadFactory(QString* error)
{
    static TlsEngineFactory factory = nullptr;
    if (factory) {
        return factory;
    }
    // Found through the program's run path: the build folder, or the installed private folder.
    void* module = ::dlopen(tlsModuleName, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        *error = QStringLiteral("TLS could not be set up: ") + QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    factory = reinterpret_cast<TlsEngineFactory>(::dlsym(module, tlsEngineFactoryName));
    if (!factory) {
        *error = QStringLiteral("TLS could not be set up: %1 is not this version's TLS module")
                     .arg(QLatin1String(tlsModuleName));
        ::dlclose(module);
    }
    return factory;
}

} // namespace

std::unique_ptr<TlsSession> TlsSession::create(int fd, const QString& host, const TlsPolicy& policy, QString* error)
{
    const TlsEngineFactory factory = loadFactory(error);
    if (!factory) {
        return nullptr;
    }
    std::unique_ptr<TlsEngine> engine(factory(fd, host, policy.caFile, error));
    if (!engine) {
        return nullptr;
    }
    return std::unique_ptr<TlsSession>(new TlsSession(std::move(engine), policy));
}

TlsSession::TlsSession(std::unique_ptr<TlsEngine> engine, TlsPolicy policy)
    : engine_(std::move(engine)), policy_(std::move(policy))
{}

TlsOutcome TlsSession::outcome() const
{
    const TlsEngine::Peer peer = engine_->peer();
    TlsOutcome outcome;
    outcome.protocol = peer.protocol;
    outcome.cipher = peer.cipher;
    if (!peer.certificate) {
        outcome.trust = TlsOutcome::Trust::Untrusted;
        outcome.reason = QStringLiteral("The server showed no certificate");
        return outcome;
    }
    outcome.certificate = peer.certificate;
    outcome.trust = decideTrust(peer.checks, *outcome.certificate, policy_, &outcome.reason);
    return outcome;
}
