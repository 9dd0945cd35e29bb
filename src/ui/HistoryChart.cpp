/*
 * Prepares history samples for drawing and paints them, either as a full chart with axes, shading
 * and tooltips or as a small sparkline. chartSegments() converts the samples to display units and
 * cuts them where data is missing; setData() then gives the segments and the time range to a
 * widget and asks for a repaint. HistoryChart works out its value range in setData() and places
 * everything through plotArea(), xOf() and yOf(), while Sparkline does its own mapping as it
 * paints. Times are whole seconds since the epoch, turned into local time only for text.
 */
#include "ui/HistoryChart.h"

#include "ui/Tone.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HistoryChart)
};
} // namespace

namespace {

// Runtime comes in seconds and is shown in minutes, so 1800 becomes 30. chartSegments() converts
// once, and ranges, axes and texts must not convert again.
double shown(HistoryMetric metric, double value)
{
    return metric == HistoryMetric::runtime ? value / 60.0 : value;
}

QString unitOf(HistoryMetric metric)
{
    switch (metric) {
    case HistoryMetric::charge:
    case HistoryMetric::load:
        return QStringLiteral(" %");
    case HistoryMetric::runtime:
        return Text::tr(" min");
    case HistoryMetric::inputVoltage:
    case HistoryMetric::outputVoltage:
        return QStringLiteral(" V");
    }
    return {};
}

QString valueText(HistoryMetric metric, double value)
{
    return QString::number(value, 'f', 1) + unitOf(metric);
}

// The value range a chart spans: percentages from 0 to at least 100, the rest around what was seen.
std::pair<double, double> valueRange(HistoryMetric metric, const QList<ChartSegment>& segments)
{
    // Starting from the opposite extremes lets the first point set both ends. Without points low
    // stays above high, which the check further down uses to detect an empty chart.
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ChartSegment& segment : segments) {
        for (const ChartPoint& point : segment) {
            low = std::min(low, point.min);
            high = std::max(high, point.max);
        }
    }
    // Needs no check for missing points: high is then the lowest double and max() gives 100. A
    // load of 120 % widens the range to 120.
    if (metric == HistoryMetric::charge || metric == HistoryMetric::load) {
        return {0, std::max(100.0, high)};
    }
    if (low > high) {
        return {0, 1};
    }
    // Leaves a tenth free above the highest value, so 50 minutes gives 0 to 55. The minimum of 1
    // keeps the range from collapsing when the runtime is 0.
    if (metric == HistoryMetric::runtime) {
        return {0, std::max(1.0, high * 1.1)};
    }
    // Voltages from 228 to 232 get a margin of max(2, 0.4) = 2 and so a range of 226 to 234. The
    // margin does not push the range below 0 unless a value was itself negative.
    const double margin = std::max(2.0, (high - low) * 0.1);
    return {low >= 0 ? std::max(0.0, low - margin) : low - margin, high + margin};
}

// The format depends on the length of the whole period and not on the time: 24 hours shows clock
// times, 30 days shows dates and a year shows months.
QString axisTime(qint64 time, qint64 period)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(time).toLocalTime();
    if (period <= 2 * 86400) {
        return local.toString(QStringLiteral("HH:mm"));
    }
    if (period <= 40 * 86400) {
        return local.toString(QStringLiteral("d MMM"));
    }
    return local.toString(QStringLiteral("MMM yyyy"));
}

} // namespace

HistoryRangeSpec historyRangeSpec(HistoryRange range)
{
    switch (range) {
    case HistoryRange::hour:
        return {Text::tr("Last hour"), 3600, 60};
    case HistoryRange::day:
        return {Text::tr("24 hours"), 86400, 60};
    case HistoryRange::week:
        return {Text::tr("7 days"), 7 * 86400, 600};
    case HistoryRange::month:
        return {Text::tr("30 days"), 30 * 86400, 3600};
    case HistoryRange::year:
        return {Text::tr("A year"), 365 * 86400, 43200};
    }
    return {Text::tr("24 hours"), 86400, 60};
}

QList<HistoryRange> historyRanges()
{
    return {HistoryRange::hour, HistoryRange::day, HistoryRange::week, HistoryRange::month, HistoryRange::year};
}

// Expects the spans in order of time. A segment ends where the metric has no value or where a span
// starts after the end of the one before. Spans of 60 seconds at 0, 60 and 180 give two segments,
// since 180 is past the expected 120.
QList<ChartSegment> chartSegments(const QList<HistorySample>& spans, HistoryMetric metric)
{
    QList<ChartSegment> segments;
    ChartSegment current;
    qint64 expected = 0;
    for (const HistorySample& span : spans) {
        const MetricStats& stats = span.stats(metric);
        if (stats.isEmpty() || (!current.isEmpty() && span.start > expected)) {
            if (!current.isEmpty()) {
                segments << current;
                current.clear();
            }
        }
        if (!stats.isEmpty()) {
            current << ChartPoint{span.start, span.seconds, shown(metric, stats.min), shown(metric, stats.mean()),
                                  shown(metric, stats.max)};
        }
        expected = span.start + span.seconds;
    }
    // The last segment has no gap after it to close it, so it is added here.
    if (!current.isEmpty()) {
        segments << current;
    }
    return segments;
}

QString pointText(const ChartPoint& point, HistoryMetric metric)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(point.start).toLocalTime();
    QString text =
        start.toString(point.seconds >= 86400 ? QStringLiteral("d MMM yyyy") : QStringLiteral("d MMM HH:mm"));
    // A span of up to a minute is named by its start alone; one of 600 seconds from 14:00 reads
    // 14:00–14:10.
    if (point.seconds > 60) {
        text +=
            QStringLiteral("–") +
            QDateTime::fromSecsSinceEpoch(point.start + point.seconds).toLocalTime().toString(QStringLiteral("HH:mm"));
    }
    // Drops the last word of the title, as valueText() adds the unit itself. A title of a single
    // word would disappear altogether.
    text += QStringLiteral(" · ") + metricTitle(metric).section(QLatin1Char(' '), 0, -2) + QLatin1Char(' ') +
            valueText(metric, point.mean);
    if (point.min != point.max) {
        text += Text::tr(" (min %1, max %2)").arg(valueText(metric, point.min), valueText(metric, point.max));
    }
    return text;
}

HistoryChart::HistoryChart(HistoryMetric metric, QWidget* parent) : QWidget(parent), metric_(metric)
{
    setObjectName(QStringLiteral("chart_") + metricKey(metric));
    setAccessibleName(metricTitle(metric));
    // Without tracking, Qt reports mouse moves only while a button is held, and the tooltips would
    // not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HistoryChart::setData(QList<ChartSegment> segments, QList<ChartShade> shades, qint64 from, qint64 to)
{
    segments_ = std::move(segments);
    shades_ = std::move(shades);
    from_ = from;
    // Keeps the period at least one second long, because xOf() divides by it.
    to_ = std::max(from + 1, to);
    // Has to follow the move above, as it reads the new segments. yOf() and the axis labels use
    // this stored range until the next call.
    std::tie(low_, high_) = valueRange(metric_, segments_);
    update();
}

// Worked out from the current font and size on each call, so painting and textAt() agree after a
// resize. It leaves room for the value labels on the left, the title above and the time labels
// below.
QRectF HistoryChart::plotArea() const
{
    const QFontMetrics metrics(font());
    const double left = metrics.horizontalAdvance(QStringLiteral("0000.0")) + 8;
    return QRectF(left, metrics.height() + 4, width() - left - 8, height() - 2 * metrics.height() - 10);
}

double HistoryChart::xOf(qint64 time) const
{
    const QRectF area = plotArea();
    return area.left() + area.width() * double(time - from_) / double(to_ - from_);
}

// Screen coordinates grow downwards, so the height is subtracted from the bottom edge, where low_
// lies. The tiny minimum prevents a division by zero.
double HistoryChart::yOf(double value) const
{
    const QRectF area = plotArea();
    return area.bottom() - area.height() * (value - low_) / std::max(1e-9, high_ - low_);
}

void HistoryChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QColor text = palette().color(QPalette::WindowText);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    painter.setPen(text);
    painter.drawText(QRectF(0, 0, width(), area.top()), Qt::AlignLeft | Qt::AlignTop, metricTitle(metric_));

    painter.setPen(QPen(secondary, 0.5));
    painter.drawRect(area);
    for (int i = 0; i <= 4; ++i) {
        const double value = low_ + (high_ - low_) * i / 4;
        const double y = yOf(value);
        painter.setPen(QPen(secondary, 0.3, Qt::DotLine));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(secondary);
        // With a range below 10 the labels are less than 2.5 apart, so they get one decimal to
        // stay distinct.
        painter.drawText(QRectF(0, y - 8, area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value, 'f', high_ - low_ < 10 ? 1 : 0));
    }
    for (int i = 0; i <= 4; ++i) {
        const qint64 time = from_ + (to_ - from_) * i / 4;
        const double x = xOf(time);
        // The first and last labels are aligned inwards so that they stay within the width of the
        // plot; the others are centred on their time.
        const Qt::Alignment align = i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter;
        const double left = i == 0 ? x : i == 4 ? x - 100 : x - 50;
        painter.drawText(QRectF(left, area.bottom() + 2, 100, height() - area.bottom() - 2), align | Qt::AlignTop,
                         axisTime(time, to_ - from_));
    }

    painter.save();
    // Shades and points may reach beyond the period, and without the clip they would paint over
    // the labels. restore() lifts it again.
    painter.setClipRect(area);
    QColor outage = toneColour(Tone::Orange);
    outage.setAlphaF(0.18);
    QColor test = toneColour(Tone::Purple);
    test.setAlphaF(0.18);
    for (const ChartShade& shade : shades_) {
        const double left = xOf(shade.from);
        // A short event would vanish on a long period: a minute of a year is about 0.001 pixels in
        // a plot 600 wide. It gets at least 2.
        painter.fillRect(QRectF(left, area.top(), std::max(2.0, xOf(shade.to) - left), area.height()),
                         shade.test ? test : outage);
    }
    const QColor line = toneColour(metric_ == HistoryMetric::charge ? Tone::Green : Tone::Blue);
    QColor band = line;
    band.setAlphaF(0.22);
    for (const ChartSegment& segment : segments_) {
        QPainterPath mean;
        QPolygonF upper;
        QPolygonF lower;
        bool spread = false;
        for (const ChartPoint& point : segment) {
            // A point sits at the middle of its span, so one from 0 lasting 600 seconds is drawn
            // at 300. textAt() measures to the same middle.
            const double x = xOf(point.start + point.seconds / 2);
            const QPointF at(x, yOf(point.mean));
            if (mean.elementCount() == 0) {
                mean.moveTo(at);
            } else {
                mean.lineTo(at);
            }
            upper << QPointF(x, yOf(point.max));
            // Collected backwards, so that upper + lower runs along the maxima and returns along
            // the minima as one closed outline. In the same order as upper, the band would cross
            // itself.
            lower.prepend(QPointF(x, yOf(point.min)));
            spread = spread || point.max > point.min;
        }
        if (spread) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(band);
            painter.drawPolygon(upper + lower);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(line, 1.6));
        if (segment.size() == 1) {
            painter.drawEllipse(mean.currentPosition(), 1.5, 1.5); // a lone point is still seen
        } else {
            painter.drawPath(mean);
        }
    }
    painter.restore();
    if (segments_.isEmpty()) {
        painter.setPen(secondary);
        painter.drawText(area, Qt::AlignCenter, Text::tr("No data for this period"));
    }
}

// Reverses xOf() to get the time under the pointer, then looks through all points for the one
// whose middle is nearest.
QString HistoryChart::textAt(int x) const
{
    const QRectF area = plotArea();
    const qint64 time = from_ + qint64(double(to_ - from_) * (x - area.left()) / std::max(1.0, area.width()));
    const ChartPoint* nearest = nullptr;
    qint64 distance = std::numeric_limits<qint64>::max();
    for (const ChartSegment& segment : segments_) {
        for (const ChartPoint& point : segment) {
            const qint64 away = qAbs(point.start + point.seconds / 2 - time);
            if (away < distance) {
                distance = away;
                nearest = &point;
            }
        }
    }
    // Over a gap there is nothing to say: the nearest point must be within a span of the pointer.
    if (!nearest || distance > std::max<qint64>(nearest->seconds, (to_ - from_) / 200)) {
        // With 60-second spans over 24 hours the limit is max(60, 86400 / 200) = 432 seconds, so
        // short spans can still be hit with the mouse.
        return {};
    }
    return pointText(*nearest, metric_);
}

void HistoryChart::mouseMoveEvent(QMouseEvent* event)
{
    const QString text = textAt(int(event->position().x()));
    // Over a gap the earlier tooltip has to be hidden, or it would go on describing a point the
    // pointer has left.
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
}

Sparkline::Sparkline(HistoryMetric metric, QWidget* parent) : QWidget(parent), metric_(metric)
{
    setObjectName(QStringLiteral("sparkline_") + metricKey(metric));
    setAccessibleName(metricTitle(metric) + QStringLiteral(", last 24 hours"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Sparkline::setData(QList<ChartSegment> segments, qint64 from, qint64 to)
{
    segments_ = std::move(segments);
    from_ = from;
    to_ = std::max(from + 1, to);
    update();
}

void Sparkline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses the same range rules as the full chart, so a charge of 50 % is drawn at half height
    // here too.
    const auto [low, high] = valueRange(metric_, segments_);
    const QRectF area = QRectF(rect()).adjusted(1, 2, -1, -2);
    // The same mapping as xOf() and yOf(), but only for the mean and within an area set in
    // slightly from the widget's edges, so the line has room there.
    const auto at = [&](const ChartPoint& point) {
        return QPointF(area.left() +
                           area.width() * double(point.start + point.seconds / 2 - from_) / double(to_ - from_),
                       area.bottom() - area.height() * (point.mean - low) / std::max(1e-9, high - low));
    };
    QColor baseline = palette().color(QPalette::PlaceholderText);
    baseline.setAlphaF(0.4);
    painter.setPen(QPen(baseline, 0.5));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(QPen(toneColour(metric_ == HistoryMetric::charge ? Tone::Green : Tone::Blue), 1.3));
    for (const ChartSegment& segment : segments_) {
        QPolygonF line;
        for (const ChartPoint& point : segment) {
            line << at(point);
        }
        // A polyline through one point has no length, so a small circle marks it.
        if (line.size() == 1) {
            painter.drawEllipse(line.first(), 1, 1);
        } else {
            painter.drawPolyline(line);
        }
    }
}
