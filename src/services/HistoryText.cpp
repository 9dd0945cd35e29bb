/*
 * Turns history records into plain text, and typed durations back into seconds. Text is built in
 * layers: a duration goes into an outage summary, which goes into the outage listing, and an
 * event's English title serves both the event listing and the translated label. The listings stay
 * in English and UTC, whatever the computer's language and time zone. Nothing here changes shared
 * state, so the calls need no order.
 */
#include "services/HistoryText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Converting first makes the literal UTC true for a time held in any zone; the single quotes keep
// its letters from being read as format codes. The usual result is 23 characters, the width of the
// start column in samplesText().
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

// QT_TRANSLATE_NOOP only marks each literal for translation and hands it back unchanged, so the
// title stays English. Without a default case the compiler can warn about a kind that has no
// title; a value outside the enum gives a null string.
QString eventKindTitle(HistoryEvent::Kind kind)
{
    switch (kind) {
    case HistoryEvent::Kind::onBattery:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "On battery"));
    case HistoryEvent::Kind::powerRestored:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Power restored"));
    case HistoryEvent::Kind::lowBattery:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Low battery"));
    case HistoryEvent::Kind::replaceBattery:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Replace battery"));
    case HistoryEvent::Kind::overload:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Overload"));
    case HistoryEvent::Kind::forcedShutdown:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Forced shutdown"));
    case HistoryEvent::Kind::connectionLost:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Connection lost"));
    case HistoryEvent::Kind::connectionRestored:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Connection restored"));
    case HistoryEvent::Kind::dataStale:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Data stale"));
    case HistoryEvent::Kind::dataFresh:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Data fresh"));
    case HistoryEvent::Kind::ruleTriggered:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Rule triggered"));
    case HistoryEvent::Kind::orvikStarted:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Orvik started"));
    case HistoryEvent::Kind::orvikStopped:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Orvik stopped"));
    case HistoryEvent::Kind::selfTest:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Battery test"));
    case HistoryEvent::Kind::batteryReplaced:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("HistoryEvents", "Battery replaced"));
    }
    return {};
}

QString eventKindLabel(HistoryEvent::Kind kind)
{
    // The context must match the marks in eventKindTitle(), or the lookup finds nothing and gives
    // back the English title.
    return QCoreApplication::translate("HistoryEvents", eventKindTitle(kind).toLatin1().constData());
}

// Shows at most the two largest units and drops the rest without rounding: 93784 s is 1 d 2 h 3
// min 4 s and reads "1 d 2 h".
QString durationText(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const qint64 hours = seconds % 86400 / 3600;
    const qint64 minutes = seconds % 3600 / 60;
    if (days > 0) {
        return QStringLiteral("%1 d %2 h").arg(days).arg(hours);
    }
    if (hours > 0) {
        return QStringLiteral("%1 h %2 min").arg(hours).arg(minutes);
    }
    if (minutes > 0) {
        return seconds % 60 ? QStringLiteral("%1 min %2 s").arg(minutes).arg(seconds % 60)
                            : QStringLiteral("%1 min").arg(minutes);
    }
    // Negative input lands here too, as none of its units is above zero, and reads "0 s".
    return QStringLiteral("%1 s").arg(std::max<qint64>(0, seconds));
}

QString outageSummary(const Outage& outage)
{
    // While an outage has no end, its duration runs to the last status seen, not to the present.
    QString text = QStringLiteral("after %1 on battery").arg(durationText(outage.durationSeconds()));
    if (outage.lowestCharge) {
        text += QStringLiteral(", lowest charge %1 %").arg(*outage.lowestCharge, 0, 'f', 0);
    }
    if (outage.shortestRuntime) {
        text += QStringLiteral(", shortest runtime %1").arg(durationText(*outage.shortestRuntime));
    }
    if (outage.computerShutDown) {
        text += QStringLiteral(", this computer was shut down");
    }
    return text;
}

std::optional<qint64> parseDurationText(const QString& text)
{
    // Nine digits at most keep the product within qint64: 999999999 years is about 3.2e16 seconds,
    // and the type holds about 9.2e18. A sign or a fraction fails the match; zero passes.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,9})\\s*([smhdwy]?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text.toLower());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 amount = match.captured(1).toLongLong();
    const QString unit = match.captured(2);
    // Here m is minutes, not months, and a year is a flat 365 days. Both "s" and no unit fall
    // through to 1, so "90" gives 90 and "2w" gives 1209600.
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
    // Negative widths pad on the right. The rows below must use the same widths to stay under
    // their headings, which are written even when there are no samples.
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
        // The status goes in last, so a percent sign in it is not taken for a place marker by a
        // later arg().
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
            // A line break in the detail would split the event over two lines. replace() works in
            // place, hence the copy of the const event's text.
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
        // "So far" closes the line of an open outage because its duration and lowest readings may
        // still change.
        text += utcText(outage.start) + QStringLiteral("  ") +
                (outage.end ? outageSummary(outage)
                            : QStringLiteral("on battery, ") + outageSummary(outage) + QStringLiteral(" so far")) +
                QLatin1Char('\n');
    }
    return text;
}
