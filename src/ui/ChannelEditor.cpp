/*
 * Builds the dialog that edits one alert channel and turns what its fields hold back into a
 * channel and a secret. The constructor lays out the common fields and has buildKindFields() add
 * those of the channel's kind; pointers to fields of other kinds stay null, so later code tests
 * the pointer or the kind before it uses one. channel() and secret() read the widgets afresh on
 * each call, and updateProblem() and sendTest() both work from them. Text edits lead to
 * updateProblem(), which decides whether saving and testing are offered. The dialog itself stores
 * nothing outside its widgets and members.
 */
#include "ui/ChannelEditor.h"

#include "core/Detach.h"
#include "ui/ChannelForms.h"
#include "ui/settings/SettingsSection.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChannelEditor)
};
} // namespace

using namespace SettingsParts;

namespace {

// The echo mode masks the value on screen only: text() still returns it in full, which is how
// secret() reads it. buildKindFields() passes an empty value, and the constructor fills the field
// in afterwards.
QLineEdit* secretField(const QString& objectName, const QString& accessibleName, const QString& value)
{
    QLineEdit* field = textField(objectName, accessibleName);
    field->setEchoMode(QLineEdit::Password);
    field->setText(value);
    return field;
}

// Joins the field and its reveal button into one widget, so that both fit in the single field
// column of a form row.
QWidget* withReveal(QLineEdit* field, const QString& what, const QString& objectName)
{
    return row({field, static_cast<QWidget*>(revealButton(field, what, objectName))}, false);
}

} // namespace

ChannelEditor::ChannelEditor(const AlertChannel& channel, const AlertChannelSecret& secret, Tester tester,
                             QWidget* parent)
    : QDialog(parent), original_(channel), tester_(std::move(tester))
{
    setObjectName(QStringLiteral("channelEditor"));
    setWindowTitle(Text::tr("%1 Channel").arg(AlertChannel::kindLabel(channel.kind)));
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);

    auto* form = new QFormLayout;
    name_ = textField(QStringLiteral("channelNameField"), Text::tr("Name"), Text::tr("My phone"));
    name_->setText(channel.name);
    form->addRow(Text::tr("Name"), name_);
    enabled_ = toggle(Text::tr("Send alerts through this channel"), QStringLiteral("channelEnabledToggle"));
    enabled_->setChecked(channel.enabled);
    form->addRow(QString(), enabled_);
    // Has to run before the secrets are filled in below, because it creates token_, password_ and
    // url_.
    buildKindFields(form);
    // Three kinds have a token field (ntfy, gotify and webhook), and only e-mail has a password,
    // so the pointers are tested and not the kind.
    if (token_) {
        token_->setText(secret.token);
    }
    if (password_) {
        password_->setText(secret.password);
    }
    // ntfy and gotify have url_ as well, but their address belongs to the channel and is already
    // filled in by buildKindFields(). Only a webhook takes it from the secret, so here the kind
    // must be tested.
    if (channel.kind == AlertChannel::Kind::webhook) {
        url_->setText(secret.url);
    }
    caFile_ = textField(QStringLiteral("channelCaFileField"), Text::tr("Extra CA certificates"),
                        Text::tr("Only for a server with its own CA (a PEM file)"));
    caFile_->setText(channel.caFile);
    form->addRow(Text::tr("CA certificates"), caFile_);
    layout->addLayout(form);

    layout->addWidget(subheading(Text::tr("Events")));
    layout->addWidget(buildEvents());
    // The two times stay editable while the toggle is off, and channel() returns them either way,
    // so switching quiet hours off and on again does not lose the chosen span.
    quietHours_ = toggle(Text::tr("Quiet hours: no other event from"), QStringLiteral("quietHoursToggle"));
    quietHours_->setChecked(channel.quietHours);
    quietFrom_ = new QTimeEdit(channel.quietFrom);
    quietFrom_->setObjectName(QStringLiteral("quietFromField"));
    quietFrom_->setAccessibleName(Text::tr("Quiet from"));
    quietFrom_->setDisplayFormat(QStringLiteral("HH:mm"));
    quietTo_ = new QTimeEdit(channel.quietTo);
    quietTo_->setObjectName(QStringLiteral("quietToField"));
    quietTo_->setAccessibleName(Text::tr("Quiet until"));
    quietTo_->setDisplayFormat(QStringLiteral("HH:mm"));
    layout->addWidget(row({quietHours_, quietFrom_, new PlainLabel(Text::tr("to")), quietTo_}));
    layout->addWidget(note(Text::tr("A forced shutdown, a critical battery and a shutdown in progress always "
                                    "go, quiet hours or not. An alert that cannot be delivered is kept (the "
                                    "last 500) and sent when the channel answers again, with its time.")));

    test_ = new QPushButton(Text::tr("Send Test"));
    test_->setObjectName(QStringLiteral("channelTestButton"));
    testProgress_ = busyBar(Text::tr("Sending a test"), QStringLiteral("channelTestProgress"));
    layout->addWidget(row({test_, testProgress_}));
    testResult_ = resultLabel(QStringLiteral("channelTestResult"));
    layout->addWidget(testResult_);
    layout->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scrollingPane(content, QStringLiteral("channelEditorScroll")));
    // Beside the buttons, so it is seen when "Save" is not offered.
    problem_ = resultLabel(QStringLiteral("channelProblem"));
    outer->addWidget(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // Added by hand with the accept role, so that a click emits accepted(), and kept in a member
    // because updateProblem() enables and disables it.
    save_ = buttons->addButton(Text::tr("Save"), QDialogButtonBox::AcceptRole);
    save_->setObjectName(QStringLiteral("channelSaveButton"));
    // Enter in a text field presses this button, and does nothing while it is disabled.
    save_->setDefault(true);
    outer->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A clicked() slot cannot await the task that sendTest() returns, so the task is handed to
    // detach().
    connect(test_, &QPushButton::clicked, this, [this] { detach(sendTest(), QStringLiteral("Channel test")); });

    // Connected only now, when the fields are filled and problem_, save_ and test_ exist:
    // updateProblem() uses all three, and they are uninitialised until they are created above. The
    // search goes through the whole widget tree, so it needs the content to be inside the dialog
    // already. It also finds the line edits within the time fields and the port's spin box, so
    // typing there runs the check too.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::textChanged, this, &ChannelEditor::updateProblem);
    }
    // A QPlainTextEdit is not a QLineEdit, so the loop above misses it. Only a webhook has one.
    if (body_) {
        connect(body_, &QPlainTextEdit::textChanged, this, &ChannelEditor::updateProblem);
    }
    // Filling the fields emitted their signals before anything was connected, so the first check
    // is run by hand.
    updateProblem();
    fitToScreen(this, QSize(560, 720));
}

// Creates the fields of the channel's kind and fills those that are part of the channel. The
// secret is not passed in, so the token, the password and the webhook address stay empty until the
// constructor sets them. Each case must stay in step with the same kind in channel(), which uses
// these pointers without testing them for null.
void ChannelEditor::buildKindFields(QFormLayout* form)
{
    switch (original_.kind) {
    case AlertChannel::Kind::ntfy:
        url_ = textField(QStringLiteral("channelUrlField"), Text::tr("Server"), QStringLiteral("https://ntfy.sh"));
        url_->setText(original_.url);
        form->addRow(Text::tr("Server"), url_);
        topic_ = textField(QStringLiteral("channelTopicField"), Text::tr("Topic"), QStringLiteral("ups-alerts"));
        topic_->setText(original_.topic);
        form->addRow(Text::tr("Topic"), topic_);
        token_ = secretField(QStringLiteral("channelTokenField"), Text::tr("Access token (optional)"), {});
        form->addRow(Text::tr("Access token"),
                     withReveal(token_, Text::tr("access token"), QStringLiteral("showChannelTokenButton")));
        break;
    case AlertChannel::Kind::gotify:
        url_ = textField(QStringLiteral("channelUrlField"), Text::tr("Server"),
                         QStringLiteral("https://gotify.example.org"));
        url_->setText(original_.url);
        form->addRow(Text::tr("Server"), url_);
        token_ = secretField(QStringLiteral("channelTokenField"), Text::tr("Application token"), {});
        form->addRow(Text::tr("Application token"),
                     withReveal(token_, Text::tr("application token"), QStringLiteral("showChannelTokenButton")));
        break;
    case AlertChannel::Kind::webhook:
        // The whole address is secret: a hook's path or query is often its only key.
        url_ = secretField(QStringLiteral("channelUrlField"), Text::tr("Webhook address"), {});
        url_->setPlaceholderText(QStringLiteral("https://hooks.example.org/..."));
        form->addRow(Text::tr("Address"),
                     withReveal(url_, Text::tr("webhook address"), QStringLiteral("showChannelUrlButton")));
        method_ = new QComboBox;
        method_->setObjectName(QStringLiteral("channelMethodField"));
        method_->setAccessibleName(Text::tr("Method"));
        method_->addItems({QStringLiteral("POST"), QStringLiteral("PUT"), QStringLiteral("PATCH")});
        // In a combo box that is not editable this only selects a matching entry. A stored method
        // outside the three above leaves the first one, POST, selected, and channel() would then
        // return POST.
        method_->setCurrentText(original_.method);
        form->addRow(Text::tr("Method"), method_);
        body_ = new QPlainTextEdit(original_.bodyTemplate);
        body_->setObjectName(QStringLiteral("channelBodyField"));
        body_->setAccessibleName(Text::tr("JSON body"));
        body_->setMinimumHeight(90);
        form->addRow(Text::tr("JSON body"), body_);
        form->addRow(QString(), note(Text::tr("Placeholders: ") + webhookPlaceholders().join(QStringLiteral(" ")) +
                                     Text::tr(". Each is filled in as JSON text, so it goes inside quotes; "
                                              "{critical} is true or false.")));
        headerName_ =
            textField(QStringLiteral("channelHeaderField"), Text::tr("Token header"), QStringLiteral("Authorization"));
        headerName_->setText(original_.headerName);
        form->addRow(Text::tr("Token header"), headerName_);
        token_ = secretField(QStringLiteral("channelTokenField"), Text::tr("Header value"), {});
        token_->setPlaceholderText(Text::tr("Bearer ..."));
        form->addRow(Text::tr("Header value"),
                     withReveal(token_, Text::tr("header value"), QStringLiteral("showChannelTokenButton")));
        break;
    case AlertChannel::Kind::email:
        smtpHost_ =
            textField(QStringLiteral("smtpHostField"), Text::tr("SMTP server"), QStringLiteral("smtp.example.org"));
        smtpHost_->setText(original_.smtpHost);
        form->addRow(Text::tr("SMTP server"), smtpHost_);
        smtpPort_ = new QSpinBox;
        smtpPort_->setObjectName(QStringLiteral("smtpPortField"));
        smtpPort_->setAccessibleName(Text::tr("Port"));
        // The range comes before the value, because a spin box clamps to its current range and the
        // default one ends at 99: port 587 set first would become 99.
        smtpPort_->setRange(1, 65535);
        smtpPort_->setValue(original_.smtpPort);
        form->addRow(Text::tr("Port"), smtpPort_);
        security_ = new QComboBox;
        security_->setObjectName(QStringLiteral("smtpSecurityField"));
        security_->setAccessibleName(Text::tr("Encryption"));
        // The order of the two entries carries meaning: index 0 is STARTTLS and index 1 is TLS on
        // connecting. The initial selection, the lambda below and channel() all rely on it.
        security_->addItem(Text::tr("STARTTLS (usually port 587)"));
        security_->addItem(Text::tr("TLS on connecting (usually port 465)"));
        security_->setCurrentIndex(original_.security == AlertChannel::MailSecurity::implicitTls ? 1 : 0);
        // Connected after the stored index is set, so that opening the dialog never alters a
        // stored port. Later, choosing index 1 turns 587 into 465, while a port such as 2525 is
        // kept.
        connect(security_, &QComboBox::currentIndexChanged, this, [this](int index) {
            // The usual port follows the choice unless the user set another.
            if (smtpPort_->value() == 587 || smtpPort_->value() == 465) {
                smtpPort_->setValue(index == 1 ? 465 : 587);
            }
        });
        form->addRow(Text::tr("Encryption"), security_);
        smtpUser_ = textField(QStringLiteral("smtpUserField"), Text::tr("User name"), Text::tr("Empty: no login"));
        smtpUser_->setText(original_.smtpUser);
        form->addRow(Text::tr("User name"), smtpUser_);
        password_ = secretField(QStringLiteral("smtpPasswordField"), Text::tr("Password"), {});
        form->addRow(Text::tr("Password"),
                     withReveal(password_, Text::tr("password"), QStringLiteral("showSmtpPasswordButton")));
        mailFrom_ = textField(QStringLiteral("mailFromField"), Text::tr("From"), QStringLiteral("ups@example.org"));
        mailFrom_->setText(original_.mailFrom);
        form->addRow(Text::tr("From"), mailFrom_);
        mailTo_ = textField(QStringLiteral("mailToField"), Text::tr("To"),
                            QStringLiteral("you@example.org, ops@example.org"));
        mailTo_->setText(original_.mailTo);
        form->addRow(Text::tr("To"), mailTo_);
        break;
    }
}

// Makes one grid row for each routable event, in the order AlertEvents gives them, and records the
// widgets by event in events_ and priorities_. channel() reads the choices back from those two
// maps, so a row that is not recorded there would have no effect.
QWidget* ChannelEditor::buildEvents()
{
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("channelEvents"));
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    int line = 0;
    for (AlertEvent event : AlertEvents::routable()) {
        const bool critical = AlertEvents::isCritical(event);
        auto* box =
            toggle(critical ? AlertEvents::label(event) + Text::tr(" (always sent)") : AlertEvents::label(event),
                   QStringLiteral("channelEvent_") + AlertEvents::key(event));
        // A critical event is ticked and locked whatever the stored set says; the stored set
        // decides only for the others.
        box->setChecked(critical || original_.events.contains(event));
        box->setEnabled(!critical);
        events_.insert(event, box);
        grid->addWidget(box, line, 0);
        // Other kinds get no priority column, and priorities_ stays empty for them.
        if (original_.kind == AlertChannel::Kind::ntfy) {
            auto* priority = new QComboBox;
            priority->setObjectName(QStringLiteral("channelPriority_") + AlertEvents::key(event));
            priority->setAccessibleName(AlertEvents::label(event) + QStringLiteral(" priority"));
            priority->addItems({Text::tr("1 min"), Text::tr("2 low"), Text::tr("3 default"), Text::tr("4 high"),
                                Text::tr("5 urgent")});
            // Priorities run from 1 to 5 and indexes from 0 to 4, so priority 4 selects index 3,
            // "4 high". channel() adds the 1 back, which ties the order of the entries to the
            // numbers.
            priority->setCurrentIndex(original_.priority(event) - 1);
            priorities_.insert(event, priority);
            grid->addWidget(priority, line, 1);
        }
        ++line;
    }
    // Column 2 is empty and takes the spare width, which keeps the priority boxes next to their
    // toggles.
    grid->setColumnStretch(2, 1);
    return holder;
}

// Starts from a copy of the channel the dialog was opened with, so that what has no field here,
// such as the id and the kind, comes through unchanged. ChannelForms::withChannel() depends on
// that id to find the entry to replace.
AlertChannel ChannelEditor::channel() const
{
    AlertChannel channel = original_;
    channel.name = name_->text().trimmed();
    channel.enabled = enabled_->isChecked();
    channel.caFile = caFile_->text().trimmed();
    channel.events.clear();
    // Critical events are left out of the set although their boxes are ticked: their sending does
    // not depend on it, and ChannelForms::summary() counts them through isCritical().
    for (auto it = events_.cbegin(); it != events_.cend(); ++it) {
        if (it.value()->isChecked() && !AlertEvents::isCritical(it.key())) {
            channel.events.insert(it.key());
        }
    }
    channel.priorities.clear();
    // Only a priority that differs from the one a default-made channel gives is kept. If that
    // default is 3 for an event, index 2 stores nothing and index 4 stores 5. For kinds without
    // priority boxes the cleared map stays empty.
    for (auto it = priorities_.cbegin(); it != priorities_.cend(); ++it) {
        if (it.value()->currentIndex() + 1 != AlertChannel{}.priority(it.key())) {
            channel.priorities.insert(it.key(), it.value()->currentIndex() + 1);
        }
    }
    channel.quietHours = quietHours_->isChecked();
    channel.quietFrom = quietFrom_->time();
    channel.quietTo = quietTo_->time();
    switch (channel.kind) {
    // ntfy has a topic besides its server address, and falls through to share the reading of the
    // address with gotify.
    case AlertChannel::Kind::ntfy:
        channel.topic = topic_->text().trimmed();
        [[fallthrough]];
    case AlertChannel::Kind::gotify:
        channel.url = url_->text().trimmed();
        break;
    // The address typed for a webhook is not copied into the channel here; secret() returns it
    // instead.
    case AlertChannel::Kind::webhook:
        channel.method = method_->currentText();
        channel.bodyTemplate = body_->toPlainText();
        channel.headerName = headerName_->text().trimmed();
        break;
    case AlertChannel::Kind::email:
        channel.smtpHost = smtpHost_->text().trimmed();
        channel.smtpPort = smtpPort_->value();
        channel.security = security_->currentIndex() == 1 ? AlertChannel::MailSecurity::implicitTls
                                                          : AlertChannel::MailSecurity::startTls;
        channel.smtpUser = smtpUser_->text().trimmed();
        channel.mailFrom = mailFrom_->text().trimmed();
        channel.mailTo = mailTo_->text().trimmed();
        break;
    }
    return channel;
}

// Members for which the kind has no field keep their default-made value.
AlertChannelSecret ChannelEditor::secret() const
{
    AlertChannelSecret secret;
    if (token_) {
        secret.token = token_->text().trimmed();
    }
    if (password_) {
        // Not trimmed, unlike the token, since spaces at either end can be part of a password.
        secret.password = password_->text();
    }
    // Tests the kind and not the pointer, because ntfy and gotify also have url_ and theirs goes
    // out through channel().
    if (original_.kind == AlertChannel::Kind::webhook) {
        secret.url = url_->text().trimmed();
    }
    return secret;
}

// Checks the values just as channel() and secret() return them, so the message and the buttons
// judge what would really be saved. A running test blocks only another test: saving stays
// possible, so the dialog may close before the answer comes.
void ChannelEditor::updateProblem()
{
    const QString problem = ChannelForms::problem(channel(), secret());
    showResult(problem_, problem.isEmpty() ? std::nullopt : std::optional(SettingsForms::ResultText::failure(problem)));
    save_->setEnabled(problem.isEmpty());
    test_->setEnabled(problem.isEmpty() && !testing_);
}

// Tests the current field values without saving them. It returns at once when a test is already
// running or when no tester was given. The dialog stays usable during the wait.
QCoro::Task<void> ChannelEditor::sendTest()
{
    if (testing_ || !tester_) {
        co_return;
    }
    // The dialog can be destroyed while the answer is awaited. The QPointer then turns null,
    // whereas this would be left dangling.
    QPointer<ChannelEditor> self(this);
    // Set before updateProblem() runs below, which reads it to disable the test button.
    testing_ = true;
    testProgress_->show();
    showResult(testResult_, std::nullopt);
    updateProblem();
    // The task made first: the channel and the secret must not be temporaries of the await.
    QCoro::Task<AlertAnswer> test = tester_(channel(), secret());
    // The channel and the secret were read above, so edits made during the wait do not change the
    // running test.
    const AlertAnswer answer = co_await std::move(test);
    // No member may be touched after the wait until this check has passed.
    if (!self) {
        co_return;
    }
    // Cleared before updateProblem(), which would otherwise keep the button disabled. The fields
    // may have been edited during the wait, so the button comes back only if they are still valid.
    testing_ = false;
    testProgress_->hide();
    showResult(testResult_, ChannelForms::testResult(answer));
    updateProblem();
}
