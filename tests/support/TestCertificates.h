#pragma once

#include <QString>
#include <QTemporaryDir>

// A CA of the test's own and a certificate it signed for 127.0.0.1 and localhost, made with the
// openssl command in a folder of the test's own.
class TestCertificates
{
public:
    TestCertificates();
    bool isValid() const { return valid_; }
    QString caFile() const { return dir_.filePath("ca.pem"); }
    QString certificateFile() const { return dir_.filePath("server.pem"); }
    QString keyFile() const { return dir_.filePath("server.key"); }

private:
    QTemporaryDir dir_;
    bool valid_ = false;
};
