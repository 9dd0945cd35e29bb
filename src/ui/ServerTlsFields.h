#pragma once

#include "ui/ServerForms.h"

#include <optional>
#include <QGroupBox>

class NUTServer;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The server editor's "Encryption": the TLS mode, a CA file and the one certificate trusted by its
// fingerprint; and the panel under the connection test that shows a certificate Orvik cannot
// verify and offers to trust it, or to connect without TLS when the server has none.
class ServerTlsFields : public QGroupBox
{
    Q_OBJECT
public:
    // `server` may be null (a new record: TLS when offered, nothing trusted yet).
    explicit ServerTlsFields(const NUTServer* server, QWidget* parent = nullptr);

    // Placed by the editor beside the connection test's result; hidden until a test offers something.
    QWidget* certificatePanel() const { return certificatePanel_; }
    QString mode() const;
    // What a connection test asks for with these fields; `serverName` names the server in its checks.
    TlsPolicy policy(const QString& serverName) const;
    // A test found the server speaking TLS: from now on it is known to offer it.
    void rememberEncryption(bool encrypted) { wasOffered_ = wasOffered_ || encrypted; }
    // What a test with `mode` found: the certificate, and what the user may do about it.
    void showOffer(const TlsReport& report, bool succeeded, const QString& mode);
    void store(NUTServer& server) const;

Q_SIGNALS:
    // The user trusted the certificate or chose a plain connection: the test is run again with it.
    void retestRequested();

private:
    QWidget* buildCertificatePanel();
    void updatePinLabel();

    std::optional<QString> pin_;
    bool wasOffered_ = false;
    std::optional<QString> offeredPin_; // the fingerprint "Trust This Certificate" would keep
    QComboBox* mode_;
    QLineEdit* caFile_;
    QFormLayout* form_;
    QWidget* pinRow_;
    QLabel* pinLabel_;
    QWidget* certificatePanel_;
    QLabel* certificateDetails_;
    QPushButton* trustButton_;
    QPushButton* plainButton_;
};
