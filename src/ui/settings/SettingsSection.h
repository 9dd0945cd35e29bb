#pragma once

#include "ui/SettingsForms.h"

#include <initializer_list>
#include <optional>
#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QUrl;
class QVBoxLayout;

// One group box of the settings window. A section shows its share of the window's fields, reads
// them back, and says when the user changed something that is saved at once.
class SettingsSection : public QGroupBox
{
    Q_OBJECT
public:
    SettingsSection(const QString& symbol, const QString& title, const QString& objectName, QWidget* parent = nullptr);

    // Fields -> widgets, without the widgets announcing (and saving) what they are given.
    void showFields(const SettingsForms::Fields& fields);
    // Widgets -> fields; a section without fields leaves them as they are.
    virtual void readFields(SettingsForms::Fields& fields) const { Q_UNUSED(fields) }

Q_SIGNALS:
    // The user changed a field that is saved as it is.
    void edited();

protected:
    virtual void setFields(const SettingsForms::Fields& fields) { Q_UNUSED(fields) }
    QVBoxLayout* content() const { return content_; }

private:
    QVBoxLayout* content_;
};

// The widgets the sections are made of.
namespace SettingsParts {

QCheckBox* toggle(const QString& text, const QString& objectName);
QLineEdit* textField(const QString& objectName, const QString& accessibleName, const QString& placeholder = {});
// Dimmed, wrapped text under a control.
QLabel* note(const QString& text, const QString& objectName = {});
QLabel* subheading(const QString& text);
// A link that opens in the browser; none when the build gives no address.
QLabel* link(const QString& text, const QUrl& url, const QString& objectName);
// An indeterminate bar beside a button while its work runs; hidden at first.
QProgressBar* busyBar(const QString& accessibleName, const QString& objectName);
// The line under a control that says how its last action went; hidden at first.
QLabel* resultLabel(const QString& objectName);
// Shows a result in green or red, or hides the line when there is none.
void showResult(QLabel* label, const std::optional<SettingsForms::ResultText>& result);
// After a save: a number the record refused is replaced by the stored one, and `problem` says the
// allowed `range`; otherwise `problem` is hidden.
void showRefusal(QLineEdit* field, QLabel* problem, bool refused, const QString& stored, const QString& range);
// Widgets side by side (null ones left out), followed by a stretch unless told otherwise.
QWidget* row(std::initializer_list<QWidget*> widgets, bool stretch = true);

} // namespace SettingsParts
