/*
 * Builds the dialog that adds or edits a shutdown rule. form_ sits between the widgets and the
 * rule: the constructor fills the widgets from it, readForm() copies them back on each change, and
 * updateRows() asks RuleForms which fields apply, what the preview says and what is wrong. The
 * rule itself is not written to until save(), so Cancel has nothing to undo. Rows and problem
 * labels are found by object name in rows_ and problemLabels_, which makes those names part of the
 * logic: renaming one means renaming it where it is looked up.
 */
#include "ui/RuleEditor.h"

#include "core/Clock.h"
#include "core/PlatformTexts.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"
#include "rules/ConditionTypes.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RuleEditor)
};
} // namespace

namespace {

// Adds the texts in order to an empty box, so that item i stands for enum value i; readForm()
// casts the index straight back. Sorting the box or putting an item in front would shift the
// meaning of the choices.
template <typename E, size_t N>
void fillEnum(QComboBox* box, const std::array<const char*, N>& texts)
{
    for (size_t i = 0; i < N; ++i) {
        box->addItem(QString::fromUtf8(texts[i]), int(i));
    }
}

QLabel* redText(const QString& text, const QString& objectName)
{
    auto* label = new PlainLabel(text);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toneColour(Tone::Red));
    label->setPalette(palette);
    return label;
}

QLabel* code(const QString& text)
{
    // Grey at an alpha of 40 out of 255 lets the window's colour through, so the box suits light
    // and dark themes alike.
    auto* label = new BadgeLabel(text, QColor(127, 127, 127, 40), QPalette().color(QPalette::WindowText));
    label->setContentsMargins(4, 4, 4, 4);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Builds the help shown with the script action; it is text only and runs no command. The bold
// lines use QLabel, which recognises their markup as rich text. The widget has no parent until the
// constructor puts it in a layout, and updateRows() shows or hides it as a whole.
QWidget* scriptHelp()
{
    auto* help = new QWidget;
    help->setObjectName(QStringLiteral("scriptHelp"));
    auto* layout = new QVBoxLayout(help);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* advanced = new QLabel(Text::tr("<b>⚠️ Advanced Feature: Scripts run with your user permissions</b>"));
    QPalette orange = advanced->palette();
    orange.setColor(QPalette::WindowText, toneColour(Tone::Orange));
    advanced->setPalette(orange);
    layout->addWidget(advanced);
    auto* sudo = new PlainLabel(Text::tr("To run commands requiring administrator privileges, use sudo in your script. "
                                         "You can configure passwordless sudo for specific commands in /etc/sudoers."));
    sudo->setWordWrap(true);
    layout->addWidget(sudo);
    layout->addWidget(new QLabel(Text::tr("<b>Setting up passwordless sudo for emergency shutdown:</b>")));
    layout->addWidget(new PlainLabel(Text::tr("1. Open Terminal and run:")));
    layout->addWidget(code(QStringLiteral("sudo visudo")));
    layout->addWidget(new PlainLabel(Text::tr("2. Add this line at the end (replace 'yourusername'):")));
    layout->addWidget(code(QStringLiteral("yourusername ALL=(ALL) NOPASSWD: /sbin/shutdown")));
    layout->addWidget(new PlainLabel(Text::tr("3. Save and exit (Ctrl+O, Enter, Ctrl+X)")));
    layout->addWidget(new QLabel(Text::tr("<b>Example script for emergency hard shutdown:</b>")));
    layout->addWidget(
        code(QStringLiteral("#!/bin/bash\n# Emergency UPS shutdown - no confirmations\nsudo /sbin/shutdown -h now")));
    layout->addWidget(redText(Text::tr("⚠️ Warning: Hard shutdown can cause data loss or file corruption. Only use "
                                       "in emergency power failure situations. Test your script before relying on "
                                       "it!"),
                              QStringLiteral("scriptWarning")));
    return help;
}

// For values of a few digits, kept as text: the form holds what was typed and RuleForms judges it,
// so unfinished input can stay in the field.
QLineEdit* shortField(const QString& objectName, const QString& placeholder, const QString& accessibleName)
{
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(accessibleName);
    field->setMaximumWidth(120);
    return field;
}

} // namespace

// A null rule means adding, which decides the title and the button's text here and the path taken
// in save(). The servers are fetched once, so the picker lists those known when the dialog opened.
RuleEditor::RuleEditor(ShutdownRule* rule, ModelContext& context, Clock& clock, QWidget* parent)
    : QDialog(parent), rule_(rule), context_(context), clock_(clock), servers_(context.fetch<NUTServer>())
{
    setObjectName(QStringLiteral("ruleEditor"));
    setWindowTitle(rule ? Text::tr("Edit Rule") : Text::tr("Add Rule"));
    form_ = RuleForms::formFor(rule, servers_.isEmpty() ? nullptr : servers_.first());
    // Kept in a member and read at each click, so replacing it changes what the button does; an
    // empty function or an empty path leaves the field as it is.
    chooseScript_ = [this] {
        return QFileDialog::getOpenFileName(this, Text::tr("Choose a Script"), QString(),
                                            Text::tr("Scripts (*.sh *.bash);;All files (*)"));
    };

    auto* outer = new QVBoxLayout(this);
    // Only the form scrolls. The buttons are added to the outer layout further down, so Save and
    // Cancel stay in sight when the form is taller than the window.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    auto* information = new QGroupBox(Text::tr("Rule Information"));
    auto* informationForm = new QFormLayout(information);
    name_ = new QLineEdit(form_.name);
    name_->setObjectName(QStringLiteral("ruleNameField"));
    name_->setPlaceholderText(Text::tr("e.g., Emergency Shutdown"));
    name_->setAccessibleName(Text::tr("Rule Name"));
    informationForm->addRow(Text::tr("Rule Name"), name_);
    server_ = new QComboBox;
    server_->setObjectName(QStringLiteral("serverPicker"));
    server_->setAccessibleName(Text::tr("Server"));
    // The invalid QVariant marks the item that is no server: readForm() tests the data and not the
    // position.
    server_->addItem(Text::tr("Select Server"), QVariant());
    for (const NUTServer* server : servers_) {
        server_->addItem(server->name(), server->id());
    }
    // findData() gives -1 if the rule's server is not in the list. Nothing is then selected,
    // currentData() is invalid, and readForm() records no server, just as for item 0.
    server_->setCurrentIndex(form_.serverId ? server_->findData(*form_.serverId) : 0);
    informationForm->addRow(Text::tr("Server"), server_);
    layout->addWidget(information);

    auto* condition = new QGroupBox(Text::tr("Condition"));
    auto* conditionLayout = new QVBoxLayout(condition);
    conditionType_ = new QComboBox;
    conditionType_->setObjectName(QStringLiteral("conditionTypePicker"));
    fillEnum<ShutdownConditionType>(conditionType_, EnumRawValues<ShutdownConditionType>::texts);
    conditionType_->setCurrentIndex(int(form_.conditionType));
    conditionLayout->addWidget(
        row(Text::tr("Condition Type"), conditionType_, QString(), QStringLiteral("conditionTypeRow")));
    comparison_ = new QComboBox;
    comparison_->setObjectName(QStringLiteral("comparisonPicker"));
    // The position is cast to ComparisonOperator in readForm(), so the labels must stay in the
    // order of that enum.
    for (const char* label : {"Less than", "Less than or equal", "Greater than", "Greater than or equal", "Equal to"}) {
        comparison_->addItem(QString::fromLatin1(label));
    }
    comparison_->setCurrentIndex(int(form_.comparison));
    conditionLayout->addWidget(row(Text::tr("Comparison"), comparison_, QString(), QStringLiteral("comparisonRow")));
    threshold_ = shortField(QStringLiteral("thresholdField"), QStringLiteral("20"), Text::tr("Threshold"));
    threshold_->setText(form_.threshold);
    // The percent sign is only a start: updateRows() puts in the unit of the chosen condition. It
    // must not be empty, though, because row() makes a unit label only for a non-empty unit.
    conditionLayout->addWidget(
        row(Text::tr("Threshold"), threshold_, QStringLiteral("%"), QStringLiteral("thresholdRow")));
    runtime_ = shortField(QStringLiteral("runtimeField"), QStringLiteral("10"), Text::tr("Runtime"));
    runtime_->setText(form_.secondaryThreshold);
    conditionLayout->addWidget(row(Text::tr("Runtime"), runtime_, Text::tr("minutes"), QStringLiteral("runtimeRow")));
    holdTime_ = shortField(QStringLiteral("holdTimeField"), QStringLiteral("30"), Text::tr("Hold Time"));
    holdTime_->setText(form_.holdTime);
    conditionLayout->addWidget(
        row(Text::tr("Hold Time"), holdTime_, Text::tr("seconds"), QStringLiteral("holdTimeRow")));
    auto* footer = new PlainLabel(Text::tr("The condition must remain true for the hold time before triggering"));
    footer->setWordWrap(true);
    makeSecondary(footer, 0.9);
    conditionLayout->addWidget(footer);
    layout->addWidget(condition);

    auto* actionBox = new QGroupBox(Text::tr("Action"));
    auto* actionLayout = new QVBoxLayout(actionBox);
    action_ = new QComboBox;
    action_->setObjectName(QStringLiteral("actionPicker"));
    for (size_t i = 0; i < EnumRawValues<ShutdownAction>::texts.size(); ++i) {
        action_->addItem(actionTitle(ShutdownAction(i)), int(i));
    }
    action_->setCurrentIndex(int(form_.action));
    actionLayout->addWidget(row(Text::tr("Action"), action_, QString(), QStringLiteral("actionRow")));
    delay_ = shortField(QStringLiteral("delayField"), QStringLiteral("60"), Text::tr("Delay"));
    delay_->setText(form_.delay);
    actionLayout->addWidget(row(Text::tr("Delay"), delay_, Text::tr("seconds"), QStringLiteral("delayRow")));
    scriptPath_ = new QLineEdit(form_.scriptPath);
    scriptPath_->setObjectName(QStringLiteral("scriptPathField"));
    scriptPath_->setPlaceholderText(QStringLiteral("/path/to/script.sh"));
    scriptPath_->setAccessibleName(Text::tr("Script Path"));
    auto* scriptRow = new QWidget;
    scriptRow->setObjectName(QStringLiteral("scriptPathBox"));
    auto* scriptRowLayout = new QHBoxLayout(scriptRow);
    scriptRowLayout->setContentsMargins(0, 0, 0, 0);
    scriptRowLayout->addWidget(scriptPath_, 1);
    auto* choose = new QToolButton;
    choose->setObjectName(QStringLiteral("chooseScriptButton"));
    choose->setIcon(SymbolIcons::icon(QStringLiteral("folder")));
    choose->setText(Text::tr("Choose…"));
    choose->setToolTip(Text::tr("Choose a script"));
    choose->setAccessibleName(Text::tr("Choose a script"));
    connect(choose, &QToolButton::clicked, this, [this] {
        const QString path = chooseScript_ ? chooseScript_() : QString();
        if (!path.isEmpty()) {
            scriptPath_->setText(path);
        }
    });
    scriptRowLayout->addWidget(choose);
    // row() files the problem label under the name of the widget it is given, here the box around
    // the line edit and its button. The label is then moved to the line edit's own name, so that a
    // problem reported for scriptPathField finds it.
    actionLayout->addWidget(row(Text::tr("Script Path"), scriptRow, QString(), QStringLiteral("scriptPathRow")));
    // What is wrong with the path is said under the whole row.
    problemLabels_.insert(QStringLiteral("scriptPathField"), problemLabels_.take(QStringLiteral("scriptPathBox")));
    QWidget* help = scriptHelp();
    rows_.insert(QStringLiteral("scriptHelp"), help);
    actionLayout->addWidget(help);
    QLabel* warning =
        redText(Text::tr("⚠️ This will shut down your %1 when triggered").arg(PlatformWords::computer()),
                QStringLiteral("shutdownWarning"));
    rows_.insert(QStringLiteral("shutdownWarning"), warning);
    actionLayout->addWidget(warning);
    layout->addWidget(actionBox);

    auto* notifications = new QGroupBox(Text::tr("Notifications"));
    auto* notificationsLayout = new QVBoxLayout(notifications);
    showNotification_ = new QCheckBox(Text::tr("Show Notification"));
    showNotification_->setObjectName(QStringLiteral("showNotificationToggle"));
    showNotification_->setChecked(form_.showNotification);
    notificationsLayout->addWidget(showNotification_);
    message_ = new QPlainTextEdit(form_.message);
    message_->setObjectName(QStringLiteral("messageField"));
    message_->setPlaceholderText(Text::tr("Leave blank for default message"));
    message_->setAccessibleName(Text::tr("Custom Message"));
    message_->setMaximumHeight(80);
    QWidget* messageRow = row(Text::tr("Custom Message"), message_, QString(), QStringLiteral("messageRow"));
    notificationsLayout->addWidget(messageRow);
    layout->addWidget(notifications);

    auto* previewBox = new QGroupBox(Text::tr("Rule Preview"));
    auto* previewLayout = new QVBoxLayout(previewBox);
    preview_ = new PlainLabel;
    preview_->setObjectName(QStringLiteral("rulePreview"));
    preview_->setWordWrap(true);
    makeSecondary(preview_);
    previewLayout->addWidget(preview_);
    layout->addWidget(previewBox);
    layout->addStretch();

    auto* buttons = new QDialogButtonBox;
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    saveButton_ = buttons->addButton(rule ? Text::tr("Save") : Text::tr("Add"), QDialogButtonBox::AcceptRole);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    saveButton_->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, &RuleEditor::save);
    outer->addWidget(buttons);

    // The preview, the rows and Save follow every change of the form.
    for (QLineEdit* edit : {name_, threshold_, runtime_, holdTime_, delay_, scriptPath_}) {
        // Connected only now that the widgets and rows exist. updateRows() reads all the fields
        // and looks up the rows by name, so a signal from a half-built form would meet pointers
        // not yet set.
        connect(edit, &QLineEdit::textChanged, this, &RuleEditor::updateRows);
    }
    for (QComboBox* box : {server_, conditionType_, comparison_, action_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &RuleEditor::updateRows);
    }
    connect(showNotification_, &QCheckBox::toggled, this, &RuleEditor::updateRows);
    connect(message_, &QPlainTextEdit::textChanged, this, &RuleEditor::updateRows);
    // No signal has come for the starting values, so the first pass is made by hand; it hides the
    // rows that do not apply and sets the state of Save.
    updateRows();
    fitToScreen(this, {600, 700});
}

// A labelled row with an optional unit after the field and a line under it saying what is wrong.
QWidget* RuleEditor::row(const QString& label, QWidget* field, const QString& unit, const QString& objectName)
{
    // The field needs its object name before it comes here, since that name is the key of its
    // problem label and the source of the label's own name. The objectName argument is the key for
    // the whole row. For the delay these are delayField, delayFieldProblem and delayRow, with
    // delayRowUnit for the unit.
    auto* row = new QWidget;
    row->setObjectName(objectName);
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new PlainLabel(label);
    caption->setMinimumWidth(120);
    caption->setBuddy(field);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(field, 0, 1);
    if (!unit.isEmpty()) {
        auto* unitLabel = new PlainLabel(unit);
        unitLabel->setObjectName(objectName + QStringLiteral("Unit"));
        layout->addWidget(unitLabel, 0, 2);
    }
    // The fourth column, empty beside the field, takes the spare width and keeps short fields next
    // to their captions. The problem line spans columns 1 to 3, so it can use that width.
    layout->setColumnStretch(3, 1);
    QLabel* problem = redText(QString(), field->objectName() + QStringLiteral("Problem"));
    problem->hide();
    layout->addWidget(problem, 1, 1, 1, 3);
    problemLabels_.insert(field->objectName(), problem);
    rows_.insert(objectName, row);
    return row;
}

// Copies the widgets into form_ as they stand, valid or not. Hidden fields are read too: a delay
// of 60 typed for a delayed shutdown is still in form_ after the action is switched to a script.
void RuleEditor::readForm()
{
    form_.name = name_->text();
    const QVariant server = server_->currentData();
    // An id is set only for a real server; the invalid data of Select Server, or of no selection,
    // becomes nullopt.
    form_.serverId = server.isValid() ? std::optional(server.toUuid()) : std::nullopt;
    form_.serverName = server.isValid() ? server_->currentText() : QString();
    form_.conditionType = ShutdownConditionType(conditionType_->currentIndex());
    form_.comparison = ComparisonOperator(comparison_->currentIndex());
    form_.threshold = threshold_->text();
    form_.secondaryThreshold = runtime_->text();
    form_.action = ShutdownAction(action_->currentIndex());
    form_.delay = delay_->text();
    form_.scriptPath = scriptPath_->text();
    form_.showNotification = showNotification_->isChecked();
    form_.message = message_->toPlainText();
    form_.holdTime = holdTime_->text();
}

// Recomputes everything from form_, so it does not matter which widget changed. readForm() must
// come first, or the rows and the preview would lag one change behind.
void RuleEditor::updateRows()
{
    readForm();
    const bool comparison = RuleForms::usesComparison(form_.conditionType);
    rows_.value(QStringLiteral("comparisonRow"))->setVisible(comparison);
    rows_.value(QStringLiteral("thresholdRow"))->setVisible(comparison);
    if (auto* unit = findChild<QLabel*>(QStringLiteral("thresholdRowUnit"))) {
        unit->setText(RuleForms::thresholdUnit(form_.conditionType));
    }
    rows_.value(QStringLiteral("runtimeRow"))->setVisible(RuleForms::usesRuntime(form_.conditionType));
    rows_.value(QStringLiteral("delayRow"))->setVisible(form_.action == ShutdownAction::shutdownDelayed);
    const bool script = form_.action == ShutdownAction::executeScript;
    rows_.value(QStringLiteral("scriptPathRow"))->setVisible(script);
    rows_.value(QStringLiteral("scriptHelp"))->setVisible(script);
    rows_.value(QStringLiteral("shutdownWarning"))
        ->setVisible(form_.action == ShutdownAction::shutdownImmediate ||
                     form_.action == ShutdownAction::shutdownDelayed);
    rows_.value(QStringLiteral("messageRow"))->setVisible(form_.showNotification);
    preview_->setText(RuleForms::rulePreview(form_));

    // Each field says what is wrong with it; an untouched empty name is not scolded.
    for (QLabel* label : std::as_const(problemLabels_)) {
        if (label) {
            label->hide();
        }
    }
    // The labels were hidden above, so one shows again only if its problem still exists. Two
    // problems for one field would share a label, and the later one is seen.
    const auto problems = RuleForms::problems(form_);
    for (const auto& [field, reason] : problems) {
        QLabel* label = problemLabels_.value(field);
        // This only leaves out the words: the problem stays in the list, so an empty name still
        // keeps Save off.
        if (label && !(field == QLatin1String("ruleNameField") && form_.name.isEmpty())) {
            label->setText(reason);
            label->show();
        }
    }
    saveButton_->setEnabled(problems.isEmpty());
}

void RuleEditor::save()
{
    readForm();
    // A form that does not pass leaves the dialog open and the rule untouched.
    if (!RuleForms::isValid(form_)) {
        return;
    }
    // Looked up by id at this moment, instead of reusing a pointer from servers_, which dates from
    // the opening of the dialog.
    NUTServer* server = form_.serverId ? context_.server(*form_.serverId) : nullptr;
    const QDateTime now = clock_.now();
    ShutdownRule* rule = rule_.data();
    if (!rule) {
        // A new rule is filled before it is inserted, so the context receives it complete. Only
        // this branch calls setCreatedAt(), as an edited rule was created earlier.
        rule = new ShutdownRule(form_.name, form_.conditionType, form_.action, form_.comparison);
        rule->setCreatedAt(now);
        RuleForms::apply(form_, *rule, server, now);
        context_.insert(rule);
    } else {
        RuleForms::apply(form_, *rule, server, now);
    }
    context_.saveOrLog(QStringLiteral("ERROR: Failed to save rule: "));
    accept();
}
