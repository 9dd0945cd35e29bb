/*
 * Builds the reset and forget buttons, which only emit signals for others to act on, and a
 * diagnostic report that can be sent or written to a file. Both report paths are coroutines: they
 * mark the section busy through setSubmitting(), await the report text, check that the section
 * still exists, then show the outcome in one result label. Each tests isSubmitting_ before it
 * starts, and submission_ numbers the runs, so that a late clearing of the form can tell whether a
 * newer run has begun.
 */
#include "ui/settings/AdvancedSection.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "services/DebugLogManager.h"
#include "ui/SymbolIcons.h"
#include "ui/Tone.h"
#include "ui/Widgets.h"

#include <chrono>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AdvancedSection)
};
} // namespace

using namespace SettingsParts;
using namespace std::chrono_literals;

AdvancedSection::AdvancedSection(DebugLogManager& debugLog, Clock& clock)
    : SettingsSection(QStringLiteral("wrench.and.screwdriver"), Text::tr("Advanced"), QStringLiteral("advancedBox")),
      debugLog_(debugLog), clock_(clock)
{
    // The default chooser opens the real save dialog. It returns an empty string when cancelled,
    // which saveReport() takes as nothing to do.
    chooseReportFile_ = [this] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(this, Text::tr("Save Report"), folder + QStringLiteral("/orvik-report.txt"),
                                            Text::tr("Text files (*.txt)"));
    };

    auto* reset = new QPushButton(SymbolIcons::tinted(QStringLiteral("arrow.counterclockwise"), toneColour(Tone::Red)),
                                  Text::tr("Reset All Settings"));
    reset->setObjectName(QStringLiteral("resetButton"));
    QPalette palette = reset->palette();
    palette.setColor(QPalette::ButtonText, toneColour(Tone::Red));
    reset->setPalette(palette);
    content()->addWidget(row({reset}));
    content()->addWidget(note(Text::tr("This will reset all settings to their default values. Your servers and "
                                       "rules will not be affected.")));
    connect(reset, &QPushButton::clicked, this, &AdvancedSection::resetRequested);
    auto* forget = new QPushButton(SymbolIcons::tinted(QStringLiteral("trash.circle.fill"), toneColour(Tone::Red)),
                                   Text::tr("Forget All Orvik Data..."));
    forget->setObjectName(QStringLiteral("forgetDataButton"));
    forget->setPalette(palette);
    content()->addWidget(row({forget}));
    content()->addWidget(note(Text::tr("Settings, servers, rules, history, the servers' passwords in the "
                                       "keyring and the login entry: all of it, before you quit.")));
    connect(forget, &QPushButton::clicked, this, &AdvancedSection::forgetRequested);

    content()->addWidget(divider());
    // Read once, here: it picks the heading and, further down, whether the parts for sending are
    // shown. The names toggle and the Save Report button stay in both cases.
    const bool canSubmit = debugLog_.canSubmit();
    content()->addWidget(subheading(canSubmit ? Text::tr("Debug Log Submission") : Text::tr("Diagnostic Report")));
    content()->addWidget(note(Text::tr("A report to help find a problem: Orvik's version, its settings, your "
                                       "servers and rules (passwords left out), what each server answers now, "
                                       "and the last log lines.")));
    leaveOutNames_ = toggle(Text::tr("Leave out this computer's name and the servers' user names"),
                            QStringLiteral("leaveOutNamesToggle"));
    leaveOutNames_->setChecked(true);
    content()->addWidget(leaveOutNames_);
    email_ =
        textField(QStringLiteral("debugEmailField"), Text::tr("Your email address"), Text::tr("Your email address"));
    content()->addWidget(email_);
    auto* concernLabel = new PlainLabel(Text::tr("What issue are you experiencing?"));
    content()->addWidget(concernLabel);
    concern_ = new QPlainTextEdit;
    concern_->setObjectName(QStringLiteral("debugConcernEditor"));
    concern_->setAccessibleName(concernLabel->text());
    concern_->setPlaceholderText(Text::tr("Please describe the problem you're facing"));
    concern_->setTabChangesFocus(true);
    // Breaking a line anywhere makes Qt measure a pasted blob without spaces over and over (a
    // minute for a megabyte); breaking at words only keeps it under a second.
    concern_->setWordWrapMode(QTextOption::WordWrap);
    concern_->setFixedHeight(90);
    concernLabel->setBuddy(concern_);
    content()->addWidget(concern_);

    submit_ = new QPushButton(Text::tr("Submit Debug Log"));
    submit_->setObjectName(QStringLiteral("submitDebugButton"));
    submit_->setDefault(true);
    saveReport_ = new QPushButton(Text::tr("Save Report…"));
    saveReport_->setObjectName(QStringLiteral("saveReportButton"));
    saveReport_->setToolTip(Text::tr("Save the same report to a file, to attach to a bug report"));
    progress_ = busyBar(Text::tr("Submitting debug log"), QStringLiteral("submitProgress"));
    content()->addWidget(row({submit_, saveReport_, progress_}));
    result_ = resultLabel(QStringLiteral("debugResultLabel"));
    content()->addWidget(result_);
    // A build without a report address cannot send: only saving the report is offered.
    for (QWidget* part : std::initializer_list<QWidget*>{email_, concernLabel, concern_, submit_}) {
        part->setVisible(canSubmit);
    }

    connect(email_, &QLineEdit::textChanged, this, &AdvancedSection::updateSubmitButton);
    connect(concern_, &QPlainTextEdit::textChanged, this, &AdvancedSection::updateSubmitButton);
    connect(submit_, &QPushButton::clicked, this,
            [this] { detach(submitDebugInfo(), QStringLiteral("Debug log submission")); });
    connect(saveReport_, &QPushButton::clicked, this,
            [this] { detach(saveReport(), QStringLiteral("Saving report")); });
    // Comes last because it touches the buttons, the progress bar and both text fields, which must
    // exist by now. It hides the bar and gives the submit button its symbol and first enabled
    // state.
    setSubmitting(false);
}

QCoro::Task<void> AdvancedSection::submitDebugInfo()
{
    if (!SettingsForms::canSubmitDebugLog(email_->text(), concern_->toPlainText(), isSubmitting_)) {
        co_return;
    }
    // The section can be destroyed during an await. The QPointer then turns null, and as it lives
    // in the coroutine's own frame it can still be read when the members cannot.
    QPointer<AdvancedSection> self(this);
    // This run's own number, compared after the pause below. If it is 1 and a save starts during
    // the pause, submission_ becomes 2 and this run leaves the form alone.
    const int submission = ++submission_;
    // Copied before the first await: the fields stay editable while the report is gathered, and
    // later typing must not change what is sent.
    const QString email = email_->text();
    const QString concern = concern_->toPlainText();
    setSubmitting(true);
    setResult(SettingsForms::ResultText::success(Text::tr("Capturing debug information...")));
    const DebugReportOptions options{leaveOutNames_->isChecked()};
    const QString report = co_await debugLog_.generateDebugLog(options);
    if (!self) {
        co_return;
    }
    setResult(SettingsForms::ResultText::success(Text::tr("Submitting to server...")));
    // Stays empty when submitDebugLog() throws an Error, which is how failure is told from success
    // after the check on self.
    std::optional<QString> confirmation;
    QString failure;
    try {
        confirmation = co_await debugLog_.submitDebugLog(email, concern, report);
    } catch (const Error& error) {
        failure = error.localizedDescription();
    }
    if (!self) {
        co_return;
    }
    // The busy state ends before the three-second pause, so a new run may start while the
    // confirmation is still on screen.
    setSubmitting(false);
    if (!confirmation) {
        setResult(SettingsForms::ResultText::failure(Text::tr("✗ Submission failed: ") + failure));
        co_return;
    }
    setResult(SettingsForms::ResultText::success(QStringLiteral("✓ ") + *confirmation));
    co_await clock_.sleep(3s, this);
    // self is tested first, as submission_ is a member and cannot be read once the section is
    // gone.
    if (self && submission_ == submission) {
        email_->clear();
        concern_->clear();
    }
}

QCoro::Task<void> AdvancedSection::saveReport()
{
    if (isSubmitting_) {
        co_return;
    }
    // Asked before anything changes: a cancelled dialog leaves the busy state, the result text and
    // a pending clearing of the form as they were.
    const QString path = chooseReportFile_ ? chooseReportFile_() : QString();
    if (path.isEmpty()) {
        co_return;
    }
    QPointer<AdvancedSection> self(this);
    // Calls off the clearing that a submission still in its three-second pause has ahead of it.
    ++submission_;
    setSubmitting(true);
    setResult(SettingsForms::ResultText::success(Text::tr("Capturing debug information...")));
    const DebugReportOptions options{leaveOutNames_->isChecked()};
    const QString report = co_await debugLog_.generateDebugLog(options);
    if (!self) {
        co_return;
    }
    QSaveFile file(path);
    // Encoded beforehand because write() counts bytes, not characters: a text of one "é" has
    // length 1 but takes 2 bytes.
    const QByteArray text = report.toUtf8();
    // A report names the user's servers and settings: it is the user's alone.
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Each step runs only if the ones before it succeeded. QSaveFile writes to a temporary file
    // and commit() moves it to the path, so a failed open or a short write leaves an earlier
    // report there untouched. The permissions are narrowed before the first byte is written, and
    // set again on the final file.
    const bool saved = file.open(QIODevice::WriteOnly) && file.setPermissions(owner) &&
                       file.write(text) == text.size() && file.commit() && QFile::setPermissions(path, owner);
    setSubmitting(false);
    setResult(saved
                  ? SettingsForms::ResultText::success(Text::tr("✓ Report saved to ") + path)
                  : SettingsForms::ResultText::failure(Text::tr("✗ Could not save the report: ") + file.errorString()));
}

void AdvancedSection::setSubmitting(bool submitting)
{
    isSubmitting_ = submitting;
    // The progress indicator takes the symbol's place while the work runs.
    submit_->setIcon(submitting ? QIcon() : SymbolIcons::icon(QStringLiteral("paperplane.fill")));
    progress_->setVisible(submitting);
    saveReport_->setEnabled(!submitting);
    updateSubmitButton();
}

void AdvancedSection::setResult(const std::optional<SettingsForms::ResultText>& result)
{
    showResult(result_, result);
}

// Runs at each edit of either field and whenever the busy state is set, so the button follows all
// three inputs of the check.
void AdvancedSection::updateSubmitButton()
{
    submit_->setEnabled(SettingsForms::canSubmitDebugLog(email_->text(), concern_->toPlainText(), isSubmitting_));
}
