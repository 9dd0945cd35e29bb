#pragma once

#include "services/HistoryStore.h"
#include "ui/HistoryChart.h"
#include "ui/HistoryChoice.h"
#include "ui/Widgets.h"

#include <optional>
#include <QUuid>
#include <QWidget>

class Clock;
class HistoryReader;
class ModelContext;
class QComboBox;
class QTreeWidget;

// "Orvik History": per server, charts of charge, runtime, load and input voltage over a chosen
// period with outages shaded and gaps left empty, and the event log below with filters by server
// and kind. Both export to CSV. Follows the recorder: what it writes appears here.
class HistoryWindow : public QWidget
{
    Q_OBJECT
public:
    HistoryWindow(ModelContext& context, HistoryReader& history, Clock& clock,
                  HistoryRange initialRange = HistoryRange::day, const QUuid& initialServer = {},
                  QWidget* parent = nullptr);

    void selectServer(const QUuid& serverId);
    // Shows `choice`'s server and period, as History opens.
    void apply(const HistoryChoice& choice);
    void setRange(HistoryRange range);
    QUuid selectedServer() const;
    // Reads the charts and the event log again.
    void reload();
    // The readings of the chosen server and period, or the events the timeline shows, as CSV;
    // the error in words when the file cannot be written.
    std::optional<QString> exportSamples(const QString& path) const;
    std::optional<QString> exportEvents(const QString& path) const;

Q_SIGNALS:
    // The user chose another server or period: History opens on it next time.
    void choiceChanged(const HistoryChoice& choice);

private:
    void fillServers();
    void reloadCharts();
    void showTrend(const QUuid& serverId);
    void reloadTimeline();
    void chooseExport(bool samples);
    HistoryRange range() const;
    QList<HistoryEvent> shownEvents() const;

    ModelContext& context_;
    HistoryReader& history_;
    Clock& clock_;
    QComboBox* server_;
    QComboBox* range_;
    QList<HistoryChart*> charts_;
    QLabel* trend_;
    QComboBox* eventServer_;
    QComboBox* eventKind_;
    QTreeWidget* timeline_;
    CoalescedCall reloads_{this, [this] { reload(); }};
};
