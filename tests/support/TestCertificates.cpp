/*
 * Runs openssl three times in a temporary folder: first a self-signed CA, then a server key with
 * its signing request, then the certificate the CA signs from that request. Each step reads files
 * the one before left, so the first failure stops the chain and valid_ stays false.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace {

bool openssl(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("openssl"), arguments);
    // A program that cannot start, runs over 30 seconds, crashes or returns non-zero counts as
    // failure.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

TestCertificates::TestCertificates()
{
    const QString folder = dir_.path();
    QFile extensions(dir_.filePath("server.ext"));
    if (!extensions.open(QIODevice::WriteOnly)) {
        return;
    }
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
    extensions.close();
    valid_ = openssl(folder, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                              "-days", "2", "-subj", "/CN=Orvik Test CA"}) &&
             openssl(folder, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                              "-subj", "/CN=localhost"}) &&
             openssl(folder, {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                              "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
}
