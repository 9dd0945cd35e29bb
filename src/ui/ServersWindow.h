#pragma once

#include "ui/ServerEditor.h"
#include "ui/Widgets.h"

#include <QPointer>
#include <QWidget>

class BatchedRows;
class Clock;
class KeychainManager;
class ModelContext;
class MonitorCommands;
class MonitorView;
class NUTServer;
class QVBoxLayout;

// "NUT Servers": every configured server with its live state; add, edit, enable, disable, delete.
class ServersWindow : public QWidget
{
    Q_OBJECT
public:
    ServersWindow(ModelContext& context, MonitorView& monitor, MonitorCommands& commands, KeychainManager& keychain,
                  Clock& clock, QWidget* parent = nullptr);

    // Opens the editor, for a new server when `server` is null. Every opening starts afresh.
    ServerEditor* openEditor(NUTServer* server);
    ServerEditor* editor() const { return editor_; }
    void deleteServer(NUTServer* server);
    void rebuild();

private:
    void scheduleRebuild();
    QWidget* rowWidget(NUTServer* server);

    ModelContext& context_;
    Clock& clock_;
    MonitorView& monitor_;
    MonitorCommands& commands_;
    KeychainManager& keychain_;
    BatchedRows* rows_;
    QPointer<ServerEditor> editor_;
    CoalescedCall rebuilds_{this, [this] { rebuild(); }};
};
