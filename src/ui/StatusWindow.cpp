#include "ui/StatusWindow.h"

#include "core/Detach.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitoringCoordinator.h"
#include "platform/SymbolIcons.h"
#include "ui/StatusCards.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QWidget* metricWidget(const StatusCards::Metric& metric)
{
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("metric"));
    auto* layout = new QGridLayout(widget);
    layout->setContentsMargins(0, 0, 12, 0);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(0);
    layout->addWidget(symbolLabel(metric.symbol, toneColour(metric.tone), 20), 0, 0, 2, 1, Qt::AlignVCenter);
    auto* value = new QLabel(metric.value);
    value->setObjectName(QStringLiteral("metricValue"));
    scaleFont(value, 1.3, true);
    auto* label = new QLabel(metric.label);
    label->setObjectName(QStringLiteral("metricLabel"));
    makeSecondary(label, 0.85);
    layout->addWidget(value, 0, 1);
    layout->addWidget(label, 1, 1);
    widget->setAccessibleName(metric.label + QStringLiteral(": ") + metric.value);
    widget->setProperty("tone", int(metric.tone));
    return widget;
}

QWidget* indicatorPill(const StatusCards::Indicator& indicator)
{
    auto* pill = new QFrame;
    pill->setObjectName(QStringLiteral("flagPill"));
    const QColor colour = toneColour(indicator.tone);
    QColor fill = colour;
    fill.setAlphaF(0.15);
    pill->setStyleSheet(QStringLiteral("#flagPill { background: %1; border-radius: 4px; } QLabel { color: %2; }")
                            .arg(fill.name(QColor::HexArgb), colour.name()));
    auto* layout = new QHBoxLayout(pill);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    layout->addWidget(symbolLabel(indicator.symbol, colour, 14));
    layout->addWidget(new QLabel(indicator.text));
    pill->setAccessibleName(indicator.text);
    return pill;
}

QWidget* cardWidget(const StatusCards::Card& card)
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("statusCard"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAccessibleName(card.name);
    auto* layout = new QVBoxLayout(frame);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* name = new QLabel(card.name);
    name->setObjectName(QStringLiteral("cardName"));
    scaleFont(name, 1.6, true);
    name->setWordWrap(true);
    titles->addWidget(name);
    if (card.model) {
        auto* model = new QLabel(*card.model);
        model->setObjectName(QStringLiteral("cardModel"));
        makeSecondary(model, 0.95);
        titles->addWidget(model);
    }
    header->addLayout(titles, 1);
    header->addWidget(dotLabel(toneColour(card.stateTone)), 0, Qt::AlignTop);
    auto* state = new QLabel(card.stateText);
    state->setObjectName(QStringLiteral("cardState"));
    state->setProperty("tone", int(card.stateTone));
    scaleFont(state, 1.0, true);
    header->addWidget(state, 0, Qt::AlignTop);
    layout->addLayout(header);

    if (!card.flags.isEmpty()) {
        auto* flags = new QHBoxLayout;
        for (const StatusCards::Indicator& indicator : card.flags) {
            flags->addWidget(indicatorPill(indicator));
        }
        flags->addStretch();
        layout->addLayout(flags);
    }
    for (const StatusCards::Group& group : card.groups) {
        layout->addWidget(divider());
        auto* title = new QLabel(group.title);
        title->setObjectName(QStringLiteral("groupTitle"));
        scaleFont(title, 1.05, true);
        layout->addWidget(title);
        // Three to a row, so a card fits the window's narrow default width.
        auto* metrics = new QGridLayout;
        for (qsizetype i = 0; i < group.metrics.size(); ++i) {
            metrics->addWidget(metricWidget(group.metrics[i]), int(i / 3), int(i % 3));
        }
        metrics->setColumnStretch(3, 1);
        layout->addLayout(metrics);
    }
    auto* updated = new QLabel(card.updated);
    updated->setObjectName(QStringLiteral("cardUpdated"));
    makeSecondary(updated, 0.85);
    layout->addWidget(updated);
    return frame;
}

QWidget* emptyState()
{
    auto* panel = emptyStatePanel(QStringLiteral("bolt.slash"), QStringLiteral("No Active Monitors"),
                                  QStringLiteral("Add a server and enable monitoring to see UPS status"));
    panel->setObjectName(QStringLiteral("emptyState"));
    return panel;
}

} // namespace

StatusWindow::StatusWindow(ModelContext& context, MonitoringCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), context_(context), coordinator_(coordinator)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    refreshAction_ =
        toolbar->addAction(SymbolIcons::icon(QStringLiteral("arrow.clockwise")), QStringLiteral("Refresh"));
    refreshAction_->setObjectName(QStringLiteral("refreshButton"));
    connect(refreshAction_, &QAction::triggered, this,
            [this] { detach(coordinator_.refresh(), QStringLiteral("Refreshing status")); });
    monitoringAction_ = toolbar->addAction(QString());
    monitoringAction_->setObjectName(QStringLiteral("monitoringButton"));
    connect(monitoringAction_, &QAction::triggered, this, [this] {
        if (coordinator_.isMonitoring()) {
            coordinator_.stopMonitoring();
        } else {
            detach(coordinator_.startMonitoring(), QStringLiteral("Starting monitoring"));
        }
    });
    layout->addWidget(toolbar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("statusScroll"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    cards_ = new QWidget;
    cardsLayout_ = new QVBoxLayout(cards_);
    scroll->setWidget(cards_);
    layout->addWidget(scroll);

    connect(&coordinator_, &MonitoringCoordinator::currentStatusesChanged, this, &StatusWindow::scheduleRebuild);
    connect(&coordinator_, &MonitoringCoordinator::freshnessChanged, this, &StatusWindow::scheduleRebuild);
    connect(&coordinator_, &MonitoringCoordinator::isMonitoringChanged, this, &StatusWindow::updateMonitoringAction);
    connect(&context_, &ModelContext::recordsChanged, this, &StatusWindow::scheduleRebuild);
    updateMonitoringAction();
    rebuild();
}

void StatusWindow::updateMonitoringAction()
{
    const bool monitoring = coordinator_.isMonitoring();
    monitoringAction_->setText(monitoring ? QStringLiteral("Stop Monitoring") : QStringLiteral("Start Monitoring"));
    monitoringAction_->setIcon(
        SymbolIcons::icon(monitoring ? QStringLiteral("pause.circle.fill") : QStringLiteral("play.circle.fill")));
}

// Many changes can arrive in one turn of the loop (a status per server): one rebuild serves them all.
void StatusWindow::scheduleRebuild()
{
    if (rebuildScheduled_) {
        return;
    }
    rebuildScheduled_ = true;
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void StatusWindow::rebuild()
{
    rebuildScheduled_ = false;
    clearLayout(cardsLayout_);
    const QHash<QUuid, UPSStatus>& statuses = coordinator_.currentStatuses();
    if (statuses.isEmpty()) {
        cardsLayout_->addWidget(emptyState(), 1);
        return;
    }
    for (NUTServer* server : context_.fetch<NUTServer>()) {
        const auto status = statuses.constFind(server->id());
        if (status == statuses.cend()) {
            continue;
        }
        cardsLayout_->addWidget(
            cardWidget(StatusCards::card(server->name(), *status, coordinator_.freshness(server->id()))));
        // A renamed server shows its new name.
        connect(server, &Record::changed, this, &StatusWindow::scheduleRebuild, Qt::UniqueConnection);
    }
    cardsLayout_->addStretch();
}
