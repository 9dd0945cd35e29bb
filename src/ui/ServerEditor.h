#pragma once

#include "nut/NutProtocol.h"
#include "ui/ServerForms.h"

#include <QCoroTask>
#include <QDialog>
#include <QPointer>

class BatteryCareFields;
class ServerTlsFields;
class Clock;
class KeychainManager;
class ModelContext;
class MonitorCommands;
class NUTServer;
class PowerValueField;
class WholeServerChecks;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

// The editor of one server (or of a new one): a connection test discovers the UPS devices the
// server offers, and the user picks one instead of typing its name.
class ServerEditor : public QDialog
{
    Q_OBJECT
public:
    // `server` is the record to edit, or null for a new server.
    ServerEditor(NUTServer* server, ModelContext& context, MonitorCommands& commands, KeychainManager& keychain,
                 Clock& clock, QWidget* parent = nullptr);

    bool isLoading() const { return isLoading_; }

    void testConnection();
    void save();
    // A new server with several UPSes: one record for each checked one, sharing one keyring item.
    void addSeveral();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> runConnectionTest();
    void applyOutcome(const ServerForms::TestOutcome& outcome);
    void setLoading(bool loading);
    void setAuthenticationOpen(bool open);
    void updateAuthenticationTitle();
    void updateDeviceSection();
    void updateButtons();
    void showKeychainError(const QString& description);
    QWidget* buildServerSection();
    QWidget* buildAuthenticationSection();
    QWidget* buildDeviceSection();
    // The policy the fields describe, for the connection test.

    QPointer<NUTServer> server_;
    ModelContext& context_;
    Clock& clock_;
    MonitorCommands& commands_;
    KeychainManager& keychain_;

    UPSTable availableUPS_;
    bool hasDiscoveredDevices_ = false;
    bool isLoading_ = false;
    bool authenticationOpen_ = false;
    QString upsName_;
    std::optional<QString> storedUsername_; // the user of the record's keyring item when it opened
    // The certificate the user trusts and whether the server spoke TLS before, as they will be saved.

    QLineEdit* name_;
    QLineEdit* host_;
    QLineEdit* port_;
    QPushButton* testButton_;
    QToolButton* authenticationToggle_;
    QWidget* authenticationFields_;
    QLabel* authenticationHint_;
    QLineEdit* username_;
    QLineEdit* password_;
    QToolButton* showPassword_;
    QStackedWidget* deviceStates_;
    QLabel* currentDevice_;
    QComboBox* picker_;
    QCheckBox* enabled_;
    PowerValueField* powerValue_;
    BatteryCareFields* battery_;
    ServerTlsFields* tls_;
    QCheckBox* powersThisComputer_; // powerValue_'s check box
    WholeServerChecks* wholeServer_ = nullptr;
    QGroupBox* testSection_;
    QLabel* testSymbol_;
    QLabel* testResult_;
    QPushButton* saveButton_;
    QWidget* busyOverlay_;
};
