#include "ui/UpsControlsWindow.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/NUTServer.h"
#include "services/ServerTls.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel* secondaryLabel(const QString& text, const QString& objectName = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    makeSecondary(label, 0.9);
    return label;
}

// The frame of a command's or a setting's row: its name and description, a line for the state of
// its last request under them (a long reason wraps there), and the layout its controls go in.
struct ControlRow
{
    QWidget* row;
    QHBoxLayout* controls;
    QLabel* state;
};

ControlRow controlRow(const QString& kind, const QString& name, const QString& description)
{
    auto* row = new QWidget;
    row->setObjectName(kind + QLatin1Char('_') + name);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(8, 2, 0, 2);
    auto* controls = new QHBoxLayout;
    rowLayout->addLayout(controls);
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(name);
    scaleFont(title, 1.0, true);
    texts->addWidget(title);
    if (!description.isEmpty()) {
        texts->addWidget(secondaryLabel(description));
    }
    controls->addLayout(texts, 1);
    auto* state = new QLabel;
    state->setObjectName(QStringLiteral("state_") + name);
    state->setWordWrap(true);
    rowLayout->addWidget(state);
    return {row, controls, state};
}

Tone toneOf(ControlOutcome::State state)
{
    switch (state) {
    case ControlOutcome::State::succeeded:
        return Tone::Green;
    case ControlOutcome::State::accepted:
        return Tone::Blue;
    case ControlOutcome::State::failed:
        return Tone::Red;
    case ControlOutcome::State::timedOut:
        return Tone::Orange;
    }
    return Tone::Secondary;
}

void showState(QLabel* label, const QString& text, Tone tone)
{
    label->setText(text);
    label->setAccessibleName(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColour(tone));
    label->setPalette(palette);
}

bool refusesTheUser(const ControlOutcome& outcome)
{
    static const QStringList codes{QStringLiteral("ACCESS-DENIED"), QStringLiteral("USERNAME-REQUIRED"),
                                   QStringLiteral("PASSWORD-REQUIRED"), QStringLiteral("INVALID-USERNAME"),
                                   QStringLiteral("INVALID-PASSWORD")};
    return codes.contains(outcome.code);
}

} // namespace

UpsControlsWindow::UpsControlsWindow(const NUTServer& server, std::optional<QString> username,
                                     std::optional<QString> password, Clock& clock, Options options, QWidget* parent)
    : QWidget(parent), serverName_(server.name()), upsName_(server.upsName()), clock_(clock),
      options_(std::move(options)), hasCredentials_(username && password)
{
    const quint16 port = server.port() > 0 && server.port() <= 65535 ? quint16(server.port()) : quint16(3493);
    client_ = std::make_unique<NUTClient>(server.host(), port, server.upsName(), username, password);
    client_->setTlsPolicy(tlsPolicyOf(server));
    client_->setClock(clock);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("%1 — %2").arg(serverName_, upsName_));
    title->setObjectName(QStringLiteral("controlsTitle"));
    scaleFont(title, 1.3, true);
    layout->addWidget(title);
    status_ = secondaryLabel(QStringLiteral("Connecting…"), QStringLiteral("controlsStatus"));
    layout->addWidget(status_);
    if (!hasCredentials_) {
        auto* banner = new QHBoxLayout;
        banner->addWidget(secondaryLabel(QStringLiteral("Commands and settings need the user name and password of a "
                                                        "user with the rights in upsd.users; this server has none."),
                                         QStringLiteral("credentialsNote")),
                          1);
        auto* add = new QPushButton(QStringLiteral("Add Credentials..."));
        add->setObjectName(QStringLiteral("addCredentialsButton"));
        connect(add, &QPushButton::clicked, this, [this] {
            if (options_.editServer) {
                options_.editServer();
            }
        });
        banner->addWidget(add);
        layout->addLayout(banner);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    content_ = new QVBoxLayout(inner);
    content_->addStretch();
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    detach(load(), QStringLiteral("UPS controls"));
}

UpsControlsWindow::~UpsControlsWindow()
{
    if (client_) {
        client_->disconnect();
    }
}

QCoro::Task<UpsControls*> UpsControlsWindow::ready()
{
    if (!client_->isConnected()) {
        co_await client_->connectWithTimeout();
        controls_ = std::make_unique<UpsControls>(*client_, clock_, options_.timing);
    }
    co_return controls_.get();
}

QCoro::Task<void> UpsControlsWindow::load()
{
    QPointer<UpsControlsWindow> self(this);
    QList<UpsCommand> commands;
    QList<WritableVariable> variables;
    try {
        UpsControls* controls = co_await ready();
        commands = co_await controls->listCommands();
        variables = co_await controls->listWritableVariables();
    } catch (const NUTClientError& error) {
        if (self) {
            showState(status_, QStringLiteral("Could not read the controls: ") + error.localizedDescription(),
                      Tone::Red);
            loaded_ = true;
        }
        co_return;
    }
    if (self) {
        showLists(commands, variables);
    }
}

void UpsControlsWindow::showLists(const QList<UpsCommand>& commands, const QList<WritableVariable>& variables)
{
    showState(status_,
              QStringLiteral("%1 commands and %2 settings. \"OK\" from the server only means it passed a request on; "
                             "each result below is what the UPS driver reported.")
                  .arg(commands.size())
                  .arg(variables.size()),
              Tone::Secondary);
    const QString noCredentials = QStringLiteral("Disabled: no user name and password are set for this server.");

    commandsNote_ = secondaryLabel(hasCredentials_ ? QString() : noCredentials, QStringLiteral("commandsNote"));
    commandsNote_->setVisible(!hasCredentials_);
    auto* commandsBox = new QGroupBox(QStringLiteral("Commands"));
    commandsBox->setObjectName(QStringLiteral("commandsBox"));
    auto* commandsLayout = new QVBoxLayout(commandsBox);
    for (CommandGroup group : {CommandGroup::beeper, CommandGroup::batteryTest, CommandGroup::load,
                               CommandGroup::shutdown, CommandGroup::other}) {
        bool titled = false;
        for (const UpsCommand& command : commands) {
            if (commandGroup(command.name) != group) {
                continue;
            }
            if (!titled) {
                auto* title = new QLabel(commandGroupTitle(group));
                scaleFont(title, 1.0, true);
                commandsLayout->addWidget(title);
                titled = true;
            }
            commandsLayout->addWidget(commandRow(command));
        }
    }
    if (commands.isEmpty()) {
        commandsLayout->addWidget(secondaryLabel(QStringLiteral("The UPS offers no commands.")));
    }
    commandsBox_ = commandsBox;

    settingsNote_ = secondaryLabel(hasCredentials_ ? QString() : noCredentials, QStringLiteral("settingsNote"));
    settingsNote_->setVisible(!hasCredentials_);
    auto* settingsBox = new QGroupBox(QStringLiteral("Settings"));
    settingsBox->setObjectName(QStringLiteral("settingsBox"));
    auto* settingsLayout = new QVBoxLayout(settingsBox);
    for (const WritableVariable& variable : variables) {
        settingsLayout->addWidget(settingRow(variable));
    }
    if (variables.isEmpty()) {
        settingsLayout->addWidget(secondaryLabel(QStringLiteral("The UPS has no settings that can be changed.")));
    }
    settingsBox_ = settingsBox;

    commandsBox_->setEnabled(hasCredentials_);
    settingsBox_->setEnabled(hasCredentials_);
    int at = 0;
    for (QWidget* widget :
         {static_cast<QWidget*>(commandsNote_), commandsBox_, static_cast<QWidget*>(settingsNote_), settingsBox_}) {
        content_->insertWidget(at++, widget);
    }
    loaded_ = true;
}

QWidget* UpsControlsWindow::commandRow(const UpsCommand& command)
{
    // Its state line is found by name when the command runs.
    const ControlRow frame = controlRow(QStringLiteral("command"), command.name, command.description);
    QHBoxLayout* layout = frame.controls;
    auto* button = new QPushButton(cutsPower(command.name) ? QStringLiteral("Run...") : QStringLiteral("Run"));
    button->setObjectName(QStringLiteral("run_") + command.name);
    button->setAccessibleName(QStringLiteral("Run ") + command.name);
    connect(button, &QPushButton::clicked, this,
            [this, command] { detach(run(command), QStringLiteral("UPS command")); });
    layout->addWidget(button, 0, Qt::AlignTop);
    return frame.row;
}

QWidget* UpsControlsWindow::settingRow(const WritableVariable& variable)
{
    const ControlRow frame = controlRow(QStringLiteral("setting"), variable.name, variable.description);
    QHBoxLayout* layout = frame.controls;
    QLabel* state = frame.state;

    QWidget* editor = nullptr;
    std::function<QString()> valueOf;
    switch (variable.kind) {
    case WritableVariable::Kind::choice: {
        auto* choices = new QComboBox;
        choices->addItems(variable.choices);
        choices->setCurrentText(variable.value);
        valueOf = [choices] { return choices->currentText(); };
        editor = choices;
        break;
    }
    case WritableVariable::Kind::range: {
        auto* number = new QDoubleSpinBox;
        double low = variable.ranges.first().first;
        double high = variable.ranges.first().second;
        for (const auto& [from, to] : variable.ranges) {
            low = std::min(low, from);
            high = std::max(high, to);
        }
        number->setRange(low, high);
        number->setDecimals(0);
        number->setValue(variable.value.toDouble());
        valueOf = [number] { return QString::number(number->value(), 'f', 0); };
        editor = number;
        break;
    }
    case WritableVariable::Kind::number:
    case WritableVariable::Kind::text: {
        auto* text = new QLineEdit(variable.value);
        if (variable.maxLength > 0) {
            text->setMaxLength(variable.maxLength);
        }
        valueOf = [text] { return text->text(); };
        editor = text;
        break;
    }
    }
    editor->setObjectName(QStringLiteral("edit_") + variable.name);
    editor->setAccessibleName(variable.name);
    editor->setMinimumWidth(110);
    layout->addWidget(editor, 0, Qt::AlignTop);
    auto* applyButton = new QPushButton(QStringLiteral("Apply"));
    applyButton->setObjectName(QStringLiteral("apply_") + variable.name);
    applyButton->setAccessibleName(QStringLiteral("Apply ") + variable.name);
    connect(applyButton, &QPushButton::clicked, this, [this, variable, valueOf, state] {
        const QString value = valueOf();
        if (const std::optional<QString> problem = valueProblem(variable, value)) {
            showState(state, QStringLiteral("Not sent: %1 takes %2").arg(variable.name, *problem), Tone::Red);
            return;
        }
        detach(apply(variable, value), QStringLiteral("UPS setting"));
    });
    layout->addWidget(applyButton, 0, Qt::AlignTop);
    return frame.row;
}

std::unique_ptr<QMessageBox> UpsControlsWindow::confirmation(const QString& command, const QString& description,
                                                             const QString& ups, const QString& serverName)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Cut the Power?"),
                                      QStringLiteral("Run %1 on the UPS %2 of %3?").arg(command, ups, serverName),
                                      QMessageBox::Yes | QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("cutPowerQuestion"));
    box->setInformativeText(
        (description.isEmpty() ? QString() : description + QStringLiteral(".\n\n")) +
        QStringLiteral("Everything plugged into the UPS %1 loses power, this computer too if it is one of them.")
            .arg(ups));
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Run ") + command);
    box->setDefaultButton(QMessageBox::Cancel);
    return box;
}

QCoro::Task<void> UpsControlsWindow::run(UpsCommand command)
{
    QPointer<UpsControlsWindow> self(this);
    auto* state = findChild<QLabel*>(QStringLiteral("state_") + command.name);
    auto* button = findChild<QPushButton*>(QStringLiteral("run_") + command.name);
    if (cutsPower(command.name)) {
        const std::unique_ptr<QMessageBox> question =
            confirmation(command.name, command.description, upsName_, serverName_);
        const bool go = options_.confirm ? options_.confirm(*question) : question->exec() == QMessageBox::Yes;
        if (!self || !go) {
            co_return;
        }
    }
    showState(state, QStringLiteral("Sending…"), Tone::Secondary);
    button->setEnabled(false);
    ControlOutcome outcome;
    std::optional<QString> testResult;
    try {
        UpsControls* controls = co_await ready();
        outcome = co_await controls->runCommand(command.name);
        const bool done = outcome.state == ControlOutcome::State::succeeded;
        if (done && commandGroup(command.name) == CommandGroup::batteryTest && self) {
            const QString variable = QStringLiteral("ups.test.result");
            const QString ask = NutProtocol::commandLine(QStringLiteral("GET VAR"), {upsName_, variable});
            const QString reply = co_await client_->sendCommand(ask);
            testResult = NutProtocol::getVarValue(reply, upsName_, variable);
        }
    } catch (const NUTClientError& error) {
        outcome = {ControlOutcome::State::failed, QString(), QStringLiteral("Failed: ") + error.localizedDescription()};
    }
    if (!self) {
        co_return;
    }
    button->setEnabled(true);
    if (testResult) {
        outcome.text += QStringLiteral("; the UPS reports: ") + *testResult;
    }
    logLine(QStringLiteral("UPS command %1 on %2: %3").arg(command.name, serverName_, outcome.text));
    showOutcome(state, outcome);
    if (refusesTheUser(outcome)) {
        refuse(ControlRequest::Kind::command, outcome.text);
    }
}

QCoro::Task<void> UpsControlsWindow::apply(WritableVariable variable, QString value)
{
    QPointer<UpsControlsWindow> self(this);
    auto* state = findChild<QLabel*>(QStringLiteral("state_") + variable.name);
    auto* button = findChild<QPushButton*>(QStringLiteral("apply_") + variable.name);
    showState(state, QStringLiteral("Sending…"), Tone::Secondary);
    button->setEnabled(false);
    ControlOutcome outcome;
    std::optional<QString> readBack;
    try {
        UpsControls* controls = co_await ready();
        outcome = co_await controls->setVariable(variable.name, value);
        if (self && outcome.state != ControlOutcome::State::failed) {
            const QString ask = NutProtocol::commandLine(QStringLiteral("GET VAR"), {upsName_, variable.name});
            const QString reply = co_await client_->sendCommand(ask);
            readBack = NutProtocol::getVarValue(reply, upsName_, variable.name);
        }
    } catch (const NUTClientError& error) {
        outcome = {ControlOutcome::State::failed, QString(), QStringLiteral("Failed: ") + error.localizedDescription()};
    }
    if (!self) {
        co_return;
    }
    button->setEnabled(true);
    if (readBack) {
        outcome.text += QStringLiteral("; the UPS now reads %1").arg(*readBack);
    }
    logLine(QStringLiteral("UPS setting %1 on %2 to \"%3\": %4").arg(variable.name, serverName_, value, outcome.text));
    showOutcome(state, outcome);
    if (refusesTheUser(outcome)) {
        refuse(ControlRequest::Kind::setting, outcome.text);
    }
}

void UpsControlsWindow::showOutcome(QLabel* state, const ControlOutcome& outcome)
{
    showState(state, outcome.text, toneOf(outcome.state));
}

void UpsControlsWindow::refuse(ControlRequest::Kind kind, const QString& why)
{
    const bool commands = kind == ControlRequest::Kind::command;
    QLabel* note = commands ? commandsNote_ : settingsNote_;
    QWidget* box = commands ? commandsBox_ : settingsBox_;
    note->setText(QStringLiteral("Disabled: ") + why.section(QStringLiteral("Failed: "), 1));
    note->setVisible(true);
    box->setEnabled(false);
}
