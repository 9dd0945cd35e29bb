#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

// How a server's connections use TLS (upsd's STARTTLS), as the store keeps it.
enum class TlsMode {
    Off,         // plain, as NUT has always spoken
    WhenOffered, // TLS when upsd offers it, verified; plain only when it has no TLS at all
    Required,    // STARTTLS before anything else; no TLS, no connection
};

namespace TlsModes {
// "Off", "When offered", "Required": the stored and shown names.
QString text(TlsMode mode);
// The mode of a stored name; anything unknown is Off, so a connection never changes by surprise.
TlsMode fromText(const QString& text);
} // namespace TlsModes

// What one server's connections need to decide on TLS.
struct TlsPolicy
{
    TlsMode mode = TlsMode::Off;
    QString caFile;       // a PEM file of CAs trusted for this server besides the system's; empty: none
    QString pinnedSHA256; // a certificate trusted as it is: lower-case hex, no colons; empty: none
    // The server has spoken TLS before: in "When offered", its plain answer now is a downgrade.
    bool offeredBefore = false;
    QString serverName; // for the messages
};

// The certificate a server showed, as the user checks it.
struct TlsCertificate
{
    QString subject;
    QString issuer;
    QDateTime notBefore;
    QDateTime notAfter;
    QString sha256; // lower-case hex, no colons
};

// How a handshake ended: the session's parameters and whether its certificate is trusted.
struct TlsOutcome
{
    enum class Trust { ByAuthority, ByPin, Untrusted, Changed, Expired, HandshakeFailed };
    Trust trust = Trust::HandshakeFailed;
    QString reason; // why it is not trusted, in words; empty when it is
    QString protocol;
    QString cipher;
    std::optional<TlsCertificate> certificate;

    bool trusted() const { return trust == Trust::ByAuthority || trust == Trust::ByPin; }
};

// What one connection did about TLS, for whoever shows it.
struct TlsReport
{
    bool encrypted = false;
    bool notOffered = false; // "When offered", and the server has no TLS
    std::optional<TlsOutcome> outcome;
};

// What the certificate checks found, apart from the policy.
struct TlsCertificateChecks
{
    bool authorityVerified = false; // chain to a trusted CA and the host name both check out
    QString authorityProblem;       // what the chain check said when it did not
    bool outsideValidity = false;   // expired, or not valid yet
};

// The trust decision: pure, so every case is a row of a table.
TlsOutcome::Trust decideTrust(const TlsCertificateChecks& checks, const TlsCertificate& certificate,
                              const TlsPolicy& policy, QString* reason);

// "ab:cd:..." for the eye; the stored form has no colons.
QString fingerprintForDisplay(const QString& sha256);
