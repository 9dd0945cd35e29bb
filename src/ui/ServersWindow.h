#pragma once

#include "ui/LocalUpsDialog.h"
#include "ui/NutSetupDialog.h"
#include "ui/ServerEditor.h"
#include "ui/ServerForms.h"
#include "ui/ServerGroups.h"
#include "ui/Widgets.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QWidget>

class BatchedRows;
class Clock;
class KeychainManager;
class ModelContext;
class MonitorCommands;
class MonitorView;
class NUTServer;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

// "NUT Servers": every configured server, and the UPS of this computer's UPower, with its live
// state; add, edit, enable, disable, delete.
class ServersWindow : public QWidget
{
    Q_OBJECT
public:
    ServersWindow(ModelContext& context, MonitorView& monitor, MonitorCommands& commands, KeychainManager& keychain,
                  Clock& clock, QWidget* parent = nullptr);

    // Opens the editor, for a new server when `server` is null. Every opening starts afresh.
    ServerEditor* openEditor(NUTServer* server);
    ServerEditor* editor() const { return editor_; }
    // "Add This Computer's UPS...": UPower's UPS devices, or the record of one to edit.
    LocalUpsDialog* openLocalUpsDialog(NUTServer* record);
    LocalUpsDialog* localUpsDialog() const { return localDialog_; }
    // "Set Up NUT for This UPS...", offered while a USB UPS NUT can serve is plugged in (and on
    // the row of its UPower record); "Remove This NUT Set-Up..." on a record of this computer's
    // NUT server while Orvik's set-up can be undone.
    void setNutSetup(NutSetupHooks hooks);
    // `serial`: the UPS to show first.
    NutSetupDialog* openNutSetup(const QString& serial = {});
    NutSetupDialog* nutSetupDialog() const { return nutSetupDialog_; }
    const NutSetupHooks& nutSetupHooks() const { return nutSetup_; }
    // Asks before undoing the set-up (and, when the user keeps the box checked, removing the
    // record); the question is returned for whoever drives it.
    QMessageBox* askToRemoveNutSetup(NUTServer* server);
    // Undoes it; the record goes too when `removeRecord`. The answer is shown, and returned.
    QCoro::Task<NutSetupRequest::Outcome> removeNutSetup(QPointer<NUTServer> server, bool removeRecord);
    // Restarts the driver of the record's UPS on this computer's NUT server; the answer is shown.
    QCoro::Task<NutSetupRequest::Outcome> repairNut(QPointer<NUTServer> server);
    void deleteServer(NUTServer* server);
    // The group's actions: every record of one server enabled or disabled, or removed.
    void setGroupEnabled(const QList<QUuid>& members, bool enabled);
    void removeGroup(const QList<QUuid>& members);
    // "Remove All" asks before it removes; the question is returned for whoever drives it.
    QMessageBox* askToRemoveGroup(const QList<QUuid>& members, const QString& title);
    // A UPS the server of `source` serves and no record watches, added as a record of its own
    // that shares the server's address, TLS settings and keyring item.
    NUTServer* addFoundUps(const QUuid& source, const QString& upsName, const QString& description);
    void rebuild();

Q_SIGNALS:
    // A row's controls button: the commands and settings of its UPS.
    void controlsRequested(const QUuid& serverId);

private:
    void scheduleRebuild();
    // What a row shows: the server's name and the rest of its row.
    struct ShownRow
    {
        QString name;
        ServerForms::Row row;
        bool grouped = false;
        bool offersNutSetup = false;  // a UPower record of a USB UPS NUT can serve
        bool offersUndoSetup = false; // a record of this computer's NUT server, set up by Orvik
        bool offersRepair = false;    // one whose data is not live: its driver restarted
        bool operator==(const ShownRow&) const = default;
    };
    QWidget* rowWidget(NUTServer* server, const ShownRow& look);
    // The records whose rows offer to set NUT up, and to undo it.
    struct NutSetupOffers
    {
        QSet<QUuid> setUp;
        QSet<QUuid> undo;
        QSet<QUuid> repair;
    };
    NutSetupOffers nutSetupOffers(const QList<NUTServer*>& servers) const;
    void addNutSetupButtons(QVBoxLayout* text, NUTServer* server, const ShownRow& look);
    struct ShownGroup
    {
        ServerGroups::Group group;
        QString summary;
        bool operator==(const ShownGroup&) const = default;
    };
    QWidget* groupHeader(const ShownGroup& shown);

    ModelContext& context_;
    Clock& clock_;
    MonitorView& monitor_;
    MonitorCommands& commands_;
    KeychainManager& keychain_;
    BatchedRows* rows_;
    NutSetupHooks nutSetup_;
    QPushButton* nutSetupButton_;
    QPointer<NutSetupDialog> nutSetupDialog_;
    QHash<QUuid, ShownRow> shownRows_;       // what each row on screen shows
    QHash<QString, ShownGroup> shownGroups_; // what each group's header shows, by title
    QPointer<ServerEditor> editor_;
    QPointer<LocalUpsDialog> localDialog_;
    CoalescedCall rebuilds_{this, [this] { rebuild(); }};
};
