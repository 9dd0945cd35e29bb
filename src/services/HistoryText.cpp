#include "services/HistoryText.h"

#include <QRegularExpression>

namespace {

QString utcText(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'"));
}

QString statsText(const MetricStats& stats)
{
    if (stats.isEmpty()) {
        return QStringLiteral("-");
    }
    return QStringLiteral("%1/%2/%3")
        .arg(QString::number(stats.min, 'f', 1), QString::number(stats.mean(), 'f', 1),
             QString::number(stats.max, 'f', 1));
}

} // namespace

std::optional<qint64> parseDurationText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,9})\\s*([smhdwy]?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text.toLower());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 amount = match.captured(1).toLongLong();
    const QString unit = match.captured(2);
    const qint64 unitSeconds = unit == QLatin1String("m")   ? 60
                               : unit == QLatin1String("h") ? 3600
                               : unit == QLatin1String("d") ? 86400
                               : unit == QLatin1String("w") ? 7 * 86400
                               : unit == QLatin1String("y") ? 365 * 86400
                                                            : 1;
    return amount * unitSeconds;
}

QString samplesText(const QList<HistorySample>& samples)
{
    QString text = QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                       .arg(QStringLiteral("start"), -23)
                       .arg(QStringLiteral("span"), -4)
                       .arg(QStringLiteral("charge % min/mean/max"), -21)
                       .arg(QStringLiteral("runtime s"), -21)
                       .arg(QStringLiteral("load %"), -17)
                       .arg(QStringLiteral("input V"), -17)
                       .arg(QStringLiteral("output V"), -17)
                       .arg(QStringLiteral("worst status"));
    for (const HistorySample& sample : samples) {
        text += QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8\n")
                    .arg(utcText(QDateTime::fromSecsSinceEpoch(sample.start, Qt::UTC)), -23)
                    .arg(sample.seconds >= 3600 ? QStringLiteral("1h") : QStringLiteral("1m"), -4)
                    .arg(statsText(sample.stats(HistoryMetric::charge)), -21)
                    .arg(statsText(sample.stats(HistoryMetric::runtime)), -21)
                    .arg(statsText(sample.stats(HistoryMetric::load)), -17)
                    .arg(statsText(sample.stats(HistoryMetric::inputVoltage)), -17)
                    .arg(statsText(sample.stats(HistoryMetric::outputVoltage)), -17)
                    .arg(sample.worstStatus.isEmpty() ? QStringLiteral("-") : sample.worstStatus);
    }
    return text;
}

QString eventsText(const QList<HistoryEvent>& events)
{
    QString text;
    for (const HistoryEvent& event : events) {
        QString line = utcText(event.at) + QStringLiteral("  ");
        if (!event.serverName.isEmpty()) {
            line += event.serverName + QStringLiteral(": ");
        }
        line += eventKindTitle(event.kind);
        if (!event.detail.isEmpty()) {
            line += QStringLiteral(" (") + QString(event.detail).replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                    QLatin1Char(')');
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString outagesText(const QList<Outage>& outages)
{
    QString text;
    for (const Outage& outage : outages) {
        text += utcText(outage.start) + QStringLiteral("  ") +
                (outage.end ? outageSummary(outage)
                            : QStringLiteral("on battery, ") + outageSummary(outage) + QStringLiteral(" so far")) +
                QLatin1Char('\n');
    }
    return text;
}
