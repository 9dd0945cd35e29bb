/*
 * Lists the UPS devices that UPower reports and turns the chosen one into a new record or into
 * changes to an existing one. refill() builds shown_ and the list together, row for row, at the
 * start and whenever the device source reports a change. The chosen row then leads to a proposed
 * name and to the state of the save button, and save() uses it to find the device in shown_.
 * Whether `record` was null decides between adding and editing throughout.
 */
#include "ui/LocalUpsDialog.h"

#include "core/Clock.h"
#include "core/Detach.h"
#include "core/PlatformTexts.h"
#include "core/PowerDeviceSource.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitorAccess.h"
#include "ui/PowerValueField.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LocalUpsDialog)
};
} // namespace

namespace LocalUpsForms {

// Each part has a fallback: "UPS" when maker and model are empty, the native path when the serial
// is blank. The charge is rounded to a whole number, so 70.6 reads "71 %", and is shown only for a
// device that is present.
QString deviceLine(const UPowerReading& reading)
{
    QStringList parts;
    const QString name = reading.makerAndModel();
    parts << (name.isEmpty() ? Text::tr("UPS") : name);
    parts << (reading.serial.trimmed().isEmpty() ? reading.nativePath
                                                 : Text::tr("serial %1").arg(reading.serial.trimmed()));
    if (reading.isPresent) {
        parts << QString::number(reading.percentage, 'f', 0) + QStringLiteral(" %");
    } else {
        parts << Text::tr("not present");
    }
    return parts.join(QStringLiteral(" • "));
}

// Meant for when no row is left to show. `anyUps` counts the devices before those of other records
// are taken out, so true means that each one found is already followed.
QString emptyText(const std::optional<QString>& problem, bool anyUps)
{
    if (problem) {
        return Text::tr("%1, so no UPS of this computer can be read. UPower comes with the desktop: once it "
                        "runs, the UPS shows here.")
            .arg(*problem);
    }
    if (anyUps) {
        return Text::tr("Every UPS UPower reads is already watched.");
    }
    return Text::tr("UPower lists no UPS. Plug the UPS's USB cable into this computer. If a NUT driver runs "
                    "for it here, the driver holds the device and UPower cannot read it: add the NUT server "
                    "of this computer (localhost) instead.");
}

} // namespace LocalUpsForms

// The widgets come first, then the connections, and refill() last, so the first filling takes the
// same path as each later change of devices.
LocalUpsDialog::LocalUpsDialog(NUTServer* record, PowerDeviceSource* devices, ModelContext& context,
                               MonitorCommands& commands, Clock& clock, QWidget* parent)
    : QDialog(parent), record_(record), devices_(devices), context_(context), commands_(commands), clock_(clock)
{
    setWindowTitle(record ? Text::tr("Edit This Computer's UPS") : Text::tr("Add This Computer's UPS"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(Text::tr("The UPS devices UPower reads on this %1's own ports (USB). Orvik "
                                      "follows the one you choose through unplugging and plugging in again.")
                                 .arg(PlatformWords::computer()));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("upowerDeviceList"));
    list_->setAccessibleName(Text::tr("UPS devices"));
    layout->addWidget(list_);
    empty_ = new QLabel;
    empty_->setObjectName(QStringLiteral("upowerEmptyText"));
    empty_->setWordWrap(true);
    layout->addWidget(empty_);
    auto* nutInstead = new QPushButton(Text::tr("Add a NUT Server Instead..."));
    nutInstead->setObjectName(QStringLiteral("addNutServerInsteadButton"));
    // The signal goes out before reject(), so the caller hears of the wish before the dialog
    // reports that it was closed. Nothing is saved on this path.
    connect(nutInstead, &QPushButton::clicked, this, [this] {
        Q_EMIT nutServerWanted();
        reject();
    });
    layout->addWidget(nutInstead, 0, Qt::AlignLeft);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(record ? record->name() : QString());
    name_->setObjectName(QStringLiteral("upowerNameField"));
    form->addRow(Text::tr("Name:"), name_);
    // A new record starts with a power value of 1; an existing one keeps its own.
    powersThisComputer_ = new PowerValueField(record ? record->powerValue() : 1, QStringLiteral("upowerPowersCheck"));
    powersThisComputer_->check()->setToolTip(Text::tr("When UPower warns of a low battery while the UPS is on battery, "
                                                      "Orvik shuts this %1 down")
                                                 .arg(PlatformWords::computer()));
    form->addRow(QString(), powersThisComputer_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox;
    auto* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    saveButton_ = buttons->addButton(record ? Text::tr("Save") : Text::tr("Add"), QDialogButtonBox::AcceptRole);
    saveButton_->setObjectName(QStringLiteral("upowerAddButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, &LocalUpsDialog::save);
    layout->addWidget(buttons);

    // textEdited is sent for the user's typing but not for setText(), so a name set by
    // proposeName() does not count as the user's. For the same reason the code that calls
    // proposeName() has to call updateButtons() itself.
    connect(name_, &QLineEdit::textEdited, this, [this] {
        nameEdited_ = true;
        updateButtons();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        proposeName(row);
        updateButtons();
    });
    // Devices already known once start() returns need no signal, since refill() below reads the
    // whole list. Without a source the dialog still opens, with an explanation in place of the
    // list.
    if (devices_) {
        devices_->start();
        connect(devices_, &PowerDeviceSource::deviceChanged, this, &LocalUpsDialog::refill);
        connect(devices_, &PowerDeviceSource::deviceRemoved, this, &LocalUpsDialog::refill);
        connect(devices_, &PowerDeviceSource::availabilityChanged, this, &LocalUpsDialog::refill);
    }
    refill();
    resize(520, 420);
}

// The UPSes UPower reads, but those other records already follow; the record's own stays chosen.
void LocalUpsDialog::refill()
{
    // The choice is kept by device key, because rows move: with A, B and C listed and B chosen,
    // losing A moves B from row 1 to row 0. The record's own device counts only until the list has
    // a current row. This must be read before shown_ is cleared.
    QString chosen = record_ && record_->upowerDevice() ? *record_->upowerDevice() : QString();
    if (list_->currentRow() >= 0 && list_->currentRow() < shown_.size()) {
        chosen = shown_[list_->currentRow()].deviceKey();
    }
    QSet<QString> taken;
    for (const NUTServer* server : context_.fetch<NUTServer>()) {
        // The record being edited is left out, or its own device would vanish from the list.
        if (server->isUPower() && server->upowerDevice() && server != record_) {
            taken.insert(*server->upowerDevice());
        }
    }
    const QList<UPowerReading> all = devices_ ? upowerUpses(devices_->devices()) : QList<UPowerReading>{};
    shown_.clear();
    for (const UPowerReading& reading : all) {
        if (!taken.contains(reading.deviceKey())) {
            shown_ << reading;
        }
    }
    // Clearing and filling the list would emit currentRowChanged for passing rows and propose
    // names from them. With the signals blocked, proposeName() and updateButtons() are called once
    // at the end, for the final row.
    const QSignalBlocker quiet(list_);
    list_->clear();
    // The first device is the default when the earlier choice is not listed; -1 means no row at
    // all.
    int current = shown_.isEmpty() ? -1 : 0;
    for (int i = 0; i < shown_.size(); ++i) {
        // Passing list_ to the constructor appends the item, so row i stays the row of shown_[i].
        auto* item = new QListWidgetItem(LocalUpsForms::deviceLine(shown_[i]), list_);
        item->setData(Qt::AccessibleTextRole, item->text());
        if (shown_[i].deviceKey() == chosen) {
            current = i;
        }
    }
    list_->setVisible(!shown_.isEmpty());
    // A missing source is worded as a problem too, and emptyText() builds on it: "UPower cannot be
    // read by this build, so no UPS of this computer can be read."
    const std::optional<QString> problem =
        devices_ ? devices_->problem() : std::optional<QString>(Text::tr("UPower cannot be read by this build"));
    empty_->setText(shown_.isEmpty() ? LocalUpsForms::emptyText(problem, !all.isEmpty()) : QString());
    empty_->setVisible(shown_.isEmpty());
    list_->setCurrentRow(current);
    proposeName(current);
    updateButtons();
}

// A new record is named after the device chosen, until the user types a name of their own.
void LocalUpsDialog::proposeName(int row)
{
    // The row is -1 when the list is empty. A record being edited keeps its name whichever device
    // is chosen.
    if (nameEdited_ || record_ || row < 0 || row >= shown_.size()) {
        return;
    }
    const QString name = shown_[row].makerAndModel();
    name_->setText(name.isEmpty() ? Text::tr("This %1's UPS").arg(PlatformWords::computer()) : name);
}

void LocalUpsDialog::updateButtons()
{
    // The same conditions that save() checks: a name of more than spaces and a chosen row.
    saveButton_->setEnabled(!name_->text().trimmed().isEmpty() && list_->currentRow() >= 0);
}

void LocalUpsDialog::save()
{
    const int row = list_->currentRow();
    // save() is public and can be called without the button, so it checks for itself and does
    // nothing when the input is incomplete.
    if (row < 0 || row >= shown_.size() || name_->text().trimmed().isEmpty()) {
        return;
    }
    // A reference into shown_, so it must not be used after anything that lets refill() run.
    const UPowerReading& device = shown_[row];
    const QString name = name_->text().trimmed();
    // A device with a blank model is identified by its key instead.
    const QString upsName = device.model.trimmed().isEmpty() ? device.deviceKey() : device.model.trimmed();
    // A new record is completed before it is handed to commands_. The dialog then closes without
    // looking at the outcome.
    if (!record_) {
        NUTServer* server = NUTServer::forUPowerDevice(name, upsName, device.deviceKey());
        server->setPowerValue(powersThisComputer_->powerValue());
        server->setCreatedAt(clock_.now());
        server->setModifiedAt(clock_.now());
        detach(commands_.addServer(server), QStringLiteral("Adding this computer's UPS"));
        accept();
        return;
    }
    record_->setName(name);
    record_->setUpowerDevice(device.deviceKey());
    record_->setUpsName(upsName);
    record_->setPowerValue(powersThisComputer_->powerValue());
    record_->setModifiedAt(clock_.now());
    // Saved before the reconnection is asked for, so that the monitor starts again from the
    // changed record.
    context_.saveLoggingFailure(clock_.now());
    detach(commands_.reconnectServer(record_), QStringLiteral("Following this computer's UPS again"));
    accept();
}
