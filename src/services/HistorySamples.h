#pragma once

#include "nut/UPSStatus.h"

#include <array>
#include <optional>
#include <QList>
#include <QString>
#include <QUuid>

// The readings a history keeps, in the order of the columns and charts.
enum class HistoryMetric { charge, runtime, load, inputVoltage, outputVoltage };
inline constexpr int historyMetricCount = 5;
inline constexpr std::array<HistoryMetric, historyMetricCount> historyMetrics{
    HistoryMetric::charge, HistoryMetric::runtime, HistoryMetric::load, HistoryMetric::inputVoltage,
    HistoryMetric::outputVoltage};

// "charge", as in the column names and the CSV header.
QString metricKey(HistoryMetric metric);
// "Battery charge (%)", for the charts.
QString metricTitle(HistoryMetric metric);
std::optional<double> metricValue(const UPSStatus& status, HistoryMetric metric);

// Minimum, mean and maximum of the readings of one span. The sum is kept rather than the mean so
// that spans combine exactly.
struct MetricStats
{
    double min = 0;
    double max = 0;
    double sum = 0;
    int count = 0;

    bool isEmpty() const { return count == 0; }
    double mean() const { return count ? sum / count : 0; }
    void add(double value);
    void combine(const MetricStats& other);
};

// How bad a NUT status is, for "the worst flags of a span": 0 on line power (or unknown), 1 any
// other trouble (RB, OVER, BYPASS...), 2 on battery, 3 on battery and low, 4 forced shutdown.
int flagSeverity(const QString& status);

// What a UPS did during one span of time: a minute, an hour, or a chart's bucket.
struct HistorySample
{
    QUuid serverId;
    qint64 start = 0; // seconds since 1970 UTC, a multiple of `seconds`
    int seconds = 60; // the span's length
    int severity = 0; // of worstStatus (beside `seconds`: the two ints share eight bytes)
    std::array<MetricStats, historyMetricCount> metrics{};
    QString worstStatus; // the status with the highest severity seen (empty: none seen)

    const MetricStats& stats(HistoryMetric metric) const { return metrics[size_t(metric)]; }
    // A poll's readings; absent ones leave their metric untouched.
    void add(const UPSStatus& status);
    // Another span of the same server, inside this one.
    void combine(const HistorySample& other);
    bool isEmpty() const;
};

// The span of `seconds` that holds `time`.
inline qint64 spanStart(qint64 time, qint64 seconds)
{
    return time - ((time % seconds) + seconds) % seconds;
}

// `samples` (one server, any spans) folded into spans of `seconds`, sorted; a longer sample keeps
// its own span, and a span without any sample is left out, so a gap in the data stays a gap.
QList<HistorySample> foldIntoSpans(const QList<HistorySample>& samples, int seconds);
