// The servers window's part in serving this computer's USB UPS with NUT: offering the set-up,
// and undoing it.
#include "core/Detach.h"
#include "core/Log.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitorAccess.h"
#include "ui/ServersWindow.h"

#include <functional>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ServersNutSetup)
};
} // namespace

namespace {

// Compares the text exactly and resolves nothing: this computer's own network name or LAN address
// does not count, so such a record gets no repair or undo button.
bool isThisComputer(const QString& host)
{
    return host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
}

// The helper's answer, in a box of its own that does not block the window.
void showAnswer(QWidget* parent, const QString& objectName, const QString& title, const QString& headline,
                const NutSetupRequest::Outcome& outcome)
{
    auto* answer = new QMessageBox(outcome.ok ? QMessageBox::Information : QMessageBox::Warning, title, headline,
                                   QMessageBox::Ok, parent);
    answer->setInformativeText(outcome.message);
    answer->setObjectName(objectName);
    // open() returns at once, so the box lives on the heap and deletes itself when closed.
    answer->setAttribute(Qt::WA_DeleteOnClose);
    answer->open();
}

} // namespace

// Each hook may be empty, and what depends on it is then not offered. The remembered rows are
// dropped before the rebuild because the buttons a row offers depend on these hooks.
void ServersWindow::setNutSetup(NutSetupHooks hooks)
{
    nutSetup_ = std::move(hooks);
    nutSetupButton_->setVisible(nutSetup_.detect && !nutSetup_.detect().isEmpty());
    shownRows_.clear();
    rebuild();
}

// Looks for plugged UPSes again on each call, since one may have been unplugged since the button
// was shown. Returns null when there is none or no run hook. While a dialog is open it is raised
// and returned, and the new serial is ignored.
NutSetupDialog* ServersWindow::openNutSetup(const QString& serial)
{
    const QList<UsbUps> upses = nutSetup_.detect ? nutSetup_.detect() : QList<UsbUps>();
    nutSetupButton_->setVisible(!upses.isEmpty());
    if (upses.isEmpty() || !nutSetup_.run) {
        return nullptr;
    }
    if (nutSetupDialog_) {
        nutSetupDialog_->raise();
        return nutSetupDialog_;
    }
    nutSetupDialog_ = new NutSetupDialog(upses, nutSetup_, context_, commands_, keychain_, clock_, serial, this);
    nutSetupDialog_->setObjectName(QStringLiteral("nutSetupDialog"));
    // The check for an open dialog needs nutSetupDialog_ to become null once the closed dialog has
    // deleted itself.
    nutSetupDialog_->setAttribute(Qt::WA_DeleteOnClose);
    nutSetupDialog_->open();
    return nutSetupDialog_;
}

// Works out, by record id, which rows get which button. Set-up is for UPower records whose UPS is
// plugged in here; undo and repair are for NUT records that point at this computer.
ServersWindow::NutSetupOffers ServersWindow::nutSetupOffers(const QList<NUTServer*>& servers) const
{
    NutSetupOffers offers;
    QSet<QString> pluggedSerials;
    bool anyUPower = false;
    for (const NUTServer* server : servers) {
        anyUPower = anyUPower || server->isUPower();
    }
    if (anyUPower && nutSetup_.detect && nutSetup_.run) { // sysfs is read only when a row may use it
        for (const UsbUps& ups : nutSetup_.detect()) {
            // A record without a serial is looked up below as an empty string, so an empty entry
            // here would match it to a UPS that merely reports no serial.
            if (!ups.serial.isEmpty()) {
                pluggedSerials.insert(ups.serial);
            }
        }
    }
    // Asked once for the whole list: the set-up belongs to the computer, so each local NUT record
    // gets the same answer.
    const bool undoable = nutSetup_.undo && nutSetup_.undoable && nutSetup_.undoable();
    for (const NUTServer* server : servers) {
        // A UPower record keeps the UPS's serial; one that NUT serves already offers "Switch to".
        if (server->isUPower() && pluggedSerials.contains(server->upowerDevice().value_or(QString())) &&
            !monitor_.localNutTwin(server->id())) {
            offers.setUp.insert(server->id());
        }
        if (server->isUPower() || !isThisComputer(server->host())) {
            continue;
        }
        if (undoable) {
            offers.undo.insert(server->id());
        }
        // Stale data, or a driver upsd cannot reach: the usual fix is the driver started again.
        if (nutSetup_.repair && server->isEnabled() &&
            (monitor_.freshness(server->id()).state != DataState::Live || monitor_.connectionProblem(server->id()))) {
            offers.repair.insert(server->id());
        }
    }
    return offers;
}

void ServersWindow::addNutSetupButtons(QVBoxLayout* text, NUTServer* server, const ShownRow& look)
{
    // Returning before the layout is added keeps rows without buttons free of an empty line.
    if (!look.offersNutSetup && !look.offersRepair && !look.offersUndoSetup) {
        return;
    }
    auto* buttons = new QHBoxLayout; // side by side, under the row's words
    text->addLayout(buttons);
    // A button that acts on the row's record while it is there.
    const auto add = [this, buttons,
                      record = QPointer<NUTServer>(server)](const QString& label, const QString& objectName,
                                                            const QString& tip, std::function<void(NUTServer*)> act) {
        auto* button = new QPushButton(label);
        button->setObjectName(objectName);
        button->setToolTip(tip);
        // The click may come after the record is deleted. The QPointer is null by then and nothing
        // happens, where a plain pointer would dangle.
        connect(button, &QPushButton::clicked, this, [record, act] {
            if (record) {
                act(record);
            }
        });
        buttons->addWidget(button);
    };
    if (look.offersNutSetup) {
        add(Text::tr("Set Up NUT for This UPS..."), QStringLiteral("rowSetUpNutButton"),
            Text::tr("Serve this UPS with NUT on this computer: its commands and settings, the other computers "
                     "it powers; its rules and history stay"),
            [this](NUTServer* record) { openNutSetup(record->upowerDevice().value_or(QString())); });
    }
    if (look.offersRepair) {
        add(Text::tr("Restart NUT's Driver..."), QStringLiteral("repairNutButton"),
            Text::tr("Hand the UPS to NUT's driver again and restart the driver and upsd (the fix for stale "
                     "data and a driver that cannot open the UPS)"),
            [this](NUTServer* record) { detach(repairNut(record), QStringLiteral("Restarting NUT's driver")); });
    }
    if (look.offersUndoSetup) {
        add(Text::tr("Remove This NUT Set-Up..."), QStringLiteral("removeNutSetupButton"),
            Text::tr("Put NUT's files back as they were before Orvik set NUT up, and stop what it started"),
            [this](NUTServer* record) { askToRemoveNutSetup(record); });
    }
    // Takes up the spare width, so the buttons keep their natural size at the start of the line.
    buttons->addStretch();
}

// Only opens the question and returns it; nothing is changed until "Remove Set-Up" is clicked. The
// record must not be null here, because its name goes into the checkbox text.
QMessageBox* ServersWindow::askToRemoveNutSetup(NUTServer* server)
{
    // It changes the computer's configuration as root: asked first, and Cancel is what Return does.
    auto* question =
        new QMessageBox(QMessageBox::Warning, Text::tr("Remove NUT Set-Up"),
                        Text::tr("Remove Orvik's NUT set-up from this computer?"), QMessageBox::NoButton, this);
    question->setInformativeText(
        Text::tr("NUT's files go back to what they were before Orvik's last set-up, and the NUT services it "
                 "started are stopped. You will be asked for an administrator's password."));
    question->setObjectName(QStringLiteral("removeNutSetupQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    auto* alsoRecord =
        new QCheckBox(Text::tr("Also stop watching \"%1\" (its rules and history go)").arg(server->name()));
    alsoRecord->setObjectName(QStringLiteral("removeNutSetupRecord"));
    alsoRecord->setChecked(true);
    question->setCheckBox(alsoRecord);
    QPushButton* cancel = question->addButton(Text::tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* remove = question->addButton(Text::tr("Remove Set-Up"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmRemoveNutSetupButton"));
    question->setDefaultButton(cancel);
    // The checkbox belongs to the box, which deletes itself on closing, so its state is read
    // during the click and passed on as a plain bool. The record may vanish while the question is
    // open; the set-up is still removed then.
    connect(remove, &QPushButton::clicked, this, [this, record = QPointer<NUTServer>(server), alsoRecord] {
        detach(removeNutSetup(record, alsoRecord->isChecked()), QStringLiteral("Removing the NUT set-up"));
    });
    question->open();
    return question;
}

// Runs the undo hook and reports its answer. The hook must be set, which nutSetupOffers() checks
// before offering the button. The record is held by a QPointer because it may be deleted during
// the wait.
QCoro::Task<NutSetupRequest::Outcome> ServersWindow::removeNutSetup(QPointer<NUTServer> server, bool removeRecord)
{
    QPointer<ServersWindow> self(this);
    logLine(QStringLiteral("Removing the NUT set-up of this computer"));
    const NutSetupRequest::Outcome outcome = co_await nutSetup_.undo();
    logLine(QStringLiteral("NUT set-up removal: ") + outcome.message);
    // The window may have been closed during the wait. From here on members are used, so a
    // destroyed window ends the task with just the outcome.
    if (!self) {
        co_return outcome;
    }
    // A failed removal keeps the record, with its rules and history, even if the box was checked.
    if (outcome.ok && removeRecord && server) {
        deleteServer(server);
    }
    showAnswer(this, QStringLiteral("removeNutSetupAnswer"), Text::tr("Remove NUT Set-Up"),
               outcome.ok ? Text::tr("Orvik's NUT set-up is removed.")
                          : Text::tr("Orvik's NUT set-up was not removed."),
               outcome);
    shownRows_.clear(); // whether a set-up is left to undo has changed
    scheduleRebuild();
    co_return outcome;
}

// Restarts the driver through the repair hook, then reconnects the record. Without a record or a
// hook it returns a default outcome and shows no answer.
QCoro::Task<NutSetupRequest::Outcome> ServersWindow::repairNut(QPointer<NUTServer> server)
{
    if (!server || !nutSetup_.repair) {
        co_return NutSetupRequest::Outcome{};
    }
    QPointer<ServersWindow> self(this);
    // Copied before the wait, because the record may be gone afterwards and the answer still names
    // the UPS.
    const QString upsName = server->upsName();
    logLine(QStringLiteral("Restarting NUT's driver of %1 on this computer").arg(upsName));
    const NutSetupRequest::Outcome outcome = co_await nutSetup_.repair(upsName);
    logLine(QStringLiteral("NUT driver restart: ") + outcome.message);
    if (!self) {
        co_return outcome;
    }
    // Reconnecting makes sense only after a successful restart and while the record exists. It
    // runs detached, so the answer below appears without waiting for the connection.
    if (outcome.ok && server) {
        detach(commands_.reconnectServer(server), QStringLiteral("Reconnecting a server"));
    }
    showAnswer(this, QStringLiteral("repairNutAnswer"), Text::tr("Restart NUT's Driver"),
               outcome.ok ? Text::tr("NUT serves %1 again.").arg(upsName)
                          : Text::tr("NUT's driver of %1 did not come back.").arg(upsName),
               outcome);
    co_return outcome;
}
