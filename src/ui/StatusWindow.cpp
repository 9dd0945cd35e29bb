/*
 * Shows a live card for each server that has a status, or a single panel with a button while there
 * is no status at all. Signals of the monitor and the records ask for a rebuild, which turns them
 * into StatusCards::Card values, compares these with shownCards_ and hands BatchedRows one keyed
 * row per card with a function that builds its widget. New history takes a second path: it feeds
 * the curves already on screen without a rebuild, and both paths read through recentSpans(). A
 * card's buttons only emit signals with the server's id, while the toolbar calls MonitorCommands
 * itself.
 */
#include "ui/StatusWindow.h"

#include "core/Detach.h"
#include "core/PlatformTexts.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "monitor/MonitorAccess.h"
#include "services/HistoryReader.h"
#include "ui/HistoryChart.h"
#include "ui/PendingShutdownBanner.h"
#include "ui/StatusCards.h"
#include "ui/SymbolIcons.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StatusWindow)
};
} // namespace

namespace {

// One figure of a card: its symbol, the value large and the label small beneath, painted as one
// widget (a card has about ten of them, and a window a hundred cards).
class MetricView : public QWidget
{
public:
    // The figure is fixed for the life of the view, so a changed value needs a new MetricView. The
    // symbol's tint is baked into its pixmap here, while paintEvent() takes the text colours from
    // the palette at each painting.
    explicit MetricView(const StatusCards::Metric& metric)
        : metric_(metric), symbol_(SymbolIcons::tinted(metric.symbol, toneColour(metric.tone)).pixmap(20, 20))
    {
        setObjectName(QStringLiteral("metric"));
        setAccessibleName(metric.label + QStringLiteral(": ") + metric.value);
        setProperty("tone", int(metric.tone));
        // Both fonts scale from the widget's own: a 10 point font gives a value of 13 points and a
        // label of 8.5. sizeHint() and paintEvent() must measure with these same two fonts, or the
        // text no longer fits the size asked for.
        valueFont_ = font();
        valueFont_.setPointSizeF(valueFont_.pointSizeF() * 1.3);
        valueFont_.setBold(true);
        labelFont_ = font();
        labelFont_.setPointSizeF(labelFont_.pointSizeF() * 0.85);
        // The hint is the least width the layout may give, so the wider of the two texts is not
        // cut off. The height stays at the two lines of text.
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    QString value() const { return metric_.value; }

    QSize sizeHint() const override
    {
        const QFontMetrics value(valueFont_);
        const QFontMetrics label(labelFont_);
        const int textWidth = std::max(value.horizontalAdvance(metric_.value), label.horizontalAdvance(metric_.label));
        // 26 is the 20 pixel symbol and a gap of 6, and 12 is the space kept free before the next
        // figure. A text 60 pixels wide so asks for 26 + 60 + 12 = 98. paintEvent() starts its
        // texts at the same 26.
        return {26 + textWidth + 12, value.height() + label.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics value(valueFont_);
        // Centred against both lines: at a height of 40 the symbol starts at (40 - 20) / 2 = 10.
        painter.drawPixmap(0, (height() - 20) / 2, symbol_);
        painter.setFont(valueFont_);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(26, 0, width() - 26, value.height()), Qt::AlignLeft | Qt::AlignVCenter, metric_.value);
        painter.setFont(labelFont_);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(QRect(26, value.height(), width() - 26, height() - value.height()),
                         Qt::AlignLeft | Qt::AlignTop, metric_.label);
    }

private:
    StatusCards::Metric metric_;
    QPixmap symbol_;
    QFont valueFont_;
    QFont labelFont_;
};

// Makes a rounded-off note of symbol and text in one colour, used for the flags of a card and for
// the battery's badge. The caller places it in a layout, which then gives it its parent.
QWidget* indicatorPill(const StatusCards::Indicator& indicator)
{
    const QColor colour = toneColour(indicator.tone);
    QColor fill = colour;
    // The fill is the same colour at 15 % opacity, so that the symbol and text in the full colour
    // still stand out on it.
    fill.setAlphaF(0.15);
    auto* pill = new TintedBox(fill);
    pill->setObjectName(QStringLiteral("flagPill"));
    // Set on the pill and not on the text, since child widgets inherit the palette of their
    // parent.
    QPalette palette = pill->palette();
    palette.setColor(QPalette::WindowText, colour);
    pill->setPalette(palette);
    auto* layout = new QHBoxLayout(pill);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(4);
    layout->addWidget(symbolLabel(indicator.symbol, colour, 14));
    layout->addWidget(new PlainLabel(indicator.text));
    pill->setAccessibleName(indicator.text);
    return pill;
}

// What a card shows of the history: the last 24 hours, and the way to the History window.
struct CardHistory
{
    QUuid serverId;
    // Left empty by rebuild() and filled only when the card's widget is really built, so an
    // unchanged card costs no reading of the history.
    QList<HistorySample> spans;
    // Both ends are in seconds since the epoch: the moment of the rebuild, and 86400 seconds
    // before it.
    qint64 from = 0;
    qint64 to = 0;
    std::function<void()> open;
};

// Ten minutes to a span, so a full day comes to 86400 / 600 = 144 of them for each curve.
constexpr int sparkSpanSeconds = 600;

// The sparkline itself says which metric to cut out of the spans, so one list read from the
// history serves both the charge and the load curve. The time range is passed along because the
// spans alone need not reach its ends.
void showSpans(Sparkline* sparkline, const QList<HistorySample>& spans, qint64 from, qint64 to)
{
    sparkline->setData(chartSegments(spans, sparkline->metric()), from, to);
}

// Needs spans that are already filled in, and an `open` that is set: calling an empty
// std::function throws, and the button calls it without a test.
QLayout* historyRow(const CardHistory& history)
{
    auto* row = new QHBoxLayout;
    for (HistoryMetric metric : {HistoryMetric::charge, HistoryMetric::load}) {
        auto* label =
            new PlainLabel(metric == HistoryMetric::charge ? Text::tr("Charge, 24 h") : Text::tr("Load, 24 h"));
        makeSecondary(label, 0.85);
        row->addWidget(label);
        auto* sparkline = new Sparkline(metric);
        // updateSparklines() finds the curves by type and reads this property to know whose
        // history to draw. Without it a curve would stay as it was when the card was built.
        sparkline->setProperty("serverId", history.serverId);
        showSpans(sparkline, history.spans, history.from, history.to);
        row->addWidget(sparkline, 1);
    }
    auto* open = new QPushButton(Text::tr("History..."));
    open->setObjectName(QStringLiteral("cardHistoryButton"));
    open->setAccessibleName(Text::tr("History"));
    // The button is also the context of the connection, so the stored function goes away together
    // with the button when its card is replaced.
    QObject::connect(open, &QPushButton::clicked, open, history.open);
    row->addWidget(open);
    return row;
}

// The battery's age and its badge, with the button that records a new one.
QLayout* batteryRow(const StatusCards::BatteryLine& battery, const std::function<void()>& replaced)
{
    auto* row = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* age = new PlainLabel(battery.text);
    age->setObjectName(QStringLiteral("cardBatteryAge"));
    age->setWordWrap(true);
    makeSecondary(age, 0.9);
    texts->addWidget(age);
    // One line for each text in the list, and none at all when it is empty.
    for (const QString& junk : battery.junk) {
        auto* note = new PlainLabel(Text::tr("The UPS reports %1").arg(junk));
        note->setObjectName(QStringLiteral("cardBatteryJunk"));
        note->setWordWrap(true);
        makeSecondary(note, 0.85);
        texts->addWidget(note);
    }
    row->addLayout(texts, 1);
    if (battery.badge) {
        QWidget* badge = indicatorPill(*battery.badge);
        // Replaces the name "flagPill" that indicatorPill() gave it, so the badge can be told from
        // the flags of the card.
        badge->setObjectName(QStringLiteral("cardBatteryBadge"));
        row->addWidget(badge, 0, Qt::AlignTop);
    }
    auto* button = new QPushButton(Text::tr("I Replaced the Battery"));
    button->setObjectName(QStringLiteral("batteryReplacedButton"));
    QObject::connect(button, &QPushButton::clicked, button, replaced);
    row->addWidget(button, 0, Qt::AlignTop);
    return row;
}

// Builds the card from top to bottom: header, flags, groups of figures, battery, history, footer.
// An optional part that is not set adds neither its row nor its divider. The frame has no parent
// yet, so it belongs to the caller until a layout takes it. The widget is not updated later except
// for its curves: any other change means building a new one.
QWidget* cardWidget(const StatusCards::Card& card, const std::optional<CardHistory>& history,
                    const std::function<void()>& openControls, const std::function<void()>& batteryReplaced)
{
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("statusCard"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAccessibleName(card.name);
    auto* layout = new QVBoxLayout(frame);

    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* name = new PlainLabel(card.name);
    name->setObjectName(QStringLiteral("cardName"));
    scaleFont(name, 1.6, true);
    name->setWordWrap(true);
    titles->addWidget(name);
    if (card.model) {
        auto* model = new PlainLabel(*card.model);
        model->setObjectName(QStringLiteral("cardModel"));
        makeSecondary(model, 0.95);
        titles->addWidget(model);
    }
    if (card.thisComputer) {
        auto* where = new PlainLabel(*card.thisComputer);
        where->setObjectName(QStringLiteral("cardThisComputer"));
        makeSecondary(where, 0.85);
        titles->addWidget(where);
    }
    // The titles take all spare width, which keeps the dot and the state at the right edge, and a
    // long name wraps instead of pushing them out.
    header->addLayout(titles, 1);
    header->addWidget(dotLabel(toneColour(card.stateTone)), 0, Qt::AlignTop);
    auto* state = new PlainLabel(card.stateText);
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
        // Takes up the rest of the row, so the pills keep their own width and stand at the left.
        flags->addStretch();
        layout->addLayout(flags);
    }
    for (const StatusCards::Group& group : card.groups) {
        layout->addWidget(divider());
        auto* title = new PlainLabel(group.title);
        title->setObjectName(QStringLiteral("groupTitle"));
        scaleFont(title, 1.05, true);
        layout->addWidget(title);
        // Three to a row, so a card fits the window's narrow default width.
        auto* metrics = new QGridLayout;
        // Row and column follow from the index: the fifth figure has i = 4 and goes to row 4 / 3 =
        // 1, column 4 % 3 = 1.
        for (qsizetype i = 0; i < group.metrics.size(); ++i) {
            metrics->addWidget(new MetricView(group.metrics[i]), int(i / 3), int(i % 3));
        }
        // Column 3 holds no figure, as i % 3 ends at 2. It swallows the spare width so the three
        // real columns stay close together.
        metrics->setColumnStretch(3, 1);
        layout->addLayout(metrics);
    }
    if (card.battery) {
        layout->addWidget(divider());
        layout->addLayout(batteryRow(*card.battery, batteryReplaced));
    }
    // Set only when the window was given a HistoryReader.
    if (history) {
        layout->addWidget(divider());
        layout->addLayout(historyRow(*history));
    }
    auto* footer = new QHBoxLayout;
    auto* updated = new PlainLabel(card.updated);
    updated->setObjectName(QStringLiteral("cardUpdated"));
    makeSecondary(updated, 0.85);
    footer->addWidget(updated, 1);
    if (card.security) {
        auto* security = new PlainLabel(*card.security);
        security->setObjectName(QStringLiteral("cardSecurity"));
        security->setAccessibleName(*card.security);
        makeSecondary(security, 0.85);
        footer->addWidget(security);
    }
    if (!card.thisComputer) { // UPower offers no commands or settings of the UPS
        auto* controls = new QPushButton(Text::tr("Controls..."));
        controls->setObjectName(QStringLiteral("cardControlsButton"));
        controls->setAccessibleName(Text::tr("Controls"));
        QObject::connect(controls, &QPushButton::clicked, controls, openControls);
        footer->addWidget(controls);
    }
    layout->addLayout(footer);
    return frame;
}

// With no server set up, the way to add one; with servers but no status yet, the way to them.
QWidget* emptyState(bool anyServer, const std::function<void()>& openServers)
{
    // The same distinction decides the text here and the identifier that rebuild() sends when the
    // button is clicked.
    auto* button = new QPushButton(anyServer ? Text::tr("Manage Servers...") : Text::tr("Add Server..."));
    button->setObjectName(QStringLiteral("emptyServersButton"));
    QObject::connect(button, &QPushButton::clicked, button, openServers);
    if (!anyServer) {
        return emptyStatePanel(QStringLiteral("server.rack"), Text::tr("No UPS Set Up"),
                               Text::tr("Add the NUT server of your UPS to see its status here"), button);
    }
    return emptyStatePanel(QStringLiteral("bolt.slash"), Text::tr("No Active Monitors"),
                           Text::tr("No enabled server has answered yet"), button);
}

} // namespace

// Builds the toolbar and the scroll area, connects the signals and ends with a first rebuild, so
// the window shows what the monitor already holds without waiting for a change. The monitor,
// commands, context and history are kept by reference or pointer and must outlive the window.
StatusWindow::StatusWindow(ModelContext& context, MonitorView& monitor, MonitorCommands& commands,
                           HistoryReader* history, QWidget* parent)
    : QWidget(parent), context_(context), monitor_(monitor), commands_(commands), history_(history)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    refreshAction_ = toolbar->addAction(SymbolIcons::icon(QStringLiteral("arrow.clockwise")), Text::tr("Refresh"));
    refreshAction_->setObjectName(QStringLiteral("refreshButton"));
    connect(refreshAction_, &QAction::triggered, this,
            [this] { detach(commands_.refresh(), QStringLiteral("Refreshing status")); });
    // Starts without text or icon: updateMonitoringAction() sets both, here at the end of the
    // constructor and again whenever monitoring starts or stops.
    monitoringAction_ = toolbar->addAction(QString());
    monitoringAction_->setObjectName(QStringLiteral("monitoringButton"));
    connect(monitoringAction_, &QAction::triggered, this, [this] {
        // Asked at the moment of the click and not read from the button, so the action follows the
        // monitor's real state.
        if (monitor_.isMonitoring()) {
            commands_.stopMonitoring();
        } else {
            detach(commands_.startMonitoring(), QStringLiteral("Starting monitoring"));
        }
    });
    layout->addWidget(toolbar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("statusScroll"));
    // The cards take the width of the view. With the horizontal scroll bar off, long texts have to
    // wrap, which is why the labels that can grow long have word wrap on.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    cards_ = new QWidget;
    cardsLayout_ = new QVBoxLayout(cards_);
    rows_ = new BatchedRows(cardsLayout_, 6);
    scroll->setWidget(cards_);
    layout->addWidget(scroll);

    bannerSlot_ = layout;
    connect(&monitor_, &MonitorView::currentStatusesChanged, this, &StatusWindow::scheduleRebuild);
    connect(&monitor_, &MonitorView::freshnessChanged, this, &StatusWindow::scheduleRebuild);
    connect(&monitor_, &MonitorView::isMonitoringChanged, this, &StatusWindow::updateMonitoringAction);
    connect(&context_, &ModelContext::recordsChanged, this, &StatusWindow::scheduleRebuild);
    // Without a history no card has curves, and recentSpans() relies on history_ being set.
    if (history_) {
        connect(history_, &HistoryReader::written, this, &StatusWindow::updateSparklines);
    }
    updateMonitoringAction();
    rebuild();
}

// The text and icon name what a click will do, not the present state: while monitoring runs they
// offer to stop it.
void StatusWindow::updateMonitoringAction()
{
    const bool monitoring = monitor_.isMonitoring();
    monitoringAction_->setText(monitoring ? Text::tr("Stop Monitoring") : Text::tr("Start Monitoring"));
    monitoringAction_->setIcon(
        SymbolIcons::icon(monitoring ? QStringLiteral("pause.circle.fill") : QStringLiteral("play.circle.fill")));
}

// Many changes can arrive in one turn of the loop (a status per server): one rebuild serves them all.
void StatusWindow::scheduleRebuild()
{
    rebuilds_.request();
}

void StatusWindow::showPendingShutdowns(ShutdownManager& shutdowns, Clock& clock)
{
    // Index 0 is the toolbar and index 1 the scroll area, so the banner slides in between. Each
    // call inserts another banner, so one call per window is enough.
    bannerSlot_->insertWidget(1, new PendingShutdownBanner(shutdowns, clock, this));
}

// Walks the server records and not the statuses, which gives the cards their store order. A server
// without a status gets no card, nor does a status whose server has no record.
void StatusWindow::rebuild()
{
    const QHash<QUuid, UPSStatus>& statuses = monitor_.currentStatuses();
    if (statuses.isEmpty()) {
        // With nothing remembered, each card counts as new once statuses come back. If the old
        // entries stayed, an equal card would be taken as still on screen.
        shownCards_.clear();
        const bool anyServer = !context_.fetch<NUTServer>().isEmpty();
        // The button keeps the `anyServer` of this rebuild; a server added or removed later leads
        // to a new panel through recordsChanged.
        rows_->showAlone(emptyState(anyServer, [this, anyServer] {
            Q_EMIT serversRequested(anyServer ? QStringLiteral("servers") : QStringLiteral("servers:add"));
        }));
        return;
    }
    // Only the cards that show something new are built again.
    QList<BatchedRows::KeyedRow> rows;
    QHash<QUuid, StatusCards::Card> cards;
    for (NUTServer* server : context_.fetch<NUTServer>()) {
        const auto status = statuses.constFind(server->id());
        if (status == statuses.cend()) {
            continue;
        }
        StatusCards::Card card = StatusCards::card(server->name(), *status, monitor_.freshness(server->id()),
                                                   monitor_.connectionSecurity(server->id()));
        // Set before the comparison below, so it counts as part of what the card shows. It also
        // makes cardWidget() leave out the "Controls..." button.
        if (server->isUPower()) {
            card.thisComputer = Text::tr("This %1 (UPower)").arg(PlatformWords::computer());
        }
        // The history's clock is used where there is one, so the battery's age and the curves
        // agree on what day it is.
        const QDate today = (history_ ? history_->now() : QDateTime::currentDateTime()).toLocalTime().date();
        card.battery = StatusCards::batteryLine(BatteryCare::batteryAge(status->batteryDate(), status->batteryMfrDate(),
                                                                        server->batteryInstalledOn(),
                                                                        server->batteryLifeMonths(), today),
                                                today);
        const auto shown = shownCards_.constFind(server->id());
        // Not part of the Card, so new samples alone never make a card count as changed;
        // updateSparklines() brings those in.
        std::optional<CardHistory> history;
        if (history_) {
            const QUuid id = server->id();
            const qint64 now = history_->now().toSecsSinceEpoch();
            history = CardHistory{id, {}, now - 86400, now, [this, id] { Q_EMIT historyRequested(id); }};
        }
        // The row's flag is true for a server not shown before or for a card that differs from the
        // one on screen. For example, a new load figure marks that server's row and leaves the
        // others as they are.
        rows << BatchedRows::KeyedRow{server->idText(), shown == shownCards_.cend() || *shown != card,
                                      [this, card, history, id = server->id()]() mutable {
                                          if (history) {
                                              history->spans = recentSpans(history->serverId);
                                          }
                                          return cardWidget(
                                              card, history, [this, id] { Q_EMIT controlsRequested(id); },
                                              [this, id] { Q_EMIT batteryReplaced(id); });
                                      }};
        // Collected afresh each time, so a server that lost its status or its record drops out of
        // shownCards_ too.
        cards.insert(server->id(), card);
        // A renamed server shows its new name.
        connect(server, &Record::changed, this, &StatusWindow::scheduleRebuild, Qt::UniqueConnection);
    }
    rows_->update(rows);
    // Replaced only after the loop, which compares every card with the former contents.
    shownCards_ = cards;
}

// Keeps a map per server from the start of a span to the span, and reads from the history only
// from the last known one on. Both the card builder and updateSparklines() call it, and each call
// leaves the map holding just the last day. history_ must not be null here.
QList<HistorySample> StatusWindow::recentSpans(const QUuid& serverId)
{
    const qint64 now = history_->now().toSecsSinceEpoch();
    const qint64 from = spanStart(now - 86400, sparkSpanSeconds);
    QMap<qint64, HistorySample>& spans = recentSpans_[serverId];
    // The last span known may have grown since: it is read again with what came after it.
    const qint64 readFrom = spans.isEmpty() ? from : std::max(from, spans.lastKey());
    for (const HistorySample& span : history_->series(serverId, readFrom, now + 1, sparkSpanSeconds)) {
        // The start is the key, so the last span read again replaces its earlier version instead
        // of standing beside it.
        spans.insert(span.start, span);
    }
    // The map is sorted by start, so what has fallen out of the day is at its front and the loop
    // can stop at the first span that is recent enough.
    while (!spans.isEmpty() && spans.firstKey() < from) {
        spans.erase(spans.begin());
    }
    return spans.values();
}

// Runs when the history has written something. It moves the curves of the cards on screen to the
// present and leaves all other widgets alone.
void StatusWindow::updateSparklines()
{
    const qint64 now = history_->now().toSecsSinceEpoch();
    // A card has two curves of the same server. The first one reads the spans and the second takes
    // them from here.
    QHash<QUuid, QList<HistorySample>> read;
    for (Sparkline* sparkline : cards_->findChildren<Sparkline*>()) {
        const QUuid id = sparkline->property("serverId").toUuid();
        if (!read.contains(id)) {
            read.insert(id, recentSpans(id));
        }
        // The curve's range moves on even if the server has no new spans, so all cards end at the
        // same moment.
        showSpans(sparkline, read.value(id), now - 86400, now);
    }
}
