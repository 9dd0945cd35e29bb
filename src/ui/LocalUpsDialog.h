#pragma once

#include "services/UPowerStatus.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class Clock;
class ModelContext;
class MonitorCommands;
class NUTServer;
class PowerDeviceSource;
class PowerValueField;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The choices of the dialog below, worked out without widgets.
namespace LocalUpsForms {
// A device's line in the list: "Maker Model 1500 • serial AB12 • 71 %".
QString deviceLine(const UPowerReading& reading);
// Why there is nothing to choose: UPower's problem, else no UPS device at all, else every one
// already added.
QString emptyText(const std::optional<QString>& problem, bool anyUps);
} // namespace LocalUpsForms

// "Add This Computer's UPS": the UPS devices UPower reads on this computer's own ports, to watch
// one as a record of its own (or, for a record of that kind, to rename it and choose again). When
// there are none it says why, and offers a NUT server instead.
class LocalUpsDialog : public QDialog
{
    Q_OBJECT
public:
    // `record` is the UPower record to edit, or null to add one. `devices` may be null (no UPower).
    LocalUpsDialog(NUTServer* record, PowerDeviceSource* devices, ModelContext& context, MonitorCommands& commands,
                   Clock& clock, QWidget* parent = nullptr);

    void save();

Q_SIGNALS:
    // "Add a NUT Server Instead...": the caller opens the server editor.
    void nutServerWanted();

private:
    void refill();
    void proposeName(int row);
    void updateButtons();

    QPointer<NUTServer> record_;
    QPointer<PowerDeviceSource> devices_;
    ModelContext& context_;
    MonitorCommands& commands_;
    Clock& clock_;
    QList<UPowerReading> shown_; // the list's rows, in order
    bool nameEdited_ = false;

    QListWidget* list_;
    QLabel* empty_;
    QLineEdit* name_;
    PowerValueField* powersThisComputer_;
    QPushButton* saveButton_;
};
