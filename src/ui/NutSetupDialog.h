#pragma once

#include "services/NutSetupRequest.h"
#include "services/UsbUpsDetection.h"

#include <functional>
#include <QCoro/QCoroTask>
#include <QDialog>
#include <QList>

class Clock;
class KeychainManager;
class ModelContext;
class MonitorCommands;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the servers window needs to offer NUT for a USB UPS of this computer: the UPSes plugged in,
// and how the set-up helper runs (pkexec in the application, a stand-in in the tests).
struct NutSetupHooks
{
    using Runner = std::function<QCoro::Task<NutSetupRequest::Outcome>(QByteArray plan,
                                                                       std::function<void(const QString&)> progress)>;
    std::function<QList<UsbUps>()> detect;
    Runner run;
    // What NUT on this computer says of the UPS now, in words (none: not asked).
    std::function<QCoro::Task<QString>(UsbUps ups, QString upsName)> diagnose;
    // Whether the UPS NUT now serves can switch its output off and on again, in words (none: not
    // asked).
    std::function<QCoro::Task<QString>(QString upsName)> restartSupport;
    // Whether there is a set-up to undo, and undoing it (the helper's --undo through pkexec).
    std::function<bool()> undoable;
    std::function<QCoro::Task<NutSetupRequest::Outcome>()> undo;
    // Restarting the driver of a UPS of this computer's NUT server whose data is not live.
    std::function<QCoro::Task<NutSetupRequest::Outcome>(QString upsName)> repair;
};

// "Set Up NUT for This UPS": the USB UPS, the name NUT serves it under and three choices; one
// administrator's password (pkexec's) later, NUT serves it and Orvik watches it on localhost,
// logged in as the orvik user whose password goes to the keyring only.
class NutSetupDialog : public QDialog
{
    Q_OBJECT
public:
    // `chosen`: the UPS shown first (its serial), else the first found.
    NutSetupDialog(QList<UsbUps> upses, NutSetupHooks hooks, ModelContext& context, MonitorCommands& commands,
                   KeychainManager& keychain, Clock& clock, const QString& chosen = {}, QWidget* parent = nullptr);

    // "Set Up": runs the helper, then adds the record; awaited by the tests.
    QCoro::Task<void> setUp();
    // What NUT on this computer says of the chosen UPS, shown above the choices.
    QCoro::Task<void> diagnose();

private:
    void addRecord(const UsbUps& ups, const NutSetupRequest::Outcome& outcome);
    void setBusy(bool busy);

    QList<UsbUps> upses_;
    NutSetupHooks hooks_;
    ModelContext& context_;
    MonitorCommands& commands_;
    KeychainManager& keychain_;
    Clock& clock_;
    QComboBox* device_;
    QLineEdit* name_;
    QCheckBox* share_;
    QCheckBox* controls_;
    QCheckBox* restart_;
    QLabel* state_;
    QPlainTextEdit* progress_;
    QLabel* result_;
    QLabel* restartSupport_;
    QPushButton* setUpButton_;
    QPushButton* closeButton_;
};
