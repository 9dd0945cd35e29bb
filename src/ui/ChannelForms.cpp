/*
 * Describes alert channels in text, checks whether one can be saved, and replaces or removes
 * entries in lists of them. The functions keep no state: they work on what they are given and
 * return a new value, so the caller has to take the result.
 */
#include "ui/ChannelForms.h"

#include <QCoreApplication>
#include <QUrl>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ChannelForms)
};
} // namespace

namespace ChannelForms {

QString summary(const AlertChannel& channel)
{
    QStringList parts{AlertChannel::kindLabel(channel.kind)};
    switch (channel.kind) {
    case AlertChannel::Kind::ntfy:
        parts << QUrl(channel.url).host() << QStringLiteral("topic ") + channel.topic;
        break;
    case AlertChannel::Kind::gotify:
        parts << QUrl(channel.url).host();
        break;
    case AlertChannel::Kind::webhook:
        parts << channel.method; // the address is a secret of its own
        break;
    case AlertChannel::Kind::email:
        parts << channel.smtpHost + QStringLiteral(" → ") + channel.recipients().join(QStringLiteral(", "));
        break;
    }
    int routed = 0;
    for (AlertEvent event : AlertEvents::routable()) {
        // A critical event counts even when the set does not hold it, so a channel with nothing
        // chosen still shows the events it will send. An event that meets both conditions adds
        // one, not two.
        routed += channel.events.contains(event) || AlertEvents::isCritical(event) ? 1 : 0;
    }
    parts << (routed == 1 ? Text::tr("1 event") : Text::tr("%n events", nullptr, int(routed)));
    if (channel.quietHours) {
        parts << Text::tr("quiet %1–%2")
                     .arg(channel.quietFrom.toString(QStringLiteral("HH:mm")),
                          channel.quietTo.toString(QStringLiteral("HH:mm")));
    }
    if (!channel.enabled) {
        parts << QStringLiteral("off");
    }
    return parts.join(QStringLiteral(" · "));
}

// Runs the channel's own check first, then the webhook's body, then the certificates. The first
// message found is returned, so a later problem shows only once the earlier ones are solved.
QString problem(const AlertChannel& channel, const AlertChannelSecret& secret)
{
    if (const QString problem = channel.problem(secret); !problem.isEmpty()) {
        return problem;
    }
    if (channel.kind == AlertChannel::Kind::webhook) {
        if (const QString problem = webhookTemplateProblem(channel.bodyTemplate); !problem.isEmpty()) {
            return problem;
        }
    }
    return channelCertificates(channel.caFile).problem;
}

SettingsForms::ResultText testResult(const AlertAnswer& answer)
{
    return answer.delivered ? SettingsForms::ResultText::success(Text::tr("✓ Delivered: ") + answer.said)
                            : SettingsForms::ResultText::failure(QStringLiteral("✗ ") + answer.said);
}

// The list is a copy, so the caller's own stays as it was. A replaced channel keeps its place in
// the order.
QList<AlertChannel> withChannel(QList<AlertChannel> channels, const AlertChannel& channel)
{
    for (AlertChannel& existing : channels) {
        if (existing.id == channel.id) {
            existing = channel;
            return channels;
        }
    }
    channels << channel;
    return channels;
}

// An id that is not in the list returns it unchanged.
QList<AlertChannel> withoutChannel(QList<AlertChannel> channels, const QUuid& id)
{
    channels.removeIf([&id](const AlertChannel& channel) { return channel.id == id; });
    return channels;
}

} // namespace ChannelForms
