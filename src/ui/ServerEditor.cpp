/*
 * Builds and runs the dialog that adds or edits a server record. The constructor assembles the
 * sections and fills them from the record; after that updateButtons() and updateDeviceSection()
 * redraw from shared state: the field texts, upsName_, availableUPS_, hasDiscoveredDevices_ and
 * isLoading_. A connection test runs as a coroutine and hands its result to applyOutcome(), which
 * changes that state and takes the progress layer away. A new server can be saved only after a
 * test has found devices. save() then writes one record and addSeveral() writes several, and both
 * put the credentials in the keyring before the monitor is given a record.
 */
#include "ui/ServerEditor.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitorAccess.h"
#include "nut/NUTClientError.h"
#include "ui/BatteryCareFields.h"
#include "ui/PowerValueField.h"
#include "ui/ServerTlsFields.h"
#include "ui/SymbolIcons.h"
#include "ui/WholeServerChecks.h"
#include "ui/Widgets.h"

#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServerEditor)
};
} // namespace

namespace {

// The box has no parent yet; the layout it is added to takes ownership.
QGroupBox* section(const QString& title, const QString& objectName)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(objectName);
    return box;
}

// A line of text with a symbol before it.
QWidget* note(const QString& symbol, const QColor& colour, const QString& text, const QString& objectName = {})
{
    // The object name goes to the label and not to the row, because updateDeviceSection() looks up
    // "foundDevicesNote" as a QLabel to change its text.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(symbolLabel(symbol, colour, 16), 0, Qt::AlignTop);
    auto* label = new PlainLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

// An empty field means "none".
std::optional<QString> optionalText(const QString& text)
{
    // A cleared field must compare equal to a missing user: save() compares this result with
    // storedUsername_, and an empty string in an optional would differ from nullopt.
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text;
}

QLineEdit* field(const QString& objectName, const QString& placeholder, const QString& accessibleName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setPlaceholderText(placeholder);
    edit->setAccessibleName(accessibleName);
    return edit;
}

} // namespace

// Widgets are created first, then filled, then connected, and only then are the update functions
// called. They use their widgets without null checks (wholeServer_ in updateButtons() excepted),
// so a call moved further up would reach pointers that are not set yet. hasDiscoveredDevices_
// starts true for an existing record, which already names its UPS and can be saved without a test.
ServerEditor::ServerEditor(NUTServer* server, ModelContext& context, MonitorCommands& commands,
                           KeychainManager& keychain, Clock& clock, QWidget* parent)
    : QDialog(parent), server_(server), context_(context), clock_(clock), commands_(commands), keychain_(keychain),
      hasDiscoveredDevices_(server != nullptr)
{
    setObjectName(QStringLiteral("serverEditor"));
    const bool isNew = server == nullptr;
    setWindowTitle(isNew ? Text::tr("Add Server") : Text::tr("Edit Server"));
    // The sections scroll; the buttons under them stay in sight on any screen.
    auto* outer = new QVBoxLayout(this);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollingPane(content, QStringLiteral("editorScroll")), 1);

    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(QStringLiteral("server.rack"), palette().color(QPalette::WindowText), 28));
    auto* title = new PlainLabel(windowTitle());
    title->setObjectName(QStringLiteral("editorTitle"));
    scaleFont(title, 1.4, true);
    header->addWidget(title, 1);
    layout->addLayout(header);

    layout->addWidget(buildServerSection());
    tls_ = new ServerTlsFields(server);
    // The TLS fields can ask for another test, which takes the same path as a click on the test
    // button.
    connect(tls_, &ServerTlsFields::retestRequested, this, &ServerEditor::testConnection);
    layout->addWidget(tls_);
    layout->addWidget(buildAuthenticationSection());
    layout->addWidget(buildDeviceSection());

    auto* options = section(Text::tr("Options"), QStringLiteral("optionsSection"));
    auto* optionsLayout = new QVBoxLayout(options);
    enabled_ = new QCheckBox(Text::tr("Enable Monitoring"));
    enabled_->setObjectName(QStringLiteral("enableMonitoring"));
    // The test of isNew comes first, so a null server is never dereferenced; a new server starts
    // enabled.
    enabled_->setChecked(isNew || server->isEnabled());
    optionsLayout->addWidget(enabled_);
    // A new server is most often the one this computer runs on; only the user knows.
    powerValue_ = new PowerValueField(isNew ? 1 : server->powerValue(), QStringLiteral("powersThisComputer"));
    powersThisComputer_ = powerValue_->check();
    optionsLayout->addWidget(powerValue_);
    // Ticking the box makes user and password mandatory, so both the login texts and the buttons
    // depend on it. The connection is made after the field has its starting value; the calls at
    // the end of the constructor cover that value.
    connect(powersThisComputer_, &QCheckBox::toggled, this, [this] {
        updateAuthenticationTitle();
        updateButtons();
    });
    auto* powersNote = new PlainLabel(
        Text::tr("Orvik logs in to the UPS so its server waits for this %1 before cutting the power, and "
                 "shuts it down when the UPS is critical. This needs a user and password from the server.")
            .arg(PlatformWords::computer()));
    powersNote->setWordWrap(true);
    makeSecondary(powersNote, 0.9);
    optionsLayout->addWidget(powersNote);
    layout->addWidget(options);
    battery_ = new BatteryCareFields(server);
    layout->addWidget(battery_);

    testSection_ = section(Text::tr("Connection Test"), QStringLiteral("connectionTestSection"));
    auto* testColumn = new QVBoxLayout(testSection_);
    auto* testLayout = new QHBoxLayout;
    testSymbol_ = new PlainLabel;
    testSymbol_->setFixedSize(18, 18);
    testResult_ = new PlainLabel;
    testResult_->setObjectName(QStringLiteral("testResult"));
    testResult_->setWordWrap(true);
    testResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    testLayout->addWidget(testSymbol_, 0, Qt::AlignTop);
    testLayout->addWidget(testResult_, 1);
    testColumn->addLayout(testLayout);
    // The panel comes from tls_ but is shown here, under the test result it belongs to.
    // runConnectionTest() hides it before each test.
    testColumn->addWidget(tls_->certificatePanel());
    testSection_->hide();
    layout->addWidget(testSection_);
    layout->addStretch();

    auto* buttons = new QDialogButtonBox;
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    saveButton_ = buttons->addButton(isNew ? Text::tr("Add") : Text::tr("Save"), QDialogButtonBox::AcceptRole);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    saveButton_->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, &ServerEditor::save);
    outer->addWidget(buttons);

    // The progress layer over everything while a test runs.
    busyOverlay_ = new QWidget(this);
    busyOverlay_->setObjectName(QStringLiteral("busyOverlay"));
    busyOverlay_->setAttribute(Qt::WA_StyledBackground);
    // The id selector limits the background to the layer; without it the spinner inside would be
    // tinted as well. An alpha of 51 out of 255 is 20 percent black.
    busyOverlay_->setStyleSheet(QStringLiteral("#busyOverlay { background: rgba(0, 0, 0, 51); }"));
    auto* overlayLayout = new QVBoxLayout(busyOverlay_);
    auto* spinner = new QProgressBar;
    // Equal ends of the range turn the bar into a busy indicator, as the length of a test is not
    // known.
    spinner->setRange(0, 0);
    spinner->setFixedWidth(int(spinner->sizeHint().width() * 1.5));
    spinner->setAccessibleName(Text::tr("Testing connection"));
    overlayLayout->addWidget(spinner, 0, Qt::AlignCenter);
    busyOverlay_->hide();

    if (server) {
        name_->setText(server->name());
        host_->setText(server->host());
        port_->setText(QString::number(server->port()));
        upsName_ = server->upsName();
        // Stored credentials open the authentication section with them filled in.
        if (const auto credentials = keychain_.retrieveCredentials(server->keyringAccount())) {
            // Kept apart from the field so that save() can tell whether the user was changed. It
            // stays empty when the keyring returns nothing for the record.
            storedUsername_ = credentials->username;
            username_->setText(credentials->username.value_or(QString()));
            password_->setText(credentials->password.value_or(QString()));
            // Either part alone is enough to open the section, so a stored user without a password
            // is not hidden.
            setAuthenticationOpen(credentials->username.has_value() || credentials->password.has_value());
        }
    }
    // Connected after the fields are filled, so loading a record does not run updateButtons() once
    // per field.
    for (QLineEdit* edit : {name_, host_, port_, username_, password_}) {
        connect(edit, &QLineEdit::textChanged, this, &ServerEditor::updateButtons);
    }
    // These calls bring the dialog to its first consistent state. The title comes first because it
    // may open the login section.
    updateAuthenticationTitle();
    updateDeviceSection();
    updateButtons();
    fitToScreen(this, {520, 760});
}

QWidget* ServerEditor::buildServerSection()
{
    auto* box = section(Text::tr("Server Information"), QStringLiteral("serverSection"));
    auto* form = new QFormLayout(box);
    name_ = field(QStringLiteral("nameField"), Text::tr("e.g., Office UPS"), Text::tr("Name"));
    host_ = field(QStringLiteral("hostField"), Text::tr("e.g., 192.168.1.100 or ups.local"), Text::tr("Host"));
    port_ = field(QStringLiteral("portField"), QString(), Text::tr("Port"));
    // The usual port of a NUT server, as a start for new records; the constructor overwrites it
    // with the stored port when a record is edited.
    port_->setText(QStringLiteral("3493"));
    form->addRow(Text::tr("Name"), name_);
    form->addRow(Text::tr("Host"), host_);
    form->addRow(Text::tr("Port"), port_);
    testButton_ = new QPushButton(SymbolIcons::icon(QStringLiteral("network")), Text::tr("Test Connection"));
    testButton_->setObjectName(QStringLiteral("testConnectionButton"));
    // In a dialog a push button is auto-default and would take over the Return key when focused.
    // updateButtons() alone decides which button Return presses.
    testButton_->setAutoDefault(false);
    connect(testButton_, &QPushButton::clicked, this, &ServerEditor::testConnection);
    form->addRow(QString(), testButton_);
    return box;
}

QWidget* ServerEditor::buildAuthenticationSection()
{
    // The box has no title of its own, since the toggle button below acts as its heading and
    // changes its text.
    auto* box = section(QString(), QStringLiteral("authenticationSection"));
    auto* layout = new QVBoxLayout(box);
    authenticationToggle_ = new QToolButton;
    authenticationToggle_->setObjectName(QStringLiteral("authenticationToggle"));
    authenticationToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    authenticationToggle_->setAutoRaise(true);
    connect(authenticationToggle_, &QToolButton::clicked, this,
            [this] { setAuthenticationOpen(!authenticationOpen_); });
    layout->addWidget(authenticationToggle_);
    authenticationHint_ = new PlainLabel;
    authenticationHint_->setObjectName(QStringLiteral("authenticationHint"));
    authenticationHint_->setWordWrap(true);
    makeSecondary(authenticationHint_, 0.9);
    layout->addWidget(authenticationHint_);

    authenticationFields_ = new QWidget;
    auto* form = new QFormLayout(authenticationFields_);
    form->setContentsMargins(0, 0, 0, 0);
    username_ = field(QStringLiteral("usernameField"), QString(), Text::tr("Username"));
    password_ = field(QStringLiteral("passwordField"), QString(), Text::tr("Password"));
    showPassword_ = revealButton(password_, Text::tr("password"), QStringLiteral("showPasswordButton"));
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(password_, 1);
    passwordRow->addWidget(showPassword_);
    form->addRow(Text::tr("Username"), username_);
    form->addRow(Text::tr("Password"), passwordRow);
    form->addRow(note(QStringLiteral("info.circle"), palette().color(QPalette::PlaceholderText),
                      Text::tr("Credentials are stored securely in %1").arg(PlatformWords::keyringName())));
    layout->addWidget(authenticationFields_);
    // Must follow the creation of the toggle and the fields, which it changes. The constructor
    // opens the section again when there are stored credentials or a login is required.
    setAuthenticationOpen(false);
    return box;
}

QWidget* ServerEditor::buildDeviceSection()
{
    auto* box = section(Text::tr("UPS Device"), QStringLiteral("deviceSection"));
    auto* layout = new QVBoxLayout(box);
    deviceStates_ = new QStackedWidget;
    deviceStates_->setObjectName(QStringLiteral("deviceStates"));

    auto* discovery = new QWidget;
    discovery->setObjectName(QStringLiteral("discoveryRequired"));
    auto* discoveryLayout = new QVBoxLayout(discovery);
    discoveryLayout->setContentsMargins(0, 0, 0, 0);
    discoveryLayout->addWidget(note(QStringLiteral("exclamationmark.triangle.fill"), toneColour(Tone::Orange),
                                    Text::tr("UPS Device Discovery Required\nClick 'Test Connection' "
                                             "above to discover available UPS devices on your server")));
    discoveryLayout->addWidget(note(QStringLiteral("info.circle"), toneColour(Tone::Blue),
                                    Text::tr("You must test the connection to automatically detect and select "
                                             "your UPS device. Manual entry is disabled to prevent typos.")));

    auto* current = new QWidget;
    current->setObjectName(QStringLiteral("currentDevice"));
    auto* currentLayout = new QVBoxLayout(current);
    currentLayout->setContentsMargins(0, 0, 0, 0);
    auto* currentRow = new QHBoxLayout;
    currentRow->addWidget(new PlainLabel(Text::tr("Current UPS Device")));
    currentDevice_ = new PlainLabel;
    currentDevice_->setObjectName(QStringLiteral("currentDeviceName"));
    currentDevice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    currentRow->addWidget(currentDevice_, 1);
    QLabel* lock = symbolLabel(QStringLiteral("lock.fill"), palette().color(QPalette::PlaceholderText), 16);
    lock->setToolTip(Text::tr("UPS name is read-only. Click 'Test Connection' to change it."));
    lock->setAccessibleName(lock->toolTip());
    currentRow->addWidget(lock);
    currentLayout->addLayout(currentRow);
    auto* changeHint = new PlainLabel(Text::tr("To change the UPS device, click 'Test Connection' to discover "
                                               "available devices"));
    changeHint->setWordWrap(true);
    makeSecondary(changeHint, 0.9);
    currentLayout->addWidget(changeHint);

    auto* picker = new QWidget;
    picker->setObjectName(QStringLiteral("pickerState"));
    auto* pickerLayout = new QFormLayout(picker);
    pickerLayout->setContentsMargins(0, 0, 0, 0);
    picker_ = new QComboBox;
    picker_->setObjectName(QStringLiteral("devicePicker"));
    picker_->setToolTip(Text::tr("Select the UPS device to monitor. The name in [brackets] is the actual device "
                                 "identifier."));
    picker_->setAccessibleName(Text::tr("Select UPS Device"));
    // activated is sent only for a choice made by the user. Refilling the list in
    // updateDeviceSection() therefore cannot overwrite upsName_ with whatever entry happens to be
    // current.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        // The item's data holds the bare UPS name, while its label also carries the description.
        upsName_ = picker_->itemData(index).toString();
        updateButtons();
    });
    pickerLayout->addRow(Text::tr("Select UPS Device"), picker_);
    // Starts empty; updateDeviceSection() fills in the number of devices found.
    pickerLayout->addRow(note(QStringLiteral("checkmark.circle.fill"), toneColour(Tone::Green), QString(),
                              QStringLiteral("foundDevicesNote")));
    auto* identifierHint = new PlainLabel(Text::tr("The name in [brackets] is the device identifier used by NUT"));
    makeSecondary(identifierHint, 0.9);
    pickerLayout->addRow(identifierHint);

    // Every UPS of the server at once, for a new server that has several.
    wholeServer_ = new WholeServerChecks;
    connect(wholeServer_, &WholeServerChecks::checksChanged, this, &ServerEditor::updateButtons);
    connect(wholeServer_, &WholeServerChecks::addRequested, this, &ServerEditor::addSeveral);
    pickerLayout->addRow(wholeServer_);

    // updateDeviceSection() uses the DeviceSection value as the page index, so the order of these
    // three calls must match the order of that enumeration.
    deviceStates_->addWidget(discovery);
    deviceStates_->addWidget(current);
    deviceStates_->addWidget(picker);
    layout->addWidget(deviceStates_);
    return box;
}

void ServerEditor::setAuthenticationOpen(bool open)
{
    // Closing only hides the fields. Their text stays and is still used by a test and by saving.
    authenticationOpen_ = open;
    authenticationFields_->setVisible(open);
    authenticationToggle_->setIcon(
        SymbolIcons::icon(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right")));
}

// A UPS that powers this computer needs a login: the section is open and says so; otherwise a
// login is only for servers that ask for one.
void ServerEditor::updateAuthenticationTitle()
{
    const bool required = powersThisComputer_->isChecked();
    const QString title = required ? Text::tr("Login (Required)") : Text::tr("Login (Optional)");
    authenticationToggle_->setText(title);
    authenticationToggle_->setAccessibleName(title);
    authenticationHint_->setText(
        required ? Text::tr("A UPS that powers this %1 needs a user of its NUT server that may log in as a "
                            "monitor (\"upsmon\" in the server's upsd.users).")
                       .arg(PlatformWords::computer())
                 : Text::tr("Only needed if your NUT server asks for a login."));
    username_->setPlaceholderText(required ? Text::tr("Required") : Text::tr("Optional"));
    password_->setPlaceholderText(required ? Text::tr("Required") : Text::tr("Optional"));
    // The section is only ever opened here. Unticking the box leaves it open, so a login being
    // typed does not vanish.
    if (required && !authenticationOpen_) {
        setAuthenticationOpen(true);
    }
}

void ServerEditor::updateDeviceSection()
{
    // Chooses the page from three facts: whether there is a record, whether the last outcome found
    // devices, and whether a list of devices is at hand. The list outlives a later failed test, so
    // an existing record keeps its picker then, while a new one goes back to the discovery page.
    const ServerForms::DeviceSection state =
        ServerForms::deviceSection(server_.isNull(), hasDiscoveredDevices_, !availableUPS_.isEmpty());
    deviceStates_->setCurrentIndex(int(state));
    currentDevice_->setText(upsName_);
    picker_->clear();
    for (const auto& [label, name] : ServerForms::pickerEntries(availableUPS_)) {
        picker_->addItem(label, name);
    }
    // findData() gives -1 for a name the list does not have. The box then shows no choice, and
    // upsName_ is left as it was.
    picker_->setCurrentIndex(picker_->findData(upsName_));
    // Adding several at once is offered only for a new server with at least two devices; an editor
    // opened on a record changes that record alone.
    wholeServer_->setDevices(availableUPS_, server_.isNull() && availableUPS_.size() > 1);
    if (auto* found = findChild<QLabel*>(QStringLiteral("foundDevicesNote"))) {
        found->setText(ServerForms::foundText(availableUPS_.size()) +
                       (availableUPS_.size() > 1 ? Text::tr(": choose one above.") : QStringLiteral(".")));
    }
}

void ServerEditor::updateButtons()
{
    // Only the presence of a port is checked here. A text that is not a number is reported by the
    // test itself, where the user can read why.
    testButton_->setEnabled(!host_->text().isEmpty() && !port_->text().isEmpty() && !isLoading_);
    // Two conditions must both hold: every needed field is filled after a discovery, and a UPS
    // that powers this computer has both user and password. With the box ticked and no password,
    // Save stays disabled even after a good test.
    saveButton_->setEnabled(
        ServerForms::canSave(name_->text(), host_->text(), port_->text(), upsName_, hasDiscoveredDevices_) &&
        ServerForms::credentialsComplete(powersThisComputer_->isChecked(), username_->text(), password_->text()));
    // Return presses what comes next: the test until the server can be saved, then Add or Save.
    saveButton_->setDefault(saveButton_->isEnabled());
    testButton_->setDefault(!saveButton_->isEnabled());
    if (wholeServer_) { // built after the fields that call this
        // The records are named from the server's descriptions: the name field may stay empty.
        wholeServer_->updateButton(
            !isLoading_ &&
            ServerForms::canSave(QStringLiteral("-"), host_->text(), port_->text(), upsName_, hasDiscoveredDevices_) &&
            ServerForms::credentialsComplete(powersThisComputer_->isChecked(), username_->text(), password_->text()));
    }
}

void ServerEditor::setLoading(bool loading)
{
    isLoading_ = loading;
    // The geometry is set again on each call and the layer is raised, so that it covers the whole
    // dialog and lies above its sibling widgets.
    busyOverlay_->setGeometry(rect());
    busyOverlay_->setVisible(loading);
    busyOverlay_->raise();
    // Must come after isLoading_ is set, because the test button and the button for several UPSes
    // are disabled by it.
    updateButtons();
}

void ServerEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Keeps the layer over the whole dialog when its size changes during a test. The layer is used
    // unchecked, so it has to exist before the first resize event arrives.
    busyOverlay_->setGeometry(rect());
}

void ServerEditor::testConnection()
{
    // Starts the coroutine and returns without waiting, so the window keeps handling events while
    // the server answers.
    detach(runConnectionTest(), QStringLiteral("Testing the connection"));
}

QCoro::Task<void> ServerEditor::runConnectionTest()
{
    // Each way out of this function while the editor exists goes through applyOutcome(), which
    // ends the loading state. A new early return must do the same, or the layer stays over the
    // dialog.
    setLoading(true);
    testSection_->hide();
    tls_->certificatePanel()->hide();
    const std::optional<qint64> port = ServerForms::portNumber(port_->text());
    if (!port) {
        applyOutcome(ServerForms::invalidPortOutcome());
        co_return;
    }
    // Named values, not temporaries: g++ 12 destroys temporaries of a conditional expression
    // inside a co_await twice.
    const QString host = host_->text();
    const std::optional<QString> username = optionalText(username_->text());
    const std::optional<QString> password = optionalText(password_->text());
    // A server without a name yet is given to the TLS policy under its host instead.
    const TlsPolicy tls = tls_->policy(name_->text().isEmpty() ? host_->text() : name_->text());
    // Taken before the wait, so that the offer made afterwards is judged by the mode the test was
    // run with.
    const QString mode = tls_->mode();
    // Shared with the call, which fills it while it runs. It is also read after a failure, when
    // there is no return value to carry TLS details.
    auto report = std::make_shared<ConnectionTestReport>();
    QPointer<ServerEditor> self(this);
    ServerForms::TestOutcome outcome;
    try {
        const UPSTable devices = co_await commands_.discover(host, *port, username, password, tls, report);
        // The guarded pointer becomes null when the dialog is destroyed during the wait. It must
        // be checked before any member is touched, here and again in the catch block.
        if (!self) {
            co_return; // the editor was closed while the server answered
        }
        availableUPS_ = devices;
        // The list of devices gives the basic outcome, and the login rights then extend its text
        // and may turn it into a failure. upsName_ is passed so that a device already chosen is
        // not replaced by a preselected one.
        outcome = ServerForms::withRights(ServerForms::discoveryOutcome(devices, upsName_), report->rights,
                                          username.value_or(QString()), powersThisComputer_->isChecked());
        if (const QString note = ServerForms::tlsTestNote(*report); !note.isEmpty()) {
            outcome.text += QStringLiteral("\n") + note;
        }
        // Reached only when the discovery returned normally, so a failed connection does not
        // change what is remembered about encryption.
        tls_->rememberEncryption(report->encrypted);
    } catch (const NUTClientError& error) {
        if (!self) {
            co_return;
        }
        // availableUPS_ keeps its earlier list, but the outcome clears hasDiscoveredDevices_. Save
        // is therefore disabled until another test succeeds, also for an existing record.
        outcome = ServerForms::failureOutcome(error.localizedDescription());
    }
    // The offer is prepared before applyOutcome(), which makes the window grow: the certificate
    // panel is part of the test section and has to be counted in its height.
    tls_->showOffer(*report, outcome.success, mode);
    applyOutcome(outcome);
}

void ServerEditor::applyOutcome(const ServerForms::TestOutcome& outcome)
{
    // The state is set first because updateDeviceSection() and setLoading() below read it. success
    // and hasDiscoveredDevices are separate: a refused login shows a red result, yet the devices
    // found can still be picked and saved.
    hasDiscoveredDevices_ = outcome.hasDiscoveredDevices;
    if (outcome.preselected) {
        upsName_ = *outcome.preselected;
    }
    const QColor colour = toneColour(outcome.success ? Tone::Green : Tone::Red);
    testResult_->setText(outcome.text);
    QPalette palette = testResult_->palette();
    // The text is red only for a failure; a success keeps the normal text colour and shows green
    // in the symbol alone. The dialog's own palette needs "this" because the local variable has
    // the same name.
    palette.setColor(QPalette::WindowText, outcome.success ? this->palette().color(QPalette::WindowText) : colour);
    testResult_->setPalette(palette);
    testSymbol_->setPixmap(SymbolIcons::tinted(outcome.success ? QStringLiteral("checkmark.circle.fill")
                                                               : QStringLiteral("xmark.circle.fill"),
                                               colour)
                               .pixmap(18, 18));
    testSection_->setProperty("success", outcome.success);
    testSection_->show();
    // The result and a certificate are read before anything is trusted: the window grows to show
    // them as far as the screen allows, and the sections scroll beyond that.
    growToFit(this);
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("editorScroll"))) {
        // Showing the section only schedules a new layout. Running it now gives the section its
        // real position before the scroll area moves to it.
        layout()->activate();
        scroll->ensureWidgetVisible(testSection_);
    }
    updateDeviceSection();
    // Comes last, so that updateButtons() inside it sees the new device and discovery state.
    setLoading(false);
}

void ServerEditor::addSeveral()
{
    const std::optional<qint64> port = ServerForms::portNumber(port_->text());
    const QStringList checked = wholeServer_->checkedUpsNames();
    // Needs a port a record can hold, no record being edited and at least two checked devices; a
    // single one is the business of save().
    if (!port || *port < 1 || *port > 65535 || server_ || checked.size() < 2) {
        return;
    }
    // Names of the existing records, so that a new one with the same description gets its UPS name
    // added.
    QStringList taken;
    for (const NUTServer* other : context_.fetch<NUTServer>()) {
        taken << other->name();
    }
    const QList<ServerForms::WholeServerRecord> records =
        ServerForms::wholeServerRecords(availableUPS_, checked, taken);
    // One account name with a fresh UUID for the whole group. Each record below gets it, which is
    // how they share one keyring item.
    const QString account = NUTServer::sharedAccount(host_->text(), int(*port), QUuid::createUuid());
    // The records belong to this list until they are handed over, so the return after a keyring
    // error deletes all of them.
    std::vector<std::unique_ptr<NUTServer>> servers;
    for (const ServerForms::WholeServerRecord& record : records) {
        auto server = std::make_unique<NUTServer>(record.recordName, host_->text(), int(*port), record.upsName);
        server->setCreatedAt(clock_.now());
        server->setModifiedAt(clock_.now());
        server->setIsEnabled(enabled_->isChecked());
        // Only the UPS chosen in the picker takes the value from the options. With "a" and "b"
        // checked, "a" chosen and a value of 1, "a" gets 1 and "b" gets 0.
        server->setPowerValue(record.upsName == upsName_ ? powerValue_->powerValue() : 0);
        server->setCredentialsAccount(account);
        tls_->store(*server);
        servers.push_back(std::move(server));
    }
    // One item for all of them, saved before any record: nothing is added when the keyring refuses.
    try {
        // Writing through the first record is enough, because all of them carry the same account.
        servers.front()->storeCredentials(optionalText(username_->text()), optionalText(password_->text()), keychain_);
    } catch (const KeychainError& error) {
        showKeychainError(error.localizedDescription());
        return;
    }
    logLine(QStringLiteral("Adding %1 UPSes of %2:%3 at once").arg(servers.size()).arg(host_->text()).arg(*port));
    for (std::unique_ptr<NUTServer>& server : servers) {
        // release() ends the list's ownership as the record passes to the monitor. The dialog
        // closes without waiting for these tasks.
        detach(commands_.addServer(server.release()), QStringLiteral("Adding a server"));
    }
    accept();
}

void ServerEditor::save()
{
    const std::optional<qint64> port = ServerForms::portNumber(port_->text());
    if (!port) {
        return;
    }
    // portNumber() accepts any whole number it can parse. For 70000 the outcome is shown and
    // hasDiscoveredDevices_ cleared, so a new test is needed before saving.
    if (*port < 1 || *port > 65535) {
        // A port changed after a successful test: a record cannot hold it.
        applyOutcome(ServerForms::invalidPortOutcome());
        return;
    }
    const std::optional<QString> user = optionalText(username_->text());
    const std::optional<QString> secret = optionalText(password_->text());
    if (!server_) {
        auto* server = new NUTServer(name_->text(), host_->text(), int(*port), upsName_);
        server->setCreatedAt(clock_.now());
        server->setModifiedAt(clock_.now());
        server->setIsEnabled(enabled_->isChecked());
        server->setPowerValue(powerValue_->powerValue());
        battery_->store(*server);
        tls_->store(*server);
        try {
            server->storeCredentials(user, secret, keychain_);
        } catch (const KeychainError& error) {
            // The record has not been handed to anyone yet, so it is deleted here. The editor
            // stays open with its fields intact for another try.
            delete server;
            showKeychainError(error.localizedDescription());
            return;
        }
        detach(commands_.addServer(server), QStringLiteral("Adding a server"));
        accept();
        return;
    }
    // A record that shares its server's keyring item with other UPSes of the server keeps sharing
    // it while it names the same server and user; moved elsewhere, it takes an item of its own.
    if (server_->credentialsAccount() &&
        (server_->host() != host_->text() || server_->port() != int(*port) || storedUsername_ != user) &&
        context_.keyringItemShared(*server_)) {
        server_->setCredentialsAccount(std::nullopt);
    }
    server_->setName(name_->text());
    server_->setHost(host_->text());
    server_->setPort(int(*port));
    server_->setUpsName(upsName_);
    server_->setIsEnabled(enabled_->isChecked());
    server_->setPowerValue(powerValue_->powerValue());
    battery_->store(*server_);
    tls_->store(*server_);
    server_->setModifiedAt(clock_.now());
    try {
        server_->storeCredentials(user, secret, keychain_);
    } catch (const KeychainError& error) {
        showKeychainError(error.localizedDescription());
        return;
    }
    // Only reached once the keyring has taken the credentials; after an error the return above
    // leaves the legacy ones in place.
    server_->clearLegacyCredentials();
    // A store that cannot write keeps the changes in memory and says why in the log.
    context_.saveLoggingFailure(clock_.now());
    // Follows the setters and the save, so the new connection starts from the updated record.
    detach(commands_.reconnectServer(server_), QStringLiteral("Reconnecting a server"));
    accept();
}

void ServerEditor::showKeychainError(const QString& description)
{
    auto* alert = new QMessageBox(QMessageBox::Warning, Text::tr("Keyring Error"),
                                  ServerForms::keychainErrorMessage(description), QMessageBox::Ok, this);
    alert->setObjectName(QStringLiteral("keychainErrorAlert"));
    // open() returns at once, so the box cannot be a local variable; it deletes itself when
    // closed.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}
