/*
 * Builds the dialog that puts one USB UPS under NUT on this computer and carries the set-up
 * through. The widgets hold the choices; setUp() copies them, turns them into a plan, awaits
 * hooks_.run and, on success, lets addRecord() switch an existing UPower record over or pass on a
 * new one. diagnose() runs once at the start and again for each newly selected UPS. Both are
 * coroutines started through detach(), so the dialog may be destroyed while they wait, and they
 * test a QPointer before touching a member again.
 */
#include "ui/NutSetupDialog.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitorAccess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(NutSetupDialog)
};
} // namespace

namespace {

// A line of words shown once there is something to say.
QLabel* hiddenNote(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->hide();
    return label;
}

} // namespace

NutSetupDialog::NutSetupDialog(QList<UsbUps> upses, NutSetupHooks hooks, ModelContext& context,
                               MonitorCommands& commands, KeychainManager& keychain, Clock& clock,
                               const QString& chosen, QWidget* parent)
    : QDialog(parent), upses_(std::move(upses)), hooks_(std::move(hooks)), context_(context), commands_(commands),
      keychain_(keychain), clock_(clock)
{
    setWindowTitle(Text::tr("Set Up NUT for This UPS"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(Text::tr(
        "NUT will serve this UPS on this computer: its commands and settings, the other computers it powers, and a "
        "clean power-off at the end of an outage. NUT's files are backed up first and put back if anything fails. "
        "You will be asked for an administrator's password once."));
    intro->setWordWrap(true);
    intro->setObjectName(QStringLiteral("nutSetupIntro"));
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    device_ = new QComboBox;
    device_->setObjectName(QStringLiteral("nutSetupDevice"));
    // Items are added in the order of upses_, so the combo box's index is also the index into that
    // list; setUp() and diagnose() rely on it.
    for (const UsbUps& ups : std::as_const(upses_)) {
        device_->addItem(ups.description());
    }
    form->addRow(Text::tr("UPS:"), device_);
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("nutSetupName"));
    // The validator restrains typing only: a half-finished match stays in the field and setText()
    // is not checked, hence the isUpsName() test that turns Set Up on and off.
    name_->setValidator(new QRegularExpressionValidator(QRegularExpression(NutSetupRequest::upsNamePattern()), name_));
    form->addRow(Text::tr("Name in NUT:"), name_);
    layout->addLayout(form);
    state_ = hiddenNote(QStringLiteral("nutSetupState"));
    layout->addWidget(state_);
    share_ = new QCheckBox(Text::tr("Let other computers on the network read this UPS"));
    share_->setObjectName(QStringLiteral("nutSetupShare"));
    controls_ = new QCheckBox(Text::tr("Let Orvik change the UPS's settings and run its commands"));
    controls_->setObjectName(QStringLiteral("nutSetupControls"));
    controls_->setChecked(true);
    restart_ = new QCheckBox(
        Text::tr("Start again when the power returns (the UPS switches its output off after a shutdown)"));
    restart_->setObjectName(QStringLiteral("nutSetupRestart"));
    restart_->setToolTip(Text::tr("At the end of a shutdown on battery, NUT tells the UPS to switch its output "
                                  "off; when the power returns the UPS switches it on again, and the computer "
                                  "starts if its firmware's \"Restore on AC power loss\" says \"Power On\"."));
    for (QCheckBox* box : {share_, controls_, restart_}) {
        layout->addWidget(box);
    }
    progress_ = new QPlainTextEdit;
    progress_->setObjectName(QStringLiteral("nutSetupProgress"));
    progress_->setReadOnly(true);
    progress_->setMaximumBlockCount(500);
    progress_->hide();
    layout->addWidget(progress_);
    result_ = hiddenNote(QStringLiteral("nutSetupResult"));
    layout->addWidget(result_);
    restartSupport_ = hiddenNote(QStringLiteral("nutSetupRestartSupport"));
    layout->addWidget(restartSupport_);

    auto* buttons = new QDialogButtonBox;
    closeButton_ = buttons->addButton(QDialogButtonBox::Cancel);
    closeButton_->setObjectName(QStringLiteral("nutSetupCancel"));
    setUpButton_ = buttons->addButton(Text::tr("Set Up"), QDialogButtonBox::AcceptRole);
    setUpButton_->setObjectName(QStringLiteral("nutSetupButton"));
    setUpButton_->setDefault(true);
    layout->addWidget(buttons);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(setUpButton_, &QPushButton::clicked, this, [this] { detach(setUp(), QStringLiteral("NUT set-up")); });
    // value() gives a default UsbUps for an index outside the list, such as the -1 of an empty
    // combo box, where operator[] would be out of bounds.
    const auto proposeName = [this](int index) { name_->setText(NutSetupRequest::suggestedName(upses_.value(index))); };
    connect(device_, &QComboBox::currentIndexChanged, this, [this, proposeName](int index) {
        proposeName(index);
        detach(diagnose(), QStringLiteral("NUT diagnosis"));
    });
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& name) { setUpButton_->setEnabled(NutSetupRequest::isUpsName(name)); });
    // Index 0 stands when chosen is empty or matches no serial. With serials A and B and B chosen,
    // first becomes 1.
    int first = 0;
    for (qsizetype i = 0; i < upses_.size(); ++i) {
        if (!chosen.isEmpty() && upses_[i].serial == chosen) {
            first = int(i);
        }
    }
    {
        // With first at 1 the change would fire the handler above, and the calls below would
        // repeat its work. With first at 0 nothing changes, as adding the items already selected
        // it, and no signal would come at all.
        const QSignalBlocker quiet(device_); // one diagnosis, below
        device_->setCurrentIndex(first);
    }
    // The name comes first because diagnose() reads it from the field.
    proposeName(first);
    detach(diagnose(), QStringLiteral("NUT diagnosis"));
}

QCoro::Task<void> NutSetupDialog::diagnose()
{
    if (!hooks_.diagnose) {
        co_return;
    }
    // Taken before the wait, like the copies below: afterwards the dialog may be gone, or the user
    // may have picked another UPS.
    QPointer<NutSetupDialog> self(this);
    const UsbUps ups = upses_.value(device_->currentIndex());
    const QString name = name_->text();
    const QString words = co_await hooks_.diagnose(ups, name);
    if (self) {
        state_->setText(Text::tr("On this computer: %1").arg(words));
        state_->show();
        adjustSize();
    }
}

// Locks the form while the helper runs. Set Up comes back without a fresh look at the name, which
// cannot have been edited while its field was off.
void NutSetupDialog::setBusy(bool busy)
{
    for (QWidget* field : std::initializer_list<QWidget*>{device_, name_, share_, controls_, restart_, setUpButton_}) {
        field->setEnabled(!busy);
    }
    closeButton_->setEnabled(!busy); // the helper runs to its end: it restores what it started
}

QCoro::Task<void> NutSetupDialog::setUp()
{
    QPointer<NutSetupDialog> self(this);
    // What is needed later is copied before the first wait; the record and the restart question
    // then concern what the plan was made from, whatever the widgets say by then.
    const UsbUps ups = upses_.value(device_->currentIndex());
    const NutSetupRequest::Choices choices{name_->text(), share_->isChecked(), controls_->isChecked(),
                                           restart_->isChecked()};
    const QByteArray plan = NutSetupRequest::plan(ups, choices);
    progress_->clear();
    progress_->show();
    adjustSize();
    result_->hide();
    restartSupport_->hide();
    setBusy(true);
    logLine(QStringLiteral("Setting up NUT for ") + ups.description());
    // Holds the guarded pointer rather than the dialog itself, since a line may still be reported
    // after the dialog is destroyed.
    const std::function<void(const QString&)> progress = [self](const QString& line) {
        if (self) {
            self->progress_->appendPlainText(line);
        }
    };
    const NutSetupRequest::Outcome outcome = co_await hooks_.run(plan, progress);
    if (!self) {
        co_return;
    }
    setBusy(false);
    logLine(QStringLiteral("NUT set-up: ") + outcome.message);
    if (outcome.ok) {
        state_->hide();
        addRecord(ups, outcome);
        if (!self) {
            co_return;
        }
        result_->setText(Text::tr("✓ Served by NUT on this computer. Orvik watches %1 on localhost as the orvik user.")
                             .arg(outcome.upsName));
        setUpButton_->hide();
        closeButton_->setText(Text::tr("Done"));
        // Asked only if the restart option went into the plan. result_ is shown after this wait,
        // so the success text and these words appear together.
        if (choices.restartAfterOutage && hooks_.restartSupport) {
            // What the UPS itself can do about it, now that NUT serves it.
            const QString words = co_await hooks_.restartSupport(outcome.upsName);
            if (!self) {
                co_return;
            }
            restartSupport_->setText(words);
            restartSupport_->show();
        }
    } else {
        result_->setText(QStringLiteral("⚠️ ") + outcome.message);
    }
    result_->show();
    adjustSize(); // room for the progress and the result, the words above unclipped
}

// Makes the record for the UPS that NUT now serves, either by rewriting the matching UPower record
// in place or by creating one. Both get the credentials first.
void NutSetupDialog::addRecord(const UsbUps& ups, const NutSetupRequest::Outcome& outcome)
{
    // The UPS's UPower record, if it has one, becomes the NUT server's, with its rules and history;
    // NUT's driver takes the device from UPower anyway.
    NUTServer* upowerRecord = nullptr;
    // A UPS without a serial matches nothing, so an empty serial cannot pair it with a record that
    // also lacks one. Should several records match, the last one wins.
    for (NUTServer* record : context_.fetch<NUTServer>()) {
        if (!ups.serial.isEmpty() && record->isUPower() && record->upowerDevice() == ups.serial) {
            upowerRecord = record;
        }
    }
    const QString label = ups.product.isEmpty() ? Text::tr("UPS") : ups.product;
    NUTServer* server = upowerRecord ? upowerRecord
                                     : new NUTServer(Text::tr("%1 (NUT on this computer)").arg(label),
                                                     QStringLiteral("localhost"), 3493, outcome.upsName);
    // Credentials go first: if the keyring refuses, an existing record has not yet been switched
    // to NUT.
    try {
        server->storeCredentials(QStringLiteral("orvik"), outcome.orvikPassword, keychain_);
    } catch (const KeychainError& error) {
        // A new record has no other owner yet, so it is freed here; an existing one was fetched
        // from the context and must stay.
        if (!upowerRecord) {
            delete server;
        }
        result_->setText(Text::tr("NUT serves the UPS, but its password could not be kept in the keyring: ") +
                         error.localizedDescription());
        return;
    }
    server->setPowersThisComputer(true);
    server->setModifiedAt(clock_.now());
    if (upowerRecord) {
        logLine(QStringLiteral("%1: switched from UPower to NUT on this computer").arg(server->name()));
        // Kind, host, port and UPS name change together and are saved before the reconnect, which
        // should find the complete NUT address.
        server->setKind(NUTServer::nutKind);
        server->setHost(QStringLiteral("localhost"));
        server->setPort(3493);
        server->setUpsName(outcome.upsName);
        context_.saveLoggingFailure(clock_.now());
        detach(commands_.reconnectServer(server), QStringLiteral("Reconnecting a server"));
        return;
    }
    server->setCreatedAt(clock_.now());
    // The new record is neither inserted nor saved here; it is passed on to addServer() complete
    // with its creation time.
    detach(commands_.addServer(server), QStringLiteral("Adding a server"));
}
