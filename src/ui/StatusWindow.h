#pragma once

#include "services/HistorySamples.h"
#include "ui/StatusCards.h"
#include "ui/Widgets.h"

#include <QHash>
#include <QMap>
#include <QUuid>
#include <QWidget>

class HistoryReader;
class ModelContext;
class MonitorCommands;
class MonitorView;
class BatchedRows;
class QAction;
class QVBoxLayout;

class Clock;
class ShutdownManager;

// "Orvik Status": a card per server with a status, in store order, following the monitor live.
class StatusWindow : public QWidget
{
    Q_OBJECT
public:
    // With `history`, each card shows the last 24 hours of charge and load and offers "History...".
    StatusWindow(ModelContext& context, MonitorView& monitor, MonitorCommands& commands,
                 HistoryReader* history = nullptr, QWidget* parent = nullptr);

    // Builds the cards again from what the monitor holds now (also done by itself on every change).
    void rebuild();
    // Shows, above the cards, a pending delayed shutdown with its countdown and "Cancel Shutdown".
    void showPendingShutdowns(ShutdownManager& shutdowns, Clock& clock);

Q_SIGNALS:
    // "History..." and "Controls..." of a card.
    void historyRequested(const QUuid& serverId);
    void controlsRequested(const QUuid& serverId);
    // "I Replaced the Battery" on a card.
    void batteryReplaced(const QUuid& serverId);
    // The empty window's button: "servers", or "servers:add" while no server exists.
    void serversRequested(const QString& identifier);

private:
    // The last 24 hours of a server in 10-minute spans: read once, then only what is new.
    QList<HistorySample> recentSpans(const QUuid& serverId);
    void updateSparklines();

    void scheduleRebuild();
    void updateMonitoringAction();

    ModelContext& context_;
    MonitorView& monitor_;
    MonitorCommands& commands_;
    HistoryReader* history_;
    QHash<QUuid, QMap<qint64, HistorySample>> recentSpans_;
    QAction* refreshAction_;
    QAction* monitoringAction_;
    QWidget* cards_;
    QVBoxLayout* cardsLayout_;
    QVBoxLayout* bannerSlot_ = nullptr; // the window's layout: the banner goes under the toolbar
    BatchedRows* rows_;
    QHash<QUuid, StatusCards::Card> shownCards_; // what each card on screen shows
    CoalescedCall rebuilds_{this, [this] { rebuild(); }};
};
