/*
 * Declares a dialog that works on its own copy of an alert channel and gives the edited channel
 * and secret back by value, leaving it to the caller to store them.
 */
#pragma once

#include "model/AlertChannel.h"
#include "services/AlertSender.h"

#include <functional>
#include <QCoroTask>
#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimeEdit;

// The editor of one alert channel: where it sends (the fields of its kind), which events, quiet
// hours, and a test with what the fields hold now. Nothing is saved until "Save".
class ChannelEditor : public QDialog
{
    Q_OBJECT
public:
    using Tester = std::function<QCoro::Task<AlertAnswer>(AlertChannel, AlertChannelSecret)>;

    // The channel's kind chooses the fields and cannot be changed in the dialog. With an empty
    // tester, sendTest() does nothing.
    ChannelEditor(const AlertChannel& channel, const AlertChannelSecret& secret, Tester tester,
                  QWidget* parent = nullptr);

    AlertChannel channel() const;
    AlertChannelSecret secret() const;
    QCoro::Task<void> sendTest();
    bool isTesting() const { return testing_; }

private:
    void buildKindFields(QFormLayout* form);
    QWidget* buildEvents();
    void updateProblem();

    // The channel as it was opened. It is not modified afterwards and supplies the kind and
    // whatever has no field.
    AlertChannel original_;
    Tester tester_;
    bool testing_ = false;
    QLineEdit* name_;
    QCheckBox* enabled_;
    // From here to mailTo_, a pointer stays null unless the channel's kind has that field.
    QLineEdit* url_ = nullptr;
    QLineEdit* topic_ = nullptr;
    QLineEdit* token_ = nullptr;
    QComboBox* method_ = nullptr;
    QPlainTextEdit* body_ = nullptr;
    QLineEdit* headerName_ = nullptr;
    QLineEdit* smtpHost_ = nullptr;
    QSpinBox* smtpPort_ = nullptr;
    QComboBox* security_ = nullptr;
    QLineEdit* smtpUser_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* mailFrom_ = nullptr;
    QLineEdit* mailTo_ = nullptr;
    QLineEdit* caFile_;
    QHash<AlertEvent, QCheckBox*> events_;
    // Filled for ntfy only.
    QHash<AlertEvent, QComboBox*> priorities_;
    QCheckBox* quietHours_;
    QTimeEdit* quietFrom_;
    QTimeEdit* quietTo_;
    QLabel* problem_;
    QPushButton* test_;
    QProgressBar* testProgress_;
    QLabel* testResult_;
    QPushButton* save_;
};
