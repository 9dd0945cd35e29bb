#pragma once

#include "model/AlertChannel.h"
#include "services/AlertSender.h"
#include "ui/SettingsForms.h"

#include <QList>
#include <QString>

// The alert channels' part of the settings window without widgets: what the list says of a
// channel, what stops a channel from being saved, and how a test went.
namespace ChannelForms {

// "ntfy · ntfy.sh · topic ups-alerts · 9 events", "E-mail · smtp.example.org → ops@example.org".
QString summary(const AlertChannel& channel);
// What stops saving the channel as it is, in words; empty when it can be saved.
QString problem(const AlertChannel& channel, const AlertChannelSecret& secret);
// "✓ Delivered: HTTP 200: {...}" in green, or "✗ HTTP 500: ..." in red.
SettingsForms::ResultText testResult(const AlertAnswer& answer);
// `channels` with `channel` in place of the one with its id, or added at the end.
QList<AlertChannel> withChannel(QList<AlertChannel> channels, const AlertChannel& channel);
QList<AlertChannel> withoutChannel(QList<AlertChannel> channels, const QUuid& id);

} // namespace ChannelForms
