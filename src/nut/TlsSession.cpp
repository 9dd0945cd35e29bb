#include "nut/TlsSession.h"

#include <cstdlib>
#include <dlfcn.h>
#include <link.h>
#include <QFile>
#include <unistd.h>

namespace {

// The folders the loader searches for the program's own libraries, in its order: the program's
// run path (the build's module folder, or the installed private one), LD_LIBRARY_PATH, the
// system's. Asked of the program itself: a bare name given to dlopen is searched for whoever
// calls it, which under a sanitizer is the sanitizer's wrapper of dlopen, not the program.
QStringList moduleFolders()
{
    QStringList folders;
    void* program = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) {
        return folders;
    }
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> paths(static_cast<Dl_serinfo*>(std::malloc(size.dls_size)),
                                                                  &std::free);
    if (paths && ::dlinfo(program, RTLD_DI_SERINFOSIZE, paths.get()) == 0 &&
        ::dlinfo(program, RTLD_DI_SERINFO, paths.get()) == 0) {
        for (unsigned int i = 0; i < paths->dls_cnt; ++i) {
            const QString folder = QFile::decodeName(paths->dls_serpath[i].dls_name);
            if (!folder.isEmpty()) { // an empty entry would be the working folder
                folders << folder;
            }
        }
    }
    ::dlclose(program);
    return folders;
}

// The module's factory, loaded once and kept for the life of the process (OpenSSL's exit handlers
// live in it). A failed load is tried again by the next connection: the error says why each time.
TlsEngineFactory loadFactory(QString* error)
{
    static TlsEngineFactory factory = nullptr;
    if (factory) {
        return factory;
    }
    for (const QString& folder : moduleFolders()) {
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(tlsModuleName));
        if (::access(path.constData(), R_OK) != 0) {
            continue;
        }
        void* module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            *error = QStringLiteral("TLS could not be set up: ") + QString::fromLocal8Bit(::dlerror());
            return nullptr;
        }
        factory = reinterpret_cast<TlsEngineFactory>(::dlsym(module, tlsEngineFactoryName));
        if (!factory) {
            *error = QStringLiteral("TLS could not be set up: %1 is not this version's TLS module")
                         .arg(QFile::decodeName(path));
            ::dlclose(module);
        }
        return factory;
    }
    *error =
        QStringLiteral("TLS could not be set up: its module (%1) is not installed").arg(QLatin1String(tlsModuleName));
    return nullptr;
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
