#pragma once

#include "services/HistorySamples.h"

#include <QList>
#include <QString>
#include <QWidget>

// The periods the History window shows, and how finely.
enum class HistoryRange { hour, day, week, month, year };

struct HistoryRangeSpec
{
    QString label;   // "24 hours"
    qint64 seconds;  // how far back
    int spanSeconds; // one point of the chart
};
HistoryRangeSpec historyRangeSpec(HistoryRange range);
QList<HistoryRange> historyRanges();

// One point of a chart: a span's start, length and its min / mean / max.
struct ChartPoint
{
    qint64 start = 0;
    int seconds = 60;
    double min = 0;
    double mean = 0;
    double max = 0;
    bool operator==(const ChartPoint&) const = default;
};
using ChartSegment = QList<ChartPoint>;

// The lines of a chart: points of consecutive spans that hold `metric`, split wherever a span is
// missing or has no reading, so a gap in the data is drawn as a gap. Runtimes are in minutes.
QList<ChartSegment> chartSegments(const QList<HistorySample>& spans, HistoryMetric metric);

// What hovering over a point says: "14 Dec 06:03 · 98.5 %" and, for a span of several readings,
// its minimum and maximum.
QString pointText(const ChartPoint& point, HistoryMetric metric);

// A span of time shaded on a chart (an outage).
struct ChartShade
{
    qint64 from = 0;
    qint64 to = 0;
    bool test = false; // a battery self-test's spell, shaded in another colour
};

// One reading over a period, drawn by hand: the mean as a line, min to max as a band where a
// point stands for several readings, outages shaded, gaps left empty. Hovering shows the exact
// point under the pointer.
class HistoryChart : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryChart(HistoryMetric metric, QWidget* parent = nullptr);

    HistoryMetric metric() const { return metric_; }
    void setData(QList<ChartSegment> segments, QList<ChartShade> shades, qint64 from, qint64 to);
    const QList<ChartSegment>& segments() const { return segments_; }
    const QList<ChartShade>& shades() const { return shades_; }
    // The point nearest to `x` (widget coordinates) in time, as pointText says it; empty when none.
    QString textAt(int x) const;
    QSize sizeHint() const override { return {600, 150}; }
    QSize minimumSizeHint() const override { return {200, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF plotArea() const;
    double xOf(qint64 time) const;
    double yOf(double value) const;

    HistoryMetric metric_;
    QList<ChartSegment> segments_;
    QList<ChartShade> shades_;
    qint64 from_ = 0;
    qint64 to_ = 1;
    double low_ = 0;
    double high_ = 100;
};

// The last 24 hours of one reading in a card: a small line, with gaps, and no axes.
class Sparkline : public QWidget
{
    Q_OBJECT
public:
    explicit Sparkline(HistoryMetric metric, QWidget* parent = nullptr);
    HistoryMetric metric() const { return metric_; }
    void setData(QList<ChartSegment> segments, qint64 from, qint64 to);
    const QList<ChartSegment>& segments() const { return segments_; }
    QSize sizeHint() const override { return {140, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HistoryMetric metric_;
    QList<ChartSegment> segments_;
    qint64 from_ = 0;
    qint64 to_ = 1;
};
