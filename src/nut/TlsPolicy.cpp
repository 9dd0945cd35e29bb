/*
 * Turns TLS modes into stored names and back, and judges a server's certificate from checks
 * already made and the server's policy. Nothing here touches the network or keeps state.
 * TlsSession::outcome calls decideTrust once a handshake is done, and the order of its tests is
 * the rule: dates first, then the pin, then the authority.
 */
#include "nut/TlsPolicy.h"

QString TlsModes::text(TlsMode mode)
{
    switch (mode) {
    case TlsMode::WhenOffered:
        return QStringLiteral("When offered");
    case TlsMode::Required:
        return QStringLiteral("Required");
    case TlsMode::Off:
        break;
    }
    return QStringLiteral("Off");
}

TlsMode TlsModes::fromText(const QString& text)
{
    // The match is exact, case included: "required" gives Off, not Required.
    if (text == QLatin1String("When offered")) {
        return TlsMode::WhenOffered;
    }
    if (text == QLatin1String("Required")) {
        return TlsMode::Required;
    }
    return TlsMode::Off;
}

QString fingerprintForDisplay(const QString& sha256)
{
    QString shown;
    // Two digits a step: "ab12cd" becomes "AB:12:CD". An odd last digit stands alone, and an empty
    // string stays empty.
    for (qsizetype i = 0; i < sha256.size(); i += 2) {
        if (i > 0) {
            shown += QLatin1Char(':');
        }
        shown += sha256.mid(i, 2).toUpper();
    }
    return shown;
}

// `reason` must not be null: it is written on every path, emptied when the certificate is trusted.
TlsOutcome::Trust decideTrust(const TlsCertificateChecks& checks, const TlsCertificate& certificate,
                              const TlsPolicy& policy, QString* reason)
{
    const QString server = policy.serverName.isEmpty() ? QStringLiteral("the server") : policy.serverName;
    // A pin trusts a certificate as it is, but never past its dates.
    if (checks.outsideValidity) {
        *reason =
            QStringLiteral("The certificate of %1 is expired or not yet valid (valid from %2 to %3)")
                .arg(server, certificate.notBefore.toString(Qt::ISODate), certificate.notAfter.toString(Qt::ISODate));
        return TlsOutcome::Trust::Expired;
    }
    // Case is ignored but colons are not, so a pin in the display form would never match.
    if (!policy.pinnedSHA256.isEmpty() && policy.pinnedSHA256.compare(certificate.sha256, Qt::CaseInsensitive) == 0) {
        reason->clear();
        return TlsOutcome::Trust::ByPin;
    }
    // A pin is the one certificate trusted for the server: a CA, the system's or the server's
    // own, never widens it (a CA-signed certificate in the way is a changed certificate).
    if (checks.authorityVerified && policy.pinnedSHA256.isEmpty()) {
        reason->clear();
        return TlsOutcome::Trust::ByAuthority;
    }
    // Reached with a pin that does not match, even if the authority check passed.
    if (!policy.pinnedSHA256.isEmpty()) {
        *reason =
            QStringLiteral("The certificate of %1 has changed since it was trusted: it was %2, it is now %3. "
                           "If the server's certificate was renewed, trust the new one in the server's "
                           "settings; otherwise someone may be in the way.")
                .arg(server, fingerprintForDisplay(policy.pinnedSHA256), fingerprintForDisplay(certificate.sha256));
        return TlsOutcome::Trust::Changed;
    }
    *reason = QStringLiteral("The certificate of %1 is not trusted (%2): check its fingerprint %3 and trust it in "
                             "the server's settings, or give the CA that signed it")
                  .arg(server, checks.authorityProblem, fingerprintForDisplay(certificate.sha256));
    return TlsOutcome::Trust::Untrusted;
}
