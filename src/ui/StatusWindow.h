#pragma once

#include "ui/StatusCards.h"
#include "ui/Widgets.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

class ModelContext;
class MonitorCommands;
class MonitorView;
class BatchedRows;
class QAction;
class QVBoxLayout;

// "Orvik Status": a card per server with a status, in store order, following the monitor live.
class StatusWindow : public QWidget
{
    Q_OBJECT
public:
    StatusWindow(ModelContext& context, MonitorView& monitor, MonitorCommands& commands, QWidget* parent = nullptr);

    // Builds the cards again from what the monitor holds now (also done by itself on every change).
    void rebuild();

private:
    void scheduleRebuild();
    void updateMonitoringAction();

    ModelContext& context_;
    MonitorView& monitor_;
    MonitorCommands& commands_;
    QAction* refreshAction_;
    QAction* monitoringAction_;
    QWidget* cards_;
    QVBoxLayout* cardsLayout_;
    BatchedRows* rows_;
    QHash<QUuid, StatusCards::Card> shownCards_; // what each card on screen shows
    CoalescedCall rebuilds_{this, [this] { rebuild(); }};
};
