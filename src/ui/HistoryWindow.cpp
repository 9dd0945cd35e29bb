/*
 * Builds a window with charts of one server above a filterable event log, and fills both from the
 * history. The combo boxes hold the state: server, period and filters are read back from the
 * current row's data each time, with no second copy to keep in step. A change of server reloads
 * the charts, a change of filter the log, a change of period both, while history writes and record
 * changes ask for a full reload through reloads_. The exports start from the same selections, so a
 * file covers the server, period and filters on screen.
 */
#include "ui/HistoryWindow.h"

#include "core/Clock.h"
#include "model/ModelContext.h"
#include "model/NUTServer.h"
#include "services/BatteryCare.h"
#include "services/HistoryCsv.h"
#include "services/HistoryReader.h"
#include "services/HistoryText.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HistoryWindow)
};
} // namespace

namespace {

// Passed to the history's query before shownEvents filters by kind, so it bounds the events of all
// kinds together, not those of the chosen kind.
constexpr int timelineLimit = 2000;

// Returns nothing on success and the error's text on failure. QSaveFile writes to a temporary file
// and puts it in place of `path` only on commit, so a failed export leaves a file already there as
// it was.
std::optional<QString> writeFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    // The steps stop at the first that fails, so errorString() tells of that one. write() returns
    // -1 on an error; an empty text writes 0 bytes and still counts as success.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

} // namespace

// The order matters: the widgets are made first, then the servers are filled in and the first one
// chosen, and only then are the signals connected. Nothing reads the history until the single
// reload() at the end.
HistoryWindow::HistoryWindow(ModelContext& context, HistoryReader& history, Clock& clock, HistoryRange initialRange,
                             const QUuid& initialServer, QWidget* parent)
    : QWidget(parent), context_(context), history_(history), clock_(clock)
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    server_ = new QComboBox(this);
    server_->setObjectName(QStringLiteral("historyServer"));
    server_->setAccessibleName(Text::tr("Server"));
    range_ = new QComboBox(this);
    range_->setObjectName(QStringLiteral("historyRange"));
    range_->setAccessibleName(Text::tr("Period"));
    // The enum's value goes in as the row's data, so range() and setRange() depend neither on the
    // translated label nor on the order of the rows.
    for (HistoryRange range : historyRanges()) {
        range_->addItem(historyRangeSpec(range).label, int(range));
    }
    range_->setCurrentIndex(range_->findData(int(initialRange)));
    auto* exportButton = new QPushButton(Text::tr("Export CSV..."), this);
    exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    auto* exportMenu = new QMenu(exportButton);
    exportMenu->addAction(Text::tr("Readings of This Server..."), this, [this] { chooseExport(true); })
        ->setObjectName(QStringLiteral("exportSamplesAction"));
    exportMenu->addAction(Text::tr("Events Shown Below..."), this, [this] { chooseExport(false); })
        ->setObjectName(QStringLiteral("exportEventsAction"));
    exportButton->setMenu(exportMenu);
    // Labels are the combo boxes' buddies: assistive technology reads them as their labels.
    const auto labelled = [](QHBoxLayout* row, const QString& text, QWidget* field, int stretch = 0) {
        // Made without a parent: the label gets one when its row's layout becomes part of a
        // widget's layout.
        auto* label = new PlainLabel(text);
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field, stretch);
    };
    labelled(bar, Text::tr("&Server:"), server_, 1);
    labelled(bar, Text::tr("&Period:"), range_);
    bar->addStretch();
    bar->addWidget(exportButton);
    layout->addLayout(bar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* charts = new QWidget(splitter);
    auto* chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    // This order is the order of the charts from top to bottom. reloadCharts() goes through
    // charts_ and asks each chart for its metric, so a metric added here needs no other change in
    // this class.
    for (HistoryMetric metric :
         {HistoryMetric::charge, HistoryMetric::runtime, HistoryMetric::load, HistoryMetric::inputVoltage}) {
        auto* chart = new HistoryChart(metric, charts);
        charts_ << chart;
        chartsLayout->addWidget(chart);
    }
    trend_ = new PlainLabel;
    trend_->setObjectName(QStringLiteral("runtimeTrend"));
    trend_->setWordWrap(true);
    chartsLayout->addWidget(trend_);
    auto* legend = new PlainLabel(Text::tr("Shaded: orange, on battery in an outage; purple, a battery self-test."));
    legend->setObjectName(QStringLiteral("shadeLegend"));
    makeSecondary(legend, 0.85);
    chartsLayout->addWidget(legend);
    splitter->addWidget(charts);

    auto* events = new QWidget(splitter);
    auto* eventsLayout = new QVBoxLayout(events);
    eventsLayout->setContentsMargins(0, 0, 0, 0);
    auto* filters = new QHBoxLayout;
    auto* title = new PlainLabel(Text::tr("Events"));
    scaleFont(title, 1.1, true);
    filters->addWidget(title);
    filters->addStretch();
    eventServer_ = new QComboBox(events);
    eventServer_->setObjectName(QStringLiteral("eventServerFilter"));
    eventServer_->setAccessibleName(Text::tr("Events of"));
    eventKind_ = new QComboBox(events);
    eventKind_->setObjectName(QStringLiteral("eventKindFilter"));
    eventKind_->setAccessibleName(Text::tr("Kind of event"));
    // -1 is no event kind: shownEvents() filters only when the data is 0 or more.
    eventKind_->addItem(Text::tr("All kinds"), -1);
    for (HistoryEvent::Kind kind : allEventKinds()) {
        eventKind_->addItem(eventKindLabel(kind), int(kind));
    }
    labelled(filters, Text::tr("Events &of:"), eventServer_);
    labelled(filters, Text::tr("&Kind:"), eventKind_);
    eventsLayout->addLayout(filters);
    timeline_ = new QTreeWidget(events);
    timeline_->setObjectName(QStringLiteral("eventTimeline"));
    timeline_->setAccessibleName(Text::tr("Event log"));
    timeline_->setRootIsDecorated(false);
    // Holds only while each row is one line high, which is why reloadTimeline() replaces the line
    // breaks in an event's detail.
    timeline_->setUniformRowHeights(true);
    timeline_->setHeaderLabels({Text::tr("Time"), Text::tr("Server"), Text::tr("Event"), Text::tr("Detail")});
    timeline_->header()->setStretchLastSection(true);
    eventsLayout->addWidget(timeline_);
    splitter->addWidget(events);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    fillServers();
    // Comes after fillServers(), since it looks the id up among the rows. An id without a row
    // leaves the first server chosen.
    selectServer(initialServer);
    // The log has a server filter of its own, so another server here concerns only the charts. The
    // period bounds both.
    connect(server_, &QComboBox::currentIndexChanged, this, [this] { reloadCharts(); });
    connect(range_, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    // Only the user's own choices are remembered (activated), not the window's.
    for (QComboBox* choice : {server_, range_}) {
        // activated is also sent when the user picks the row that is already current, so choosing
        // the same server again still renews the time of the choice.
        connect(choice, &QComboBox::activated, this, [this] {
            Q_EMIT choiceChanged({selectedServer(), range(), clock_.now()});
        });
    }
    connect(eventServer_, &QComboBox::currentIndexChanged, this, [this] { reloadTimeline(); });
    connect(eventKind_, &QComboBox::currentIndexChanged, this, [this] { reloadTimeline(); });
    connect(&history_, &HistoryReader::written, this, [this] { reloads_.request(); });
    // fillServers() blocks the combo boxes' signals, so a selection it had to move would go
    // unnoticed; the reload is therefore asked for explicitly.
    connect(&context_, &ModelContext::recordsChanged, this, [this] {
        fillServers();
        reloads_.request();
    });
    reload();
}

// Rebuilds both server lists and keeps their selections by id, as rows shift when servers are
// added, removed or renamed. The ids must be read before clear(), which drops them.
void HistoryWindow::fillServers()
{
    const QUuid chosen = selectedServer();
    const QVariant eventChoice = eventServer_->currentData();
    // Without the blockers, clear() and the first addItem() would each emit currentIndexChanged
    // and reload from a half-filled list.
    const QSignalBlocker blockServer(server_);
    const QSignalBlocker blockEvents(eventServer_);
    server_->clear();
    eventServer_->clear();
    // Must stay the first row: the filter falls back to row 0 when the server it was set to is
    // gone.
    eventServer_->addItem(Text::tr("All servers"), QString());
    for (NUTServer* server : context_.fetch<NUTServer>({}, ModelContext::byName<NUTServer>(true))) {
        server_->addItem(server->name(), server->idText());
        eventServer_->addItem(server->name(), server->idText());
    }
    // findData gives -1 for a server that is gone, and max(0, -1) makes that row 0, the first
    // server by name.
    const int again = server_->findData(Record::uuidText(chosen));
    server_->setCurrentIndex(std::max(0, again));
    eventServer_->setCurrentIndex(std::max(0, eventServer_->findData(eventChoice)));
}

// With no servers there is no current data, and the text parses to a null id. Callers take null as
// nothing to show.
QUuid HistoryWindow::selectedServer() const
{
    return QUuid::fromString(server_->currentData().toString());
}

// An unknown id changes nothing. Choosing the row that is already current emits no signal and so
// causes no reload.
void HistoryWindow::selectServer(const QUuid& serverId)
{
    const int index = server_->findData(Record::uuidText(serverId));
    if (index >= 0) {
        server_->setCurrentIndex(index);
    }
}

// Both steps go through currentIndexChanged and not activated, so the views follow but
// choiceChanged is not emitted: a choice the window was given is not reported as the user's.
void HistoryWindow::apply(const HistoryChoice& choice)
{
    selectServer(choice.serverId);
    setRange(choice.range);
}

void HistoryWindow::setRange(HistoryRange range)
{
    range_->setCurrentIndex(range_->findData(int(range)));
}

// With no current row the data converts to 0, which is HistoryRange::hour.
HistoryRange HistoryWindow::range() const
{
    return HistoryRange(range_->currentData().toInt());
}

void HistoryWindow::reload()
{
    reloadCharts();
    reloadTimeline();
}

// Reads the series once for all the charts, and each picks its own metric out of it. `from` and
// `to` are fixed at the start so that the charts share one time axis.
void HistoryWindow::reloadCharts()
{
    const HistoryRangeSpec spec = historyRangeSpec(range());
    const qint64 to = clock_.now().toSecsSinceEpoch();
    const qint64 from = to - spec.seconds;
    const QUuid serverId = selectedServer();
    QList<HistorySample> spans;
    QList<ChartShade> shades;
    if (!serverId.isNull()) {
        // The end is one second past `to`, so a span starting exactly at `to` is covered even if
        // the end itself is left out.
        spans = history_.series(serverId, from, to + 1, spec.spanSeconds);
        try {
            const QDateTime now = clock_.now();
            for (const Outage& outage : history_.outages(serverId, now.addSecs(-spec.seconds), now)) {
                // An outage without an end is still going on, so its shade runs to the right edge
                // of the charts.
                shades << ChartShade{outage.start.toSecsSinceEpoch(), outage.end ? outage.end->toSecsSinceEpoch() : to,
                                     outage.test};
            }
        } catch (const HistoryError&) {
            // The charts still show what could be read; the recorder logs the file's trouble.
        }
    }
    showTrend(serverId);
    // Runs without a server too: the lists are empty then, which clears what the charts showed
    // before.
    for (HistoryChart* chart : std::as_const(charts_)) {
        chart->setData(chartSegments(spans, chart->metric()), shades, from, to);
    }
}

// What the battery gave per percent of charge over the last year, oldest outages against newest.
void HistoryWindow::showTrend(const QUuid& serverId)
{
    trend_->setVisible(!serverId.isNull());
    if (serverId.isNull()) {
        return;
    }
    const QDateTime now = clock_.now();
    try {
        // The lambdas are how BatteryCare reads this server's outages and its readings in
        // 60-second spans. They capture locals by reference, so they must not outlive this call.
        // The year is fixed: the chosen period has no effect on the trend.
        const BatteryCare::Trend trend = BatteryCare::runtimeTrend(BatteryCare::spellsFrom(
            [&](const QDateTime& from, const QDateTime& to) { return history_.outages(serverId, from, to); },
            [&](qint64 from, qint64 to) { return history_.series(serverId, from, to, 60); }, now.addDays(-365), now));
        // The count of outages and tests is added only when a change was worked out; otherwise the
        // verdict stands alone.
        trend_->setText(
            Text::tr("Runtime trend, last year: ") + trend.verdict +
            (trend.change ? Text::tr(" (%1 comparable outages and tests)").arg(trend.comparable) : QString()));
    } catch (const HistoryError& error) {
        trend_->setText(Text::tr("Runtime trend: the history cannot be read (%1)").arg(error.localizedDescription()));
    }
}

// The one source of events for both the log and its export, so the two agree on period, server and
// kind. A history that cannot be read gives an empty list.
QList<HistoryEvent> HistoryWindow::shownEvents() const
{
    const QDateTime now = clock_.now();
    QList<HistoryEvent> events;
    try {
        // The end lies 60 seconds ahead, so an event stamped slightly later than this clock's time
        // is still within the period asked for.
        events = history_.events(QUuid::fromString(eventServer_->currentData().toString()),
                                 now.addSecs(-historyRangeSpec(range()).seconds), now.addSecs(60), timelineLimit);
    } catch (const HistoryError&) {
        return {};
    }
    const int kind = eventKind_->currentData().toInt();
    if (kind >= 0) {
        events.removeIf([kind](const HistoryEvent& event) { return int(event.kind) != kind; });
    }
    return events;
}

void HistoryWindow::reloadTimeline()
{
    // Deletes the old rows. The new ones are collected first and added in one call, after which
    // the tree owns them.
    timeline_->clear();
    QList<QTreeWidgetItem*> items;
    for (const HistoryEvent& event : shownEvents()) {
        auto* item = new QTreeWidgetItem({event.at.toLocalTime().toString(QStringLiteral("d MMM yyyy HH:mm:ss")),
                                          event.serverName.isEmpty() ? QStringLiteral("Orvik") : event.serverName,
                                          eventKindLabel(event.kind),
                                          QString(event.detail).replace(QLatin1Char('\n'), QLatin1Char(' '))});
        item->setData(0, Qt::UserRole, int(event.kind));
        items << item;
    }
    timeline_->addTopLevelItems(items);
    // Done after the rows are in, because the widths follow their contents. The fourth column is
    // left out, as it stretches over the rest.
    for (int column = 0; column < 3; ++column) {
        timeline_->resizeColumnToContents(column);
    }
}

// Reads the history afresh for the chosen server and period instead of using the charts' points,
// whose spans grow with the period.
std::optional<QString> HistoryWindow::exportSamples(const QString& path) const
{
    const HistoryRangeSpec spec = historyRangeSpec(range());
    const qint64 to = clock_.now().toSecsSinceEpoch();
    // The stored spans as they are (minutes, or hours where rolled up), not the chart's points.
    const QList<HistorySample> spans = history_.series(selectedServer(), to - spec.seconds, to + 1, 60);
    return writeFile(path, samplesCsv(server_->currentText(), spans));
}

// Writes the rows the log would show now, with its filters and limit applied.
std::optional<QString> HistoryWindow::exportEvents(const QString& path) const
{
    QList<HistoryEvent> events = shownEvents();
    std::reverse(events.begin(), events.end()); // oldest first, as a log reads
    return writeFile(path, eventsCsv(events));
}

void HistoryWindow::chooseExport(bool samples)
{
    const QString name =
        samples ? Text::tr("%1 readings.csv").arg(server_->currentText()) : Text::tr("Orvik events.csv");
    const QString path =
        QFileDialog::getSaveFileName(this, Text::tr("Export CSV"), name, Text::tr("CSV files (*.csv)"));
    // The path is empty when the user cancels the file dialog.
    if (path.isEmpty()) {
        return;
    }
    // Both exports return a value only on failure, so the warning is skipped after a successful
    // write.
    if (const std::optional<QString> error = samples ? exportSamples(path) : exportEvents(path)) {
        QMessageBox::warning(this, Text::tr("Export Failed"),
                             Text::tr("%1 could not be written: %2").arg(path, *error));
    }
}
