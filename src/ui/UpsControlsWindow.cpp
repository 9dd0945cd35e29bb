/*
 * Lists the commands and settings a UPS offers, runs or changes them on request, and shows under
 * each what came of it. The constructor starts load(), which waits for the connection and passes
 * both lists to showLists(); that fills two boxes whose rows showPage() makes one page at a time.
 * A click leads to run() or apply(), which find their row's widgets by object name, as the page
 * may have been replaced while they waited. The window may also be closed at any wait, so the
 * coroutines hold a QPointer to it and test it before they touch a member again.
 */
#include "ui/UpsControlsWindow.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/NUTServer.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCoroTimer>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(UpsControlsWindow)
};
} // namespace

namespace {

// The object name is optional: the labels that are only read by the user go without one.
QLabel* secondaryLabel(const QString& text, const QString& objectName = {})
{
    auto* label = new PlainLabel(text);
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
    // The texts already stand in it at the left with all the stretch; the caller adds its editor
    // and buttons after them.
    QHBoxLayout* controls;
    QLabel* state;
};

// The object names come from the NUT name, which is how other methods reach the row later: the
// command "beeper.mute" gives a row "command_beeper.mute" and a state line "state_beeper.mute".
// The row has no parent yet, and the caller puts it into a layout.
ControlRow controlRow(const QString& kind, const QString& name, const QString& description)
{
    auto* row = new QWidget;
    row->setObjectName(kind + QLatin1Char('_') + name);
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(8, 2, 0, 2);
    auto* controls = new QHBoxLayout;
    rowLayout->addLayout(controls);
    // What it does leads; NUT's own name follows, for those who look it up.
    auto* texts = new QVBoxLayout;
    // Without a description the NUT name takes the title's place, and the second line that would
    // repeat it is left out.
    auto* title = new PlainLabel(description.isEmpty() ? name : description);
    title->setObjectName(QStringLiteral("title_") + name);
    title->setWordWrap(true);
    scaleFont(title, 1.0, true);
    texts->addWidget(title);
    if (!description.isEmpty()) {
        texts->addWidget(secondaryLabel(Text::tr("NUT name: ") + name));
    }
    controls->addLayout(texts, 1);
    // Empty until the first request, when showState() fills it in.
    auto* state = new PlainLabel;
    state->setObjectName(QStringLiteral("state_") + name);
    state->setWordWrap(true);
    rowLayout->addWidget(state);
    return {row, controls, state};
}

// Blue keeps a request that was only passed on apart from the green of one that is known to have
// worked. The switch has no default, so a compiler can warn when a new state is not given a
// colour; the return after it covers a value outside the enumeration.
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

// Text and colour change together, so a label never keeps the red of an earlier failure. The
// accessible name is set too, for screen readers to give the new text.
void showState(QLabel* label, const QString& text, Tone tone)
{
    label->setText(text);
    label->setAccessibleName(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColour(tone));
    label->setPalette(palette);
}

// True when the server's code says that the user lacks the rights or the credentials are missing
// or wrong. Other requests of the same kind would meet the same answer, so run() and apply() then
// disable the whole box instead of one row.
bool refusesTheUser(const ControlOutcome& outcome)
{
    static const QStringList codes{QStringLiteral("ACCESS-DENIED"), QStringLiteral("USERNAME-REQUIRED"),
                                   QStringLiteral("PASSWORD-REQUIRED"), QStringLiteral("INVALID-USERNAME"),
                                   QStringLiteral("INVALID-PASSWORD")};
    return codes.contains(outcome.code);
}

} // namespace

// The connection must not be null, as it is asked for its credentials at once. Members are
// initialised in the order of their declaration, so connection_ has to be declared before
// hasCredentials_. After the move only connection_ may be used, not the parameter.
UpsControlsWindow::UpsControlsWindow(const NUTServer& server, std::unique_ptr<UpsControlsConnection> connection,
                                     Options options, QWidget* parent)
    : QWidget(parent), serverName_(server.name()), upsName_(server.upsName()), options_(std::move(options)),
      connection_(std::move(connection)), hasCredentials_(connection_->hasCredentials())
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new PlainLabel(QStringLiteral("%1 — %2").arg(serverName_, upsName_));
    title->setObjectName(QStringLiteral("controlsTitle"));
    scaleFont(title, 1.3, true);
    layout->addWidget(title);
    status_ = secondaryLabel(Text::tr("Connecting…"), QStringLiteral("controlsStatus"));
    layout->addWidget(status_);
    if (!hasCredentials_) {
        auto* banner = new QHBoxLayout;
        banner->addWidget(secondaryLabel(Text::tr("Commands and settings need the user name and password of a "
                                                  "user with the rights in upsd.users; this server has none."),
                                         QStringLiteral("credentialsNote")),
                          1);
        auto* add = new QPushButton(Text::tr("Add Credentials..."));
        add->setObjectName(QStringLiteral("addCredentialsButton"));
        connect(add, &QPushButton::clicked, this, [this] {
            // The callback is optional; without one the button does nothing.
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
    // The stretch stays last and holds the boxes at the top, as showLists() inserts them in front
    // of it.
    content_->addStretch();
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
    // Comes last because the task starts running at once, inside this constructor, and uses
    // status_ and content_.
    detach(load(), QStringLiteral("UPS controls"));
}

UpsControlsWindow::~UpsControlsWindow() = default;

// Reads both lists before it shows either, so a failure in the second leaves the window with the
// error alone and no half-filled lists.
QCoro::Task<void> UpsControlsWindow::load()
{
    QPointer<UpsControlsWindow> self(this);
    ControlListing<UpsCommand> commands;
    ControlListing<WritableVariable> variables;
    try {
        UpsControls* controls = co_await connection_->ready();
        commands = co_await controls->listCommands();
        variables = co_await controls->listWritableVariables();
    } catch (const NUTClientError& error) {
        if (self) {
            showState(status_, Text::tr("Could not read the controls: ") + error.localizedDescription(), Tone::Red);
            // Also set after a failure: it says that loading has ended, not that there is
            // something to show.
            loaded_ = true;
        }
        co_return;
    }
    // The window may have been closed during the waits above, and the lists then have nowhere to
    // go.
    if (self) {
        co_await showLists(commands, variables);
    }
}

namespace {
// "1,000 more commands are not shown: only the first 2,000 are.": what a listing's cap left out.
QString notShownText(qsizetype count, const QString& what)
{
    return Text::tr("%1 more %2 are not shown: only the first %3 are.")
        .arg(QLocale().toString(qlonglong(count)), what, QLocale().toString(qlonglong(UpsControls::maxListed)));
}

QPushButton* pageButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    return button;
}
} // namespace

// Takes the lists by value, so they live in the coroutine through its waits. It appends to
// commands_ and sets up both pagers, so it is meant to run once per window.
QCoro::Task<void> UpsControlsWindow::showLists(ControlListing<UpsCommand> commands,
                                               ControlListing<WritableVariable> variables)
{
    QPointer<UpsControlsWindow> self(this);
    // Counts what the UPS offers and not what is listed: 2,000 items and 1,000 not listed are
    // given as 3,000.
    QString summary = Text::tr("%1 commands and %2 settings. \"OK\" from the server only means it passed a "
                               "request on; each result below is what the UPS driver reported.")
                          .arg(QLocale().toString(qlonglong(commands.items.size() + commands.notListed)),
                               QLocale().toString(qlonglong(variables.items.size() + variables.notListed)));
    if (commands.detailsLeftOut || variables.detailsLeftOut) {
        summary += Text::tr(" Descriptions past the first %1 KB are left out.").arg(UpsControls::maxDetailBytes / 1024);
    }
    showState(status_, summary, Tone::Secondary);
    const QString noCredentials = Text::tr("Disabled: no user name and password are set for this server.");

    // Commands by what they do, the groups in a fixed order.
    for (CommandGroup group : {CommandGroup::beeper, CommandGroup::batteryTest, CommandGroup::load,
                               CommandGroup::shutdown, CommandGroup::other}) {
        // One pass over the list for each group keeps the server's order within the group. A
        // command whose group is missing from the outer list would not be shown at all, so a new
        // CommandGroup has to be added there.
        for (const UpsCommand& command : std::as_const(commands.items)) {
            if (commandGroup(command.name) == group) {
                commands_ << command;
            }
        }
    }
    variables_ = variables.items;

    commandsNote_ = secondaryLabel(hasCredentials_ ? QString() : noCredentials, QStringLiteral("commandsNote"));
    commandsNote_->setVisible(!hasCredentials_);
    auto* commandsBox = new QGroupBox(Text::tr("Commands"));
    commandsBox->setObjectName(QStringLiteral("commandsBox"));
    auto* commandsLayout = new QVBoxLayout(commandsBox);
    commandsBox_ = commandsBox;
    commandPages_.what = Text::tr("commands");
    // The count must be set before addPager(), which decides by it whether the page buttons are
    // shown.
    commandPages_.count = int(commands_.size());
    // Called by showPage() with an index into commands_, which must not change once the pager is
    // in use.
    commandPages_.addRow = [this](QVBoxLayout* into, int index, bool firstOnPage) {
        const CommandGroup group = commandGroup(commands_[index].name);
        // A title is due where the group changes, and again at the top of a page that begins in
        // the middle of a group. The first row of all is always first on its page, so index - 1 is
        // not reached with index 0.
        if (firstOnPage || commandGroup(commands_[index - 1].name) != group) {
            auto* title = new PlainLabel(commandGroupTitle(group));
            scaleFont(title, 1.0, true);
            into->addWidget(title);
        }
        into->addWidget(commandRow(commands_[index]));
    };
    addPager(commandPages_, commandsLayout);
    if (commands_.isEmpty()) {
        commandsLayout->addWidget(secondaryLabel(Text::tr("The UPS offers no commands.")));
    }
    if (commands.notListed > 0) {
        commandsLayout->addWidget(
            secondaryLabel(notShownText(commands.notListed, Text::tr("commands")), QStringLiteral("commandsNotShown")));
    }

    settingsNote_ = secondaryLabel(hasCredentials_ ? QString() : noCredentials, QStringLiteral("settingsNote"));
    settingsNote_->setVisible(!hasCredentials_);
    auto* settingsBox = new QGroupBox(Text::tr("Settings"));
    settingsBox->setObjectName(QStringLiteral("settingsBox"));
    auto* settingsLayout = new QVBoxLayout(settingsBox);
    settingsBox_ = settingsBox;
    settingPages_.what = Text::tr("settings");
    settingPages_.count = int(variables_.size());
    // Settings have no groups, so whether a row is the first on its page does not matter here.
    settingPages_.addRow = [this](QVBoxLayout* into, int index, bool) {
        into->addWidget(settingRow(variables_[index]));
    };
    addPager(settingPages_, settingsLayout);
    if (variables_.isEmpty()) {
        settingsLayout->addWidget(secondaryLabel(Text::tr("The UPS has no settings that can be changed.")));
    }
    if (variables.notListed > 0) {
        settingsLayout->addWidget(secondaryLabel(notShownText(variables.notListed, Text::tr("settings")),
                                                 QStringLiteral("settingsNotShown")));
    }

    // The box is disabled and not its rows: a child of a disabled widget is disabled with it, and
    // that also holds for rows that showPage() puts in later.
    commandsBox_->setEnabled(hasCredentials_);
    settingsBox_->setEnabled(hasCredentials_);
    // Inserted at 0 to 3, ahead of the stretch that the constructor added, with each note right
    // above its box.
    int at = 0;
    for (QWidget* widget :
         {static_cast<QWidget*>(commandsNote_), commandsBox_, static_cast<QWidget*>(settingsNote_), settingsBox_}) {
        content_->insertWidget(at++, widget);
    }
    co_await showPage(commandPages_, 0);
    // The wait may have outlasted the window, and settingPages_ is part of it.
    if (!self) {
        co_return;
    }
    co_await showPage(settingPages_, 0);
    if (self) {
        // Set only when the first page of both boxes is in place.
        loaded_ = true;
    }
}

// The page's rows go first in the box, its position and buttons after them (shown only when
// there is more than one page).
void UpsControlsWindow::addPager(ListPages& pages, QVBoxLayout* box)
{
    pages.box = box;
    auto* bar = new QHBoxLayout;
    const QString prefix = pages.what;
    pages.position = secondaryLabel(QString(), prefix + Text::tr("Page"));
    pages.previous = pageButton(Text::tr("Previous"), prefix + Text::tr("Previous"));
    pages.next = pageButton(Text::tr("Next"), prefix + Text::tr("Next"));
    bar->addWidget(pages.position, 1);
    bar->addWidget(pages.previous);
    bar->addWidget(pages.next);
    box->addLayout(bar);
    const bool paged = pages.count > rowsPerPage;
    for (QWidget* widget : {static_cast<QWidget*>(pages.position), static_cast<QWidget*>(pages.previous),
                            static_cast<QWidget*>(pages.next)}) {
        widget->setVisible(paged);
    }
    ListPages* list = &pages;
    connect(pages.previous, &QPushButton::clicked, this,
            [this, list] { detach(showPage(*list, list->page - 1), QStringLiteral("UPS controls page")); });
    connect(pages.next, &QPushButton::clicked, this,
            [this, list] { detach(showPage(*list, list->page + 1), QStringLiteral("UPS controls page")); });
}

// A page's rows are made out of sight, a few between two turns of the event loop, and go into
// the window together: a visible layout would be laid out again for every few rows, and a long
// list all at once would hold up the monitor.
QCoro::Task<void> UpsControlsWindow::showPage(ListPages& pages, int page)
{
    QPointer<UpsControlsWindow> self(this);
    // Rounds up: with 50 rows to a page, 120 rows make (120 + 49) / 50 = 3 pages. An empty list
    // still has one page, without rows.
    const int pageCount = std::max(1, (pages.count + rowsPerPage - 1) / rowsPerPage);
    // Keeps a step past either end on the first or last page.
    page = std::clamp(page, 0, pageCount - 1);
    // Numbers this build. A later call for the same list raises the counter, and that is how a
    // build still under way learns that it has been overtaken.
    const int generation = ++pages.generation;
    // With the window as its parent, a half-made page is deleted along with the window.
    auto* rows = new QWidget(this);
    rows->hide();
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    const int first = page * rowsPerPage;
    // The last page may be shorter: with 120 rows and 50 to a page, the third one runs from 100 to
    // 120, with the end not included.
    const int end = std::min(pages.count, first + rowsPerPage);
    const std::chrono::milliseconds nextTurn{0};
    for (int i = first; i < end; ++i) {
        // No wait before the first row, and a page of at most rowsPerTurn rows is made without
        // any.
        if (i > first && (i - first) % rowsPerTurn == 0) {
            co_await QCoro::sleepFor(nextTurn);
            // Tested before the generation, because `pages` belongs to the window. The rows went
            // with the window, so there is nothing to delete here.
            if (!self) {
                co_return;
            }
            if (generation != pages.generation) {
                delete rows; // another page was asked for meanwhile
                co_return;
            }
        }
        pages.addRow(layout, i, i == first);
    }
    // The old page stays on screen until the new one is complete. Its widgets and state lines end
    // here, which is why run() and apply() look theirs up again after waiting.
    delete pages.rows;
    pages.rows = rows;
    // Index 0 puts the rows above the bar with the page buttons, which addPager() placed in the
    // box before.
    pages.box->insertWidget(0, rows);
    rows->show();
    pages.page = page;
    pages.position->setText(
        Text::tr("%1–%2 of %3 %4")
            .arg(QLocale().toString(first + 1), QLocale().toString(end), QLocale().toString(pages.count), pages.what));
    pages.previous->setEnabled(page > 0);
    pages.next->setEnabled(page + 1 < pageCount);
}

QWidget* UpsControlsWindow::commandRow(const UpsCommand& command)
{
    // Its state line is found by name when the command runs.
    const ControlRow frame = controlRow(QStringLiteral("command"), command.name, command.description);
    QHBoxLayout* layout = frame.controls;
    // The dots announce the question that run() asks before such a command is sent.
    auto* button = new QPushButton(cutsPower(command.name) ? Text::tr("Run...") : Text::tr("Run"));
    button->setObjectName(QStringLiteral("run_") + command.name);
    button->setAccessibleName(Text::tr("Run %1").arg(command.name));
    connect(button, &QPushButton::clicked, this,
            [this, command] { detach(run(command), QStringLiteral("UPS command")); });
    layout->addWidget(button, 0, Qt::AlignTop);
    return frame.row;
}

// Picks an editor by the kind of the variable and hides the difference behind `valueOf`, which
// gives the text to send. The value is checked when "Apply" is clicked, and a problem is shown in
// the row without anything being sent.
QWidget* UpsControlsWindow::settingRow(const WritableVariable& variable)
{
    const ControlRow frame = controlRow(QStringLiteral("setting"), variable.name, variable.description);
    QHBoxLayout* layout = frame.controls;
    QLabel* state = frame.state;

    QWidget* editor = nullptr;
    std::function<QString()> valueOf;
    // Each case has to set both `editor` and `valueOf`, which are used below without a test, so a
    // new kind needs a case of its own.
    switch (variable.kind) {
    case WritableVariable::Kind::choice: {
        auto* choices = new QComboBox;
        choices->addItems(variable.choices);
        choices->setCurrentText(variable.value);
        // The pointer stays good for as long as it is used: the editor and the "Apply" button
        // belong to the same row and are deleted together.
        valueOf = [choices] { return choices->currentText(); };
        editor = choices;
        break;
    }
    case WritableVariable::Kind::range: {
        auto* number = new QDoubleSpinBox;
        // Needs at least one range. A spin box has one span only, so it gets the lowest and the
        // highest bound: 100 to 110 and 200 to 240 become 100 to 240. That lets 150 be entered,
        // and valueProblem() is asked about the value before it is sent.
        double low = variable.ranges.first().first;
        double high = variable.ranges.first().second;
        for (const auto& [from, to] : variable.ranges) {
            low = std::min(low, from);
            high = std::max(high, to);
        }
        // Before setValue(), since a fresh spin box ends at 99.99 and would cut 230 down to that.
        number->setRange(low, high);
        number->setDecimals(0);
        number->setValue(variable.value.toDouble());
        // The format "f" with no decimals writes plain digits: 1000000 stays "1000000", where the
        // default format would make it "1e+06".
        valueOf = [number] { return QString::number(number->value(), 'f', 0); };
        editor = number;
        break;
    }
    case WritableVariable::Kind::number:
    case WritableVariable::Kind::text: {
        auto* text = new QLineEdit(variable.value);
        // Zero or less means that no limit is known; passing 0 on would leave a field that takes
        // no text.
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
    auto* applyButton = new QPushButton(Text::tr("Apply"));
    applyButton->setObjectName(QStringLiteral("apply_") + variable.name);
    applyButton->setAccessibleName(Text::tr("Apply %1").arg(variable.name));
    connect(applyButton, &QPushButton::clicked, this, [this, variable, valueOf, state] {
        const QString value = valueOf();
        if (const std::optional<QString> problem = valueProblem(variable, value)) {
            showState(state, Text::tr("Not sent: %1 takes %2").arg(variable.name, *problem), Tone::Red);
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
    // With a description both are named, as in "Turn off the load" (load.off), so the user can
    // check the exact command. Giving arg() all texts in one call matters: a "%1" within a
    // server's text is then not filled in by the next one.
    const QString what = description.isEmpty() ? command : QStringLiteral("\"%1\" (%2)").arg(description, command);
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, Text::tr("Cut the Power?"),
                                             Text::tr("Run %1 on the UPS %2 of %3?").arg(what, ups, serverName),
                                             QMessageBox::Yes | QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("cutPowerQuestion"));
    box->setTextFormat(Qt::PlainText); // the description is the server's text
    box->setInformativeText(
        Text::tr("Everything plugged into the UPS %1 loses power, this computer too if it is one of them.").arg(ups));
    box->button(QMessageBox::Yes)->setText(Text::tr("Cut the Power"));
    // Pressing Enter without reading therefore cancels.
    box->setDefaultButton(QMessageBox::Cancel);
    return box;
}

// Takes the command by value: turning the page deletes the button and the copy held by its
// connection while this coroutine still waits. The widgets looked up at the start exist because
// the click came from their row.
QCoro::Task<void> UpsControlsWindow::run(UpsCommand command)
{
    QPointer<UpsControlsWindow> self(this);
    auto* state = findChild<QLabel*>(QStringLiteral("state_") + command.name);
    auto* button = findChild<QPushButton*>(QStringLiteral("run_") + command.name);
    if (cutsPower(command.name)) {
        const std::unique_ptr<QMessageBox> question =
            confirmation(command.name, command.description, upsName_, serverName_);
        // exec() runs an event loop of its own in which the window can be closed, so `self` is
        // tested right after it. Anything but "Yes" ends here, with nothing sent and the row left
        // as it was.
        const bool go = options_.confirm ? options_.confirm(*question) : question->exec() == QMessageBox::Yes;
        if (!self || !go) {
            co_return;
        }
    }
    showState(state, Text::tr("Sending…"), Tone::Secondary);
    // Prevents a second click from sending the command again while the first is under way.
    button->setEnabled(false);
    ControlOutcome outcome;
    std::optional<QString> testResult;
    try {
        UpsControls* controls = co_await connection_->ready();
        outcome = co_await controls->runCommand(command.name);
        const bool done = outcome.state == ControlOutcome::State::succeeded;
        // Only a battery test that is known to have succeeded has a result to fetch. `self` is
        // tested since connection_ belongs to the window.
        if (done && commandGroup(command.name) == CommandGroup::batteryTest && self) {
            testResult = co_await connection_->readVariable(QStringLiteral("ups.test.result"));
        }
    } catch (const NUTClientError& error) {
        // An exception becomes an ordinary failed outcome, so the log, the state line and the
        // button are handled in one place below.
        outcome = {ControlOutcome::State::failed, QString(), Text::tr("Failed: ") + error.localizedDescription()};
    }
    if (!self) {
        co_return;
    }
    // Found again: the user may have turned to another page meanwhile.
    state = findChild<QLabel*>(QStringLiteral("state_") + command.name);
    button = findChild<QPushButton*>(QStringLiteral("run_") + command.name);
    // Null when the row's page is no longer shown. The outcome is then still logged, though no
    // state line is there to take it.
    if (button) {
        button->setEnabled(true);
    }
    if (testResult) {
        outcome.text += Text::tr("; the UPS reports: ") + *testResult;
    }
    logLine(QStringLiteral("UPS command %1 on %2: %3").arg(command.name, serverName_, outcome.text));
    if (state) {
        showOutcome(state, outcome);
    }
    // Comes after the button was enabled again, and still wins: a button in a disabled box cannot
    // be used.
    if (refusesTheUser(outcome)) {
        refuse(ControlRequest::Kind::command, outcome.text);
    }
}

// Works like run(), with no question asked, and reads the variable again afterwards, so that the
// outcome can be judged by the value the UPS now has. Both parameters are copies for the same
// reason as there.
QCoro::Task<void> UpsControlsWindow::apply(WritableVariable variable, QString value)
{
    QPointer<UpsControlsWindow> self(this);
    auto* state = findChild<QLabel*>(QStringLiteral("state_") + variable.name);
    auto* button = findChild<QPushButton*>(QStringLiteral("apply_") + variable.name);
    showState(state, Text::tr("Sending…"), Tone::Secondary);
    button->setEnabled(false);
    ControlOutcome outcome;
    std::optional<QString> readBack;
    try {
        UpsControls* controls = co_await connection_->ready();
        outcome = co_await controls->setVariable(variable.name, value);
        // Only a clear failure leaves nothing to check. After a time-out or a mere acceptance the
        // new value may have been taken all the same, and the reading can tell.
        if (self && outcome.state != ControlOutcome::State::failed) {
            readBack = co_await connection_->readVariable(variable.name);
        }
    } catch (const NUTClientError& error) {
        outcome = {ControlOutcome::State::failed, QString(), Text::tr("Failed: ") + error.localizedDescription()};
    }
    if (!self) {
        co_return;
    }
    state = findChild<QLabel*>(QStringLiteral("state_") + variable.name);
    button = findChild<QPushButton*>(QStringLiteral("apply_") + variable.name);
    if (button) {
        button->setEnabled(true);
    }
    // Done before logging and showing, so both give the outcome as it stands after the comparison.
    // `readBack` is empty when nothing was read.
    outcome = withReadBack(outcome, variable.name, value, readBack);
    logLine(QStringLiteral("UPS setting %1 on %2 to \"%3\": %4").arg(variable.name, serverName_, value, outcome.text));
    if (state) {
        showOutcome(state, outcome);
    }
    if (refusesTheUser(outcome)) {
        refuse(ControlRequest::Kind::setting, outcome.text);
    }
}

void UpsControlsWindow::showOutcome(QLabel* state, const ControlOutcome& outcome)
{
    showState(state, outcome.text, toneOf(outcome.state));
}

// Closes one box and leaves the other usable, as a user may have the right to one kind of request
// only. Nothing here opens the box again, so the note stays as its explanation.
void UpsControlsWindow::refuse(ControlRequest::Kind kind, const QString& why)
{
    const bool commands = kind == ControlRequest::Kind::command;
    QLabel* note = commands ? commandsNote_ : settingsNote_;
    QWidget* box = commands ? commandsBox_ : settingsBox_;
    // Keeps what follows the first "Failed: ", so "Failed: access denied" turns into "Disabled:
    // access denied". The prefix has to be the same translated text that the outcome was made
    // with.
    note->setText(Text::tr("Disabled: ") + why.section(Text::tr("Failed: "), 1));
    note->setVisible(true);
    box->setEnabled(false);
}
