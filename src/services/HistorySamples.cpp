/*
 * Turns polled UPS readings into statistics per span of time that can be merged further. A status
 * enters through HistorySample::add, which files each reading it has under its metric and keeps
 * the worst flags seen; foldIntoSpans then builds longer spans from shorter ones by repeated
 * combine calls. The metrics array is indexed by the value of HistoryMetric, so the enum's order
 * and the array must stay in step. flagSeverity ranks the statuses and so decides which one
 * survives a merge.
 */
#include "services/HistorySamples.h"

#include <algorithm>
#include <cmath>
#include <QMap>

// HistoryStore builds its SQL column names from these words (chargeMin, chargeMean), so a changed
// word no longer matches the tables of existing files.
QString metricKey(HistoryMetric metric)
{
    switch (metric) {
    case HistoryMetric::charge:
        return QStringLiteral("charge");
    case HistoryMetric::runtime:
        return QStringLiteral("runtime");
    case HistoryMetric::load:
        return QStringLiteral("load");
    case HistoryMetric::inputVoltage:
        return QStringLiteral("inputVoltage");
    case HistoryMetric::outputVoltage:
        return QStringLiteral("outputVoltage");
    }
    return {};
}

QString metricTitle(HistoryMetric metric)
{
    switch (metric) {
    case HistoryMetric::charge:
        return QStringLiteral("Battery charge (%)");
    case HistoryMetric::runtime:
        return QStringLiteral("Runtime (min)");
    case HistoryMetric::load:
        return QStringLiteral("Load (%)");
    case HistoryMetric::inputVoltage:
        return QStringLiteral("Input voltage (V)");
    case HistoryMetric::outputVoltage:
        return QStringLiteral("Output voltage (V)");
    }
    return {};
}

std::optional<double> metricValue(const UPSStatus& status, HistoryMetric metric)
{
    switch (metric) {
    case HistoryMetric::charge:
        return status.batteryCharge();
    case HistoryMetric::runtime:
        // Converted by hand because the runtime is not held as a double; an absent runtime stays
        // absent instead of becoming 0.
        return status.batteryRuntime() ? std::optional<double>(double(*status.batteryRuntime())) : std::nullopt;
    case HistoryMetric::load:
        return status.upsLoad();
    case HistoryMetric::inputVoltage:
        return status.inputVoltage();
    case HistoryMetric::outputVoltage:
        return status.outputVoltage();
    }
    return std::nullopt;
}

void MetricStats::add(double value)
{
    if (!std::isfinite(value)) {
        return; // a NaN would poison every mean it joins
    }
    // The first value replaces the initial 0: with 230 and then 228, the minimum would otherwise
    // stay at 0.
    min = count ? std::min(min, value) : value;
    max = count ? std::max(max, value) : value;
    sum += value;
    ++count;
}

void MetricStats::combine(const MetricStats& other)
{
    // An empty side still has min and max of 0, which would pass for readings.
    if (other.isEmpty()) {
        return;
    }
    min = count ? std::min(min, other.min) : other.min;
    max = count ? std::max(max, other.max) : other.max;
    // Two readings with sum 180 and one of 60 give 240 / 3 = 80; averaging the means 90 and 60
    // would give 75.
    sum += other.sum;
    count += other.count;
}

// "OL CHRG" gives 0, "OL RB" 1, "OB DISCHRG" 2 and "OB LB" 3; FSD gives 4 whatever stands beside
// it.
int flagSeverity(const QString& status)
{
    // Every sample of every UPS: the words stay views into the status.
    bool onBattery = false;
    bool low = false;
    bool trouble = false;
    for (const QStringView flag : QStringView(status).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (flag == QLatin1String("FSD")) {
            return 4;
        }
        onBattery = onBattery || flag == QLatin1String("OB");
        low = low || flag == QLatin1String("LB");
        // OB and LB count as trouble too, which matters only without OB: "OL LB" gives 1.
        trouble = trouble ||
                  (flag != QLatin1String("OL") && flag != QLatin1String("CHRG") && flag != QLatin1String("DISCHRG"));
    }
    if (onBattery) {
        return low ? 3 : 2;
    }
    return trouble ? 1 : 0;
}

void HistorySample::add(const UPSStatus& status)
{
    for (HistoryMetric metric : historyMetrics) {
        if (const std::optional<double> value = metricValue(status, metric)) {
            metrics[size_t(metric)].add(*value);
        }
    }
    if (status.upsStatus()) {
        const int candidate = flagSeverity(*status.upsStatus());
        // The first status is taken even at severity 0, which is not above the initial 0. On a tie
        // the earlier status stays.
        if (worstStatus.isEmpty() || candidate > severity) {
            worstStatus = *status.upsStatus();
            severity = candidate;
        }
    }
}

void HistorySample::combine(const HistorySample& other)
{
    for (size_t i = 0; i < metrics.size(); ++i) {
        metrics[i].combine(other.metrics[i]);
    }
    if (!other.worstStatus.isEmpty() && (worstStatus.isEmpty() || other.severity > severity)) {
        worstStatus = other.worstStatus;
        severity = other.severity;
    }
}

bool HistorySample::isEmpty() const
{
    return worstStatus.isEmpty() &&
           std::all_of(metrics.begin(), metrics.end(), [](const MetricStats& stats) { return stats.isEmpty(); });
}

QList<HistorySample> foldIntoSpans(const QList<HistorySample>& samples, int seconds)
{
    QMap<qint64, HistorySample> spans;
    for (const HistorySample& sample : samples) {
        // A span longer than asked for (an hour among minutes) stays whole.
        const int length = std::max(seconds, sample.seconds);
        // With 3600 asked for, minutes starting at 7200 and 7260 both land in the span at 7200.
        const qint64 start = spanStart(sample.start, length);
        auto found = spans.find(start);
        if (found == spans.end()) {
            HistorySample span;
            span.serverId = sample.serverId;
            span.start = start;
            span.seconds = length;
            found = spans.insert(start, span);
        }
        found->combine(sample);
    }
    // The map is ordered by start, which is what sorts the result.
    return spans.values();
}
