#pragma once

#include "ui/settings/SettingsSection.h"

#include <functional>
#include <QCoroTask>

class Clock;
class DebugLogManager;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// "Advanced": resetting the settings, and the diagnostic report, submitted or saved to a file.
class AdvancedSection : public SettingsSection
{
    Q_OBJECT
public:
    AdvancedSection(DebugLogManager& debugLog, Clock& clock);

    // Tests answer the save dialog of "Save Report…" instead of a person: the chosen path, or
    // nothing.
    void setReportFileChooser(std::function<QString()> chooser) { chooseReportFile_ = std::move(chooser); }

    QCoro::Task<void> submitDebugInfo();
    QCoro::Task<void> saveReport();
    bool isSubmittingDebug() const { return isSubmitting_; }

Q_SIGNALS:
    void resetRequested();
    void forgetRequested();

private:
    void setSubmitting(bool submitting);
    void setResult(const std::optional<SettingsForms::ResultText>& result);
    void updateSubmitButton();

    DebugLogManager& debugLog_;
    QCheckBox* leaveOutNames_;
    Clock& clock_;
    bool isSubmitting_ = false;
    // Each submission's clearing of the form belongs to it; a newer one cancels it.
    int submission_ = 0;
    std::function<QString()> chooseReportFile_;
    QLineEdit* email_;
    QPlainTextEdit* concern_;
    QPushButton* submit_;
    QPushButton* saveReport_;
    QProgressBar* progress_;
    QLabel* result_;
};
