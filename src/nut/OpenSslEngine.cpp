// The TLS module: OpenSSL's side of a session (TlsEngine), loaded by the program on its first TLS
// connection. It uses nothing of the program's own code, only Qt and OpenSSL.
#include "nut/TlsEngine.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <QHash>
#include <QHostAddress>

namespace {

// The last OpenSSL error in words, and the queue cleared for the next call.
QString takeOpenSslError()
{
    // ERR_get_error takes the oldest entry of the queue, the one nearest the cause; the entries
    // after it are dropped with the clear.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    // An empty text means OpenSSL queued nothing, and stepOf relies on that to fall back on errno.
    if (code == 0) {
        return {};
    }
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    // Some codes have no reason text and give null here; the generic "error:..." line made above
    // stands in for it.
    const char* reason = ERR_reason_error_string(code);
    return QString::fromUtf8(reason ? reason : text);
}

// One context per CA file, shared by every connection that trusts it: the system's CAs plus the
// file's. Kept for the life of the process and freed at its end.
class Contexts
{
public:
    ~Contexts()
    {
        for (SSL_CTX* context : std::as_const(contexts_)) {
            SSL_CTX_free(context);
        }
    }
    SSL_CTX* forCaFile(const QString& caFile, QString* error);

private:
    // Keyed by the path as given; the empty path is a key of its own, for the system's CAs alone.
    // Null is never stored, so a null from value() means the path is not there yet.
    QHash<QString, SSL_CTX*> contexts_;
};

// The context stays owned by Contexts, so the caller must not free it. A file is read once per
// path: later changes to it go unnoticed after a success, while a failure is not stored and the
// next connection tries again.
SSL_CTX* Contexts::forCaFile(const QString& caFile, QString* error)
{
    if (SSL_CTX* existing = contexts_.value(caFile)) {
        return existing;
    }
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (!context) {
        *error = QStringLiteral("TLS could not be set up: ") + takeOpenSslError();
        return nullptr;
    }
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_default_verify_paths(context);
    // A write may take only part of the data, and a retry may come from another address.
    // TcpConnection needs both: send() tries the caller's bytes first, then writePending() repeats
    // them from output_, which may also move as it grows. Without the second mode OpenSSL refuses
    // such a retry.
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // upsd closes without a close_notify. NUT replies end by their own marks (a line feed, END
    // LIST), so a cut is seen as an incomplete reply anyway.
    SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    if (!caFile.isEmpty() && SSL_CTX_load_verify_locations(context, caFile.toLocal8Bit().constData(), nullptr) != 1) {
        // The message below is worded here, so OpenSSL's own entries are dropped before they can
        // be taken for the error of a later call.
        ERR_clear_error();
        *error = QStringLiteral("The CA file %1 could not be read as PEM certificates").arg(caFile);
        SSL_CTX_free(context);
        return nullptr;
    }
    contexts_.insert(caFile, context);
    return context;
}

SSL_CTX* contextFor(const QString& caFile, QString* error)
{
    // OpenSSL first: its own exit handler then runs after the contexts are freed.
    static const bool openSslReady = OPENSSL_init_ssl(0, nullptr) == 1;
    Q_UNUSED(openSslReady)
    static Contexts contexts;
    return contexts.forCaFile(caFile, error);
}

QString nameText(const X509_NAME* name)
{
    BIO* out = BIO_new(BIO_s_mem());
    // The RFC 2253 form converts to UTF-8 but escapes every byte above 127; with that flag
    // removed, "é" stays a letter instead of becoming "\C3\A9".
    X509_NAME_print_ex(out, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* bytes = nullptr;
    // The bytes belong to the BIO and have no terminating zero, so they are copied by length
    // before the BIO is freed.
    const long length = BIO_get_mem_data(out, &bytes);
    QString text = QString::fromUtf8(bytes, qsizetype(length));
    BIO_free(out);
    return text;
}

QDateTime timeOf(const ASN1_TIME* time)
{
    std::tm parts{};
    if (ASN1_TIME_to_tm(time, &parts) != 1) {
        return {};
    }
    // tm counts years from 1900 and months from 0: 9 March 2025 arrives as 125, 2, 9. Certificate
    // times are in UTC, and a time that does not parse gives an invalid QDateTime.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

TlsCertificate describe(X509* certificate)
{
    TlsCertificate described;
    described.subject = nameText(X509_get_subject_name(certificate));
    described.issuer = nameText(X509_get_issuer_name(certificate));
    described.notBefore = timeOf(X509_get0_notBefore(certificate));
    described.notAfter = timeOf(X509_get0_notAfter(certificate));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The fingerprint covers the whole encoded certificate: 32 bytes, written as 64 lowercase hex
    // digits without separators.
    X509_digest(certificate, EVP_sha256(), digest, &length);
    described.sha256 = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), length).toHex());
    return described;
}

// Owns the SSL object but not the descriptor, which SSL_set_fd leaves for the caller to close. The
// steps do not block when the socket does not: on WantRead or WantWrite the caller waits for the
// socket and repeats the same call.
class OpenSslEngine final : public TlsEngine
{
public:
    explicit OpenSslEngine(SSL* ssl) : ssl_(ssl) {}
    ~OpenSslEngine() override { SSL_free(ssl_); }

    Step handshake() override;
    Peer peer() const override;
    ssize_t read(char* buffer, size_t size, Step* step) override;
    ssize_t write(const char* data, size_t size, Step* step) override;
    // Bytes of a record already decrypted; the socket does not become readable for them, so a
    // reader must ask here before it waits.
    bool hasBufferedInput() const override { return SSL_pending(ssl_) > 0; }
    QString errorText() const override { return errorText_; }

private:
    Step stepOf(int result, const char* during);

    SSL* ssl_;
    QString errorText_;
};

// Ties one SSL object to a connected descriptor; nothing is sent until handshake() is called. The
// returned engine is the caller's to delete; on null, `error` says why.
TlsEngine* createEngine(int fd, const QString& host, const QString& caFile, QString* error)
{
    SSL_CTX* context = contextFor(caFile, error);
    if (!context) {
        return nullptr;
    }
    SSL* ssl = SSL_new(context);
    if (!ssl || SSL_set_fd(ssl, fd) != 1) {
        *error = QStringLiteral("TLS could not be set up: ") + takeOpenSslError();
        SSL_free(ssl);
        return nullptr;
    }
    // Checked after the handshake, against the host as the user wrote it: a name, or an address.
    SSL_set_verify(ssl, SSL_VERIFY_NONE, nullptr);
    X509_VERIFY_PARAM* parameters = SSL_get0_param(ssl);
    const QByteArray hostBytes = host.toUtf8();
    // A host that does not parse as an address is a name: it is matched against the certificate's
    // names and also sent as SNI, which may not carry an address literal.
    if (QHostAddress(host).isNull()) {
        X509_VERIFY_PARAM_set1_host(parameters, hostBytes.constData(), 0);
        SSL_set_tlsext_host_name(ssl, hostBytes.constData());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(parameters, hostBytes.constData());
    }
    // SSL_do_handshake fails unless the side is chosen first.
    SSL_set_connect_state(ssl);
    return new OpenSslEngine(ssl);
}

// Must directly follow the failed call, since SSL_get_error reads the error queue and the state
// that call left. errorText_ is set only for Failed.
OpenSslEngine::Step OpenSslEngine::stepOf(int result, const char* during)
{
    switch (SSL_get_error(ssl_, result)) {
    case SSL_ERROR_WANT_READ:
        return Step::WantRead;
    case SSL_ERROR_WANT_WRITE:
        return Step::WantWrite;
    // The peer ended the session; with SSL_OP_IGNORE_UNEXPECTED_EOF a plain close without
    // close_notify comes here too.
    case SSL_ERROR_ZERO_RETURN:
        return Step::Closed;
    case SSL_ERROR_SYSCALL: {
        // Copied first, as the calls below may change errno.
        const int error = errno;
        const QString queued = takeOpenSslError();
        if (!queued.isEmpty()) {
            errorText_ = QStringLiteral("TLS failed %1: %2").arg(QLatin1String(during), queued);
        } else if (result == 0 || error == 0 || error == ECONNRESET || error == EPIPE) {
            errorText_ = QStringLiteral("The server closed the connection %1").arg(QLatin1String(during));
        } else {
            errorText_ = QStringLiteral("TLS failed %1: %2")
                             .arg(QLatin1String(during), QString::fromLocal8Bit(std::strerror(error)));
        }
        return Step::Failed;
    }
    default:
        errorText_ = QStringLiteral("TLS failed %1: %2").arg(QLatin1String(during), takeOpenSslError());
        return Step::Failed;
    }
}

OpenSslEngine::Step OpenSslEngine::handshake()
{
    // A stale entry in the queue would make SSL_get_error report a failure where the socket only
    // has to be waited for.
    ERR_clear_error();
    const int result = SSL_do_handshake(ssl_);
    return result == 1 ? Step::Done : stepOf(result, "during the handshake");
}

// Meaningful once the handshake is Done. An untrusted certificate does not stop the handshake, so
// the caller must judge the connection by these checks.
OpenSslEngine::Peer OpenSslEngine::peer() const
{
    Peer peer;
    peer.protocol = QString::fromLatin1(SSL_get_version(ssl_));
    peer.cipher = QString::fromLatin1(SSL_get_cipher_name(ssl_));
    X509* certificate = SSL_get1_peer_certificate(ssl_);
    // Without a certificate the verify result would still read X509_V_OK, so the checks are left
    // as they were built.
    if (!certificate) {
        return peer;
    }
    peer.certificate = describe(certificate);
    const long verified = SSL_get_verify_result(ssl_);
    peer.checks.authorityVerified = verified == X509_V_OK;
    if (!peer.checks.authorityVerified) {
        peer.checks.authorityProblem = QString::fromUtf8(X509_verify_cert_error_string(verified));
    }
    // The verify result holds a single code, so the dates are compared on their own: below 0 the
    // end has passed, above 0 the start is still to come.
    peer.checks.outsideValidity = X509_cmp_current_time(X509_get0_notAfter(certificate)) < 0 ||
                                  X509_cmp_current_time(X509_get0_notBefore(certificate)) > 0;
    // The get1 call took a reference of its own.
    X509_free(certificate);
    return peer;
}

// On success `step` is left untouched. A closed session is -1 with Step::Closed, not a count of 0.
ssize_t OpenSslEngine::read(char* buffer, size_t size, Step* step)
{
    ERR_clear_error();
    size_t count = 0;
    const int result = SSL_read_ex(ssl_, buffer, size, &count);
    if (result == 1) {
        return ssize_t(count);
    }
    *step = stepOf(result, "while reading");
    return -1;
}

// The count may be less than `size`: of 40,000 bytes one call may take 16,384, a full record, and
// the caller sends the rest.
ssize_t OpenSslEngine::write(const char* data, size_t size, Step* step)
{
    ERR_clear_error();
    size_t count = 0;
    const int result = SSL_write_ex(ssl_, data, size, &count);
    if (result == 1) {
        return ssize_t(count);
    }
    *step = stepOf(result, "while writing");
    return -1;
}

} // namespace

// C linkage keeps the symbol's name unmangled, so it can be found by its plain text.
extern "C" Q_DECL_EXPORT TlsEngine* orvik_tls_engine_create_v1(int fd, const QString& host, const QString& caFile,
                                                               QString* error)
{
    // The program looks the factory up by this name; a change of the type breaks the build here.
    static_assert(std::is_same_v<decltype(&orvik_tls_engine_create_v1), TlsEngineFactory>);
    return createEngine(fd, host, caFile, error);
}
