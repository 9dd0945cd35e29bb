/*
 * Builds the encryption part of the server editor and keeps two decisions outside the widgets: the
 * pinned fingerprint and whether the server has offered TLS before. The constructor loads them
 * from the record, policy() hands them with the fields to a connection test, and showOffer() takes
 * the test's report and shows the matching button. A click on that button changes one of the two
 * decisions and asks for another test, which reads the new state through policy(). The record
 * itself changes only in store().
 */
#include "ui/ServerTlsFields.h"

#include "model/NUTServer.h"
#include "ui/settings/SettingsSection.h"
#include "ui/SymbolIcons.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations: the editor's, where they were made.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServerEditor)
};
} // namespace

ServerTlsFields::ServerTlsFields(const NUTServer* server, QWidget* parent) : QGroupBox(Text::tr("Encryption"), parent)
{
    setObjectName(QStringLiteral("encryptionSection"));
    auto* form = new QFormLayout(this);
    mode_ = new QComboBox;
    mode_->setObjectName(QStringLiteral("tlsModeField"));
    mode_->setAccessibleName(Text::tr("Encryption"));
    for (const QString& mode : ServerForms::tlsModeChoices()) {
        mode_->addItem(mode, mode);
    }
    mode_->setToolTip(Text::tr("When offered: TLS whenever the server has it, verified. Required: never "
                               "connect without TLS. Off: plain, as NUT has always spoken."));
    form->addRow(Text::tr("TLS"), mode_);

    auto* caRow = new QHBoxLayout;
    caFile_ =
        SettingsParts::textField(QStringLiteral("tlsCAFileField"), Text::tr("CA file"), Text::tr("System CAs only"));
    auto* choose = new QPushButton(Text::tr("Choose…"));
    choose->setObjectName(QStringLiteral("chooseCAFileButton"));
    // Inside a dialog a push button is an auto-default by default, so Return typed in a text field
    // could open the file chooser.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, Text::tr("CA Certificate"), QString(),
                                                          Text::tr("PEM certificates (*.pem *.crt);;All files (*)"));
        // Cancelling the chooser returns an empty name, which must not wipe the path already in
        // the field.
        if (!file.isEmpty()) {
            caFile_->setText(file);
        }
    });
    caRow->addWidget(caFile_, 1);
    caRow->addWidget(choose);
    form->addRow(Text::tr("CA file"), caRow);

    pinRow_ = new QWidget;
    auto* pinLayout = new QHBoxLayout(pinRow_);
    pinLayout->setContentsMargins(0, 0, 0, 0);
    pinLabel_ = new PlainLabel;
    pinLabel_->setObjectName(QStringLiteral("tlsPinLabel"));
    pinLabel_->setWordWrap(true);
    pinLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    makeSecondary(pinLabel_, 0.85);
    auto* forget = new QPushButton(Text::tr("Forget"));
    forget->setObjectName(QStringLiteral("forgetPinButton"));
    forget->setAccessibleName(Text::tr("Forget the trusted certificate"));
    forget->setAutoDefault(false);
    connect(forget, &QPushButton::clicked, this, [this] {
        pin_.reset();
        updatePinLabel();
    });
    pinLayout->addWidget(pinLabel_, 1);
    pinLayout->addWidget(forget, 0, Qt::AlignTop);
    form->addRow(Text::tr("Trusted"), pinRow_);
    // updatePinLabel() hides and shows a row through form_, so this has to be set before its first
    // call below.
    form_ = form;
    // Without a record the members keep their defaults: no CA file, no pin, TLS not known to be
    // offered. The mode is chosen afterwards, for both cases.
    if (server) {
        caFile_->setText(server->tlsCAFile().value_or(QString()));
        pin_ = server->tlsPinnedSHA256();
        wasOffered_ = server->tlsWasOffered();
    }
    mode_->setCurrentIndex(mode_->findData(
        ServerForms::initialTlsMode(server ? std::optional<QString>(server->tlsMode()) : std::nullopt)));
    updatePinLabel();
    buildCertificatePanel();
}

// Creates the panel hidden, with both buttons; showOffer() decides after each test which parts
// appear. The constructor ignores the return value, since the panel is kept in certificatePanel_.
QWidget* ServerTlsFields::buildCertificatePanel()
{
    certificatePanel_ = new QWidget(this); // until the editor places it
    certificatePanel_->setObjectName(QStringLiteral("certificatePanel"));
    auto* layout = new QVBoxLayout(certificatePanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    certificateDetails_ = new PlainLabel;
    certificateDetails_->setObjectName(QStringLiteral("certificateDetails"));
    // The text describes what a server sent, so any markup in it is shown literally.
    certificateDetails_->setTextFormat(Qt::PlainText);
    certificateDetails_->setWordWrap(true);
    certificateDetails_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(certificateDetails_);
    auto* buttons = new QHBoxLayout;
    trustButton_ = new QPushButton(SymbolIcons::icon(QStringLiteral("lock.fill")), QString());
    trustButton_->setObjectName(QStringLiteral("trustCertificateButton"));
    trustButton_->setAutoDefault(false);
    connect(trustButton_, &QPushButton::clicked, this, [this] {
        // The pin has to be stored before the signal goes out: the new test takes it from
        // policy(), and would otherwise meet the same unknown certificate again.
        pin_ = offeredPin_;
        updatePinLabel();
        Q_EMIT retestRequested(); // and now it connects, over TLS
    });
    plainButton_ = new QPushButton(Text::tr("Connect Without Encryption"));
    plainButton_->setObjectName(QStringLiteral("connectPlainButton"));
    plainButton_->setAutoDefault(false);
    connect(plainButton_, &QPushButton::clicked, this, [this] {
        // Forgetting that TLS was offered makes policy() send offeredBefore as false in the next
        // test. store() writes the same value, so saving the editor keeps the choice. A later
        // encrypted test can set it again through rememberEncryption().
        wasOffered_ = false;
        Q_EMIT retestRequested();
    });
    buttons->addWidget(trustButton_);
    buttons->addWidget(plainButton_);
    buttons->addStretch();
    layout->addLayout(buttons);
    certificatePanel_->hide();
    return certificatePanel_;
}

QString ServerTlsFields::mode() const
{
    return mode_->currentData().toString();
}

// Reads the widgets as they are now, saved or not. An empty pinnedSHA256 stands for no pin, and
// spaces around the CA path are dropped, as in store().
TlsPolicy ServerTlsFields::policy(const QString& serverName) const
{
    TlsPolicy policy;
    policy.mode = TlsModes::fromText(mode_->currentData().toString());
    policy.caFile = caFile_->text().trimmed();
    policy.pinnedSHA256 = pin_.value_or(QString());
    policy.offeredBefore = wasOffered_;
    policy.serverName = serverName;
    return policy;
}

// Has to follow every change of pin_, because the label is only a copy of it. Without a pin the
// whole row goes, its "Trusted" caption included.
void ServerTlsFields::updatePinLabel()
{
    form_->setRowVisible(pinRow_, pin_.has_value());
    pinLabel_->setText(pin_ ? Text::tr("Only the certificate with SHA-256 %1").arg(fingerprintForDisplay(*pin_))
                            : QString());
}

void ServerTlsFields::showOffer(const TlsReport& report, bool succeeded, const QString& mode)
{
    using Offer = ServerForms::TlsOffer;
    // The mode comes from the caller, because the user may have changed the combo box since the
    // test started.
    const Offer offer = ServerForms::tlsOffer(report, succeeded, mode, wasOffered_);
    const std::optional<TlsCertificate> certificate =
        report.outcome ? report.outcome->certificate : std::optional<TlsCertificate>();
    // Replaced on every report, and cleared when it has no certificate, so the trust button cannot
    // pin a fingerprint left over from an earlier test.
    offeredPin_ = certificate ? std::optional<QString>(certificate->sha256) : std::nullopt;
    // An encrypted connection needs no decision about its certificate, so the details stay empty
    // then.
    certificateDetails_->setText(certificate && !report.encrypted ? ServerForms::certificateText(*certificate)
                                                                  : QString());
    certificateDetails_->setVisible(!certificateDetails_->text().isEmpty());
    trustButton_->setVisible(offer == Offer::TrustCertificate || offer == Offer::TrustNewCertificate);
    trustButton_->setText(offer == Offer::TrustNewCertificate ? Text::tr("Trust the New Certificate")
                                                              : Text::tr("Trust This Certificate"));
    plainButton_->setVisible(offer == Offer::ConnectWithoutEncryption);
    certificatePanel_->setVisible(certificateDetails_->isVisible() || offer != Offer::None);
}

void ServerTlsFields::store(NUTServer& server) const
{
    server.setTlsMode(mode_->currentData().toString());
    const QString caFile = caFile_->text().trimmed();
    // An empty field is stored as no value, which the constructor turns back into an empty field.
    server.setTlsCAFile(caFile.isEmpty() ? std::nullopt : std::optional<QString>(caFile));
    server.setTlsPinnedSHA256(pin_);
    server.setTlsWasOffered(wasOffered_);
}
