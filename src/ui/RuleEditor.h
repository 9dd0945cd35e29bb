#pragma once

#include "ui/RuleForms.h"

#include <functional>
#include <QDialog>
#include <QPointer>

class Clock;
class ModelContext;
class NUTServer;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ShutdownRule;

// The add/edit sheet of a shutdown rule. It edits a form, not the record, until it is saved.
class RuleEditor : public QDialog
{
    Q_OBJECT
public:
    // `rule` is the rule to edit, or null for a new one.
    RuleEditor(ShutdownRule* rule, ModelContext& context, Clock& clock, QWidget* parent = nullptr);

    const RuleForms::Form& form() const { return form_; }
    void save();
    // Tests answer the script chooser instead of a person; it returns the chosen path or nothing.
    void setScriptChooser(std::function<QString()> chooser) { chooseScript_ = std::move(chooser); }

private:
    void readForm();
    void updateRows();
    QWidget* row(const QString& label, QWidget* field, const QString& unit, const QString& objectName);

    QPointer<ShutdownRule> rule_;
    ModelContext& context_;
    Clock& clock_;
    QList<NUTServer*> servers_;
    RuleForms::Form form_;
    std::function<QString()> chooseScript_;

    QLineEdit* name_;
    QComboBox* server_;
    QComboBox* conditionType_;
    QComboBox* comparison_;
    QLineEdit* threshold_;
    QLineEdit* runtime_;
    QLineEdit* holdTime_;
    QComboBox* action_;
    QLineEdit* delay_;
    QLineEdit* scriptPath_;
    QCheckBox* showNotification_;
    QPlainTextEdit* message_;
    QLabel* preview_;
    QPushButton* saveButton_;
    QHash<QString, QWidget*> rows_;
    QHash<QString, QLabel*> problemLabels_;
};
