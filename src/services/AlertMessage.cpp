/*
 * Turns power alerts into the forms in which they are stored and sent: a JSON object that can be
 * read back, a text that admits a late delivery, and a webhook body filled in from a user's
 * template. webhookBody builds on deliveredText, which uses spanText for the age.
 * webhookTemplateProblem runs a sample from testAlert through the same webhookBody, so a template
 * is checked by the code that will fill it in.
 */
#include "services/AlertMessage.h"

#include "core/Readings.h"

#include <cmath>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace {

// Lets Qt do the escaping by writing a one-element array and cutting off its first two and last
// two bytes. The text a"b becomes ["a\"b"], 8 bytes, of which the middle 4 are a\"b.
QString jsonEscaped(const QString& text)
{
    // The value as a JSON string would hold it, without its quotes.
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(quoted.mid(2, quoted.size() - 4));
}

} // namespace

QJsonObject AlertMessage::toJson() const
{
    // The time is in seconds since the epoch with the milliseconds as a fraction: 1500 ms is
    // written as 1.5.
    QJsonObject object{
        {QStringLiteral("event"), AlertEvents::key(event)},
        {QStringLiteral("at"), double(at.toMSecsSinceEpoch()) / 1000.0},
        {QStringLiteral("title"), title},
        {QStringLiteral("text"), text},
        {QStringLiteral("server"), server},
        {QStringLiteral("ups"), ups},
    };
    // JSON has no NaN or infinity, so such a charge is left out, just like an unknown one.
    // fromJson then reads the missing key as no value.
    if (charge && std::isfinite(*charge)) {
        object.insert(QStringLiteral("charge"), *charge);
    }
    if (runtime) {
        object.insert(QStringLiteral("runtime"), double(*runtime));
    }
    return object;
}

// Only a known event and a numeric time are required; without them the result is nullopt. Missing
// texts become empty strings, and a charge or runtime that is not a number stays unset.
std::optional<AlertMessage> AlertMessage::fromJson(const QJsonObject& object)
{
    const std::optional<AlertEvent> event = AlertEvents::fromKey(object.value(QStringLiteral("event")).toString());
    if (!event || !object.value(QStringLiteral("at")).isDouble()) {
        return std::nullopt;
    }
    AlertMessage message;
    message.event = *event;
    // Rounded, not cut: a fraction such as 0.123 has no exact binary form, and the product may
    // land just below the whole millisecond.
    message.at =
        QDateTime::fromMSecsSinceEpoch(qRound64(object.value(QStringLiteral("at")).toDouble() * 1000.0), Qt::UTC);
    message.title = object.value(QStringLiteral("title")).toString();
    message.text = object.value(QStringLiteral("text")).toString();
    message.server = object.value(QStringLiteral("server")).toString();
    message.ups = object.value(QStringLiteral("ups")).toString();
    if (object.value(QStringLiteral("charge")).isDouble()) {
        message.charge = object.value(QStringLiteral("charge")).toDouble();
    }
    if (object.value(QStringLiteral("runtime")).isDouble()) {
        message.runtime = qint64(object.value(QStringLiteral("runtime")).toDouble());
    }
    return message;
}

AlertMessage testAlert(const QDateTime& at)
{
    AlertMessage message;
    message.event = AlertEvent::test;
    message.at = at;
    message.title = QStringLiteral("🧪 Orvik Test Alert");
    message.text = QStringLiteral("This channel works: Orvik's power alerts will arrive here.");
    return message;
}

// Below an hour the result is at least "1 min", even for zero or negative spans. 3900 s gives "1 h
// 5 min" and 7200 s gives "2 h". Hours run on to just under 48, so the days start at "2 days" and
// need no singular.
QString spanText(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    if (seconds < 3600) {
        return QStringLiteral("%1 min").arg(std::max<qint64>(seconds / 60, 1));
    }
    if (seconds < 2 * 86400) {
        const qint64 minutes = (seconds % 3600) / 60;
        return minutes ? QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(minutes)
                       : QStringLiteral("%1 h").arg(seconds / 3600);
    }
    return QStringLiteral("%1 days").arg(seconds / 86400);
}

QString deliveredText(const AlertMessage& message, const QDateTime& now)
{
    const qint64 late = message.at.secsTo(now);
    // A delay of up to a minute is not mentioned, nor is a message time that lies ahead of now,
    // for which the difference is negative.
    if (late <= 60) {
        return message.text;
    }
    const QDateTime local = message.at.toLocalTime();
    // The date is added only when the alert is from another local day. The C locale keeps the
    // month name in English, like the rest of the text.
    const QString time = local.date() == now.toLocalTime().date()
                             ? local.toString(QStringLiteral("HH:mm"))
                             : QLocale::c().toString(local, QStringLiteral("MMM d, HH:mm"));
    return message.text + QStringLiteral("\n(at %1, %2 ago)").arg(time, spanText(late));
}

QByteArray webhookBody(const QString& bodyTemplate, const AlertMessage& message, const QDateTime& now)
{
    const QString runtime = message.runtime ? QString::number(*message.runtime) : QString();
    const QString charge = message.charge ? wholeNumberText(*message.charge) : QString();
    const QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("{event}"), AlertEvents::key(message.event)},
        {QStringLiteral("{title}"), message.title},
        {QStringLiteral("{message}"), deliveredText(message, now)},
        {QStringLiteral("{server}"), message.server},
        {QStringLiteral("{ups}"), message.ups},
        {QStringLiteral("{charge}"), charge == QLatin1String("N/A") ? QString() : charge},
        {QStringLiteral("{runtime}"), runtime},
        {QStringLiteral("{time}"), message.at.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("{critical}"), message.critical() ? QStringLiteral("true") : QStringLiteral("false")},
    };
    // One pass, so a value that holds a placeholder's name is never replaced in its turn.
    QString body;
    // Each turn either consumes a whole placeholder or copies one character, so the loop moves
    // forward every time. In {"text":"{title}"} the first brace matches no name and is copied,
    // while {title} is replaced by the escaped title. An unknown name such as {foo} stays as it
    // is.
    for (qsizetype i = 0; i < bodyTemplate.size();) {
        bool replaced = false;
        if (bodyTemplate.at(i) == QLatin1Char('{')) {
            for (const auto& [name, value] : fields) {
                if (QStringView(bodyTemplate).mid(i).startsWith(name)) {
                    body += jsonEscaped(value);
                    i += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            body += bodyTemplate.at(i++);
        }
    }
    return body.toUtf8();
}

QString webhookTemplateProblem(const QString& bodyTemplate)
{
    AlertMessage sample = testAlert(QDateTime::currentDateTimeUtc());
    sample.charge = 50;
    sample.runtime = 600;
    QJsonParseError error;
    // The sample's own time is passed as now, so its age is zero and no "ago" line is added.
    QJsonDocument::fromJson(webhookBody(bodyTemplate, sample, sample.at), &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("The body is not JSON once filled in (%1 at character %2); placeholders go inside "
                              "quotes, except {critical}")
            .arg(error.errorString())
            .arg(error.offset);
    }
    // An empty string means that the filled-in sample parsed as JSON.
    return {};
}
