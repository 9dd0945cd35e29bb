/*
 * Turns history samples and events into CSV text, and splits CSV text back into rows of fields.
 * Both writers collect one list of strings per record and pass it to a shared helper that quotes
 * where needed, joins with commas and ends the row with a line feed. The reader undoes that
 * quoting, so names or details holding commas, quotes or line breaks come back unchanged. No state
 * is kept between calls.
 */
#include "services/HistoryCsv.h"

#include <QDateTime>

namespace {

QString field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or the outer ones would be doubled
    // too: a "b" c becomes "a ""b"" c".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString number(double value)
{
    return QString::number(value, 'g', 10); // QString::number never uses the locale
}

QString utc(const QDateTime& time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QString line(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& text : fields) {
        quoted << field(text);
    }
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString samplesCsv(const QString& serverName, const QList<HistorySample>& samples)
{
    QStringList header{QStringLiteral("server"), QStringLiteral("start"), QStringLiteral("seconds")};
    for (HistoryMetric metric : historyMetrics) {
        for (const char* part : {"Min", "Mean", "Max"}) {
            header << metricKey(metric) + QLatin1String(part);
        }
    }
    header << QStringLiteral("worstStatus");
    QString text = line(header);
    for (const HistorySample& sample : samples) {
        QStringList fields{serverName, utc(QDateTime::fromSecsSinceEpoch(sample.start, Qt::UTC)),
                           QString::number(sample.seconds)};
        // Runs in array order, which matches the header only while historyMetrics lists the
        // metrics in enum order. A metric without readings gives three empty cells, not a 0 that
        // looks measured.
        for (const MetricStats& stats : sample.metrics) {
            const bool empty = stats.isEmpty();
            fields << (empty ? QString() : number(stats.min)) << (empty ? QString() : number(stats.mean()))
                   << (empty ? QString() : number(stats.max));
        }
        fields << sample.worstStatus;
        text += line(fields);
    }
    return text;
}

QString eventsCsv(const QList<HistoryEvent>& events)
{
    QString text =
        line({QStringLiteral("time"), QStringLiteral("server"), QStringLiteral("kind"), QStringLiteral("detail")});
    for (const HistoryEvent& event : events) {
        text += line({utc(event.at), event.serverName, eventKindKey(event.kind), event.detail});
    }
    return text;
}

QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString current;
    bool quoted = false;
    bool rowStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        rowStarted = true;
        if (quoted) {
            // Must come before the closing-quote test, which would otherwise end the field at the
            // first half of a doubled quote.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << current;
            current.clear();
        } else if (c == QLatin1Char('\n')) {
            row << current;
            rows << row;
            row.clear();
            current.clear();
            rowStarted = false;
        } else if (c != QLatin1Char('\r')) {
            // Carriage returns outside quotes are dropped, so CRLF line ends read like plain line
            // feeds.
            current += c;
        }
    }
    // Keeps a last row that lacks its line feed; after a trailing line feed the flag is false, so
    // no empty row is added.
    if (rowStarted) {
        row << current;
        rows << row;
    }
    return rows;
}
