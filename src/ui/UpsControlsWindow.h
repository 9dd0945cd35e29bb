#pragma once

#include "nut/UpsControlsConnection.h"

#include <functional>
#include <memory>
#include <QHash>
#include <QPointer>
#include <QWidget>

class NUTServer;
class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

// "UPS Controls" of one server: its UPS's instant commands, grouped, and its writable settings
// with an editor fitted to each type, on a connection of their own. Each request shows its state
// as it goes (sending, accepted, succeeded, failed with the server's reason, timed out); a changed
// setting is read back. Commands that cut the power ask first. Without credentials, or once the
// server refuses the user, the controls are disabled and say why and what grants the right.
class UpsControlsWindow : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        // "Add credentials...": the server editor.
        std::function<void()> editServer;
        // Asks before a command that cuts the power; true to go on. A dialog unless a test says.
        std::function<bool(QMessageBox& question)> confirm;
    };

    // `connection`: to the server's UPS, with the server's credentials from the keyring, if it has any.
    UpsControlsWindow(const NUTServer& server, std::unique_ptr<UpsControlsConnection> connection, Options options,
                      QWidget* parent = nullptr);
    ~UpsControlsWindow() override;

    // The question asked before `command` runs on the UPS `ups` of `serverName`.
    static std::unique_ptr<QMessageBox> confirmation(const QString& command, const QString& description,
                                                     const QString& ups, const QString& serverName);
    // True once the lists are in (or loading failed).
    bool isLoaded() const { return loaded_; }

private:
    QCoro::Task<void> load();
    void showLists(const QList<UpsCommand>& commands, const QList<WritableVariable>& variables);
    QWidget* commandRow(const UpsCommand& command);
    QWidget* settingRow(const WritableVariable& variable);
    QCoro::Task<void> run(UpsCommand command);
    QCoro::Task<void> apply(WritableVariable variable, QString value);
    void showOutcome(QLabel* state, const ControlOutcome& outcome);
    void refuse(ControlRequest::Kind kind, const QString& why);

    QString serverName_;
    QString upsName_;
    Options options_;
    std::unique_ptr<UpsControlsConnection> connection_;
    bool hasCredentials_ = false;
    bool loaded_ = false;
    QLabel* status_;
    QVBoxLayout* content_;
    QWidget* commandsBox_ = nullptr;
    QWidget* settingsBox_ = nullptr;
    QLabel* commandsNote_ = nullptr;
    QLabel* settingsNote_ = nullptr;
};
