/*
 * Fans each alert out to the channels whose settings take it and delivers them one at a time per
 * channel. An alert is first written to the history queue if there is one, then joins its
 * channel's lane in memory, and a single coroutine per lane sends from the front until the lane is
 * empty. Failures stay at the front with a growing pause, so order within a channel holds while
 * other lanes go on. resume() belongs before the first alert: a row queued in this run and still
 * waiting would otherwise be read back into its lane a second time.
 */
#include "monitor/ChannelDelivery.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/SignalWait.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/ModelContext.h"
#include "rules/ShutdownManager.h"
#include "services/HistoryStore.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QPointer>

namespace {

QString channelName(const AlertChannel& channel)
{
    // The two-argument arg() fills both places in one pass, so a channel name that itself contains
    // "%2" is left as typed.
    return QStringLiteral("'%1' (%2)").arg(channel.name, AlertChannel::kindLabel(channel.kind));
}

} // namespace

ChannelDelivery::ChannelDelivery(ModelContext& context, KeychainManager& keychain, AlertSender& sender, Clock& clock,
                                 HistoryStore* queue, QObject* parent)
    : QObject(parent), context_(context), keychain_(keychain), sender_(sender), clock_(clock), queue_(queue)
{}

ChannelDelivery::~ChannelDelivery() = default;

QList<AlertChannel> ChannelDelivery::channels() const
{
    // Read from the settings at each call, so a channel switched off, edited or removed counts
    // from the next alert or the next try.
    return channelsOf(context_.settingsRecord());
}

std::optional<AlertChannel> ChannelDelivery::channel(const QUuid& id) const
{
    for (const AlertChannel& channel : channels()) {
        if (channel.id == id) {
            return channel;
        }
    }
    return std::nullopt;
}

AlertChannelSecret ChannelDelivery::secretOf(const AlertChannel& channel) const
{
    return storedSecret(keychain_, channel);
}

// An id that is null or matches no server leaves the server and UPS names of the message empty;
// the alert still goes out.
void ChannelDelivery::say(AlertEvent event, const QString& title, const QString& text, const QUuid& serverId)
{
    AlertMessage message;
    message.event = event;
    message.at = clock_.now();
    message.title = title;
    message.text = text;
    if (const NUTServer* server = serverId.isNull() ? nullptr : context_.server(serverId)) {
        message.server = server->name();
        message.ups = server->upsName();
    }
    alert(message);
}

void ChannelDelivery::attach(ShutdownManager& shutdownManager)
{
    // The manager keeps this callback, which has no tie to the object's lifetime, hence the
    // QPointer: once this object is gone the hook returns at once and holds up no power-off.
    shutdownManager.setBeforePowerOff([self = QPointer<ChannelDelivery>(this)](QString why) -> QCoro::Task<void> {
        if (self) {
            self->say(AlertEvent::shutdownInProgress, QStringLiteral("🛑 Shutdown in progress"), why);
            // say() has already queued the alert and started the lanes by now; the drain only
            // gives them time to get it out before the power goes.
            co_await self->drain(shutdownWait);
        }
    });
    connect(&shutdownManager, &ShutdownManager::actionTaken, this, [this](const ActionOutcome& outcome) {
        if (outcome.ruleName.isEmpty()) {
            return; // a forced shutdown, said as it began
        }
        const NUTServer* server = context_.server(outcome.serverId);
        const QString where = server ? QStringLiteral(" (%1)").arg(server->name()) : QString();
        say(AlertEvent::ruleAction, QStringLiteral("Orvik: ") + outcome.ruleName,
            QStringLiteral("Rule '%1'%2: %3").arg(outcome.ruleName, where, outcome.outcome), outcome.serverId);
    });
}

// Rebuilds the lanes from the stored rows, then starts them. If the rows cannot be read nothing is
// touched, so they stay in the file for a later start.
void ChannelDelivery::resume()
{
    if (!queue_) {
        return;
    }
    QList<QueuedAlert> stored;
    try {
        stored = queue_->queuedAlerts();
    } catch (const HistoryError& error) {
        logLine(QStringLiteral("⚠️ The alerts kept from before cannot be read: ") + error.localizedDescription());
        return;
    }
    QList<qint64> orphans;
    for (const QueuedAlert& row : std::as_const(stored)) {
        const std::optional<AlertMessage> message =
            AlertMessage::fromJson(QJsonDocument::fromJson(row.message).object());
        if (!message || !channel(row.channelId)) {
            orphans << row.id; // its channel was removed meanwhile, or a newer Orvik wrote it
            continue;
        }
        // The tries so far carry over but the pause does not: each row may go at once, and one
        // that had failed four times waits 60 s, not 5 s, if it fails again.
        lanes_[row.channelId].pending << Pending{row.id, *message, row.attempts, clock_.monotonic()};
    }
    // Rows nobody can deliver are deleted, or each start would read them again; if the deletion
    // fails, that is all that happens.
    if (!orphans.isEmpty()) {
        try {
            queue_->removeAlerts(orphans);
        } catch (const HistoryError&) {
        }
    }
    for (auto it = lanes_.cbegin(); it != lanes_.cend(); ++it) {
        logLine(QStringLiteral("Channel %1 has %2 alerts from before to deliver")
                    .arg(channelName(*channel(it.key())))
                    .arg(it->pending.size()));
        start(it.key());
    }
}

void ChannelDelivery::alert(const AlertMessage& message)
{
    // Quiet hours are judged in local time at the moment of the alert. An alert held back by them
    // is logged and dropped, not queued for later.
    const QTime localTime = message.at.toLocalTime().time();
    for (const AlertChannel& channel : channels()) {
        if (!channel.enabled) {
            continue;
        }
        if (channel.sends(message.event, localTime)) {
            enqueue(channel, message);
        } else if (channel.events.contains(message.event)) {
            logLine(QStringLiteral("Quiet hours: \"%1\" is not sent to channel %2")
                        .arg(message.title, channelName(channel)));
        }
    }
}

// Writes the alert to the file before any try to send it, so that one still undelivered at exit is
// found by resume(). A write that fails costs only that: the alert is delivered from memory all
// the same.
void ChannelDelivery::enqueue(const AlertChannel& channel, const AlertMessage& message)
{
    Lane& lane = lanes_[channel.id];
    Pending pending{0, message, 0, clock_.monotonic()};
    if (queue_) {
        try {
            pending.id = queue_->queueAlert(channel.id, QJsonDocument(message.toJson()).toJson(QJsonDocument::Compact),
                                            message.at);
        } catch (const HistoryError& error) {
            logLine(QStringLiteral("⚠️ An alert for channel %1 is kept in memory only: %2")
                        .arg(channelName(channel), error.localizedDescription()));
        }
    }
    if (pending.id == 0) {
        // Ids from the file are positive, so memory-only alerts count down from -1, -2 and so on
        // within their lane. run() needs distinct ids to recognise its alert after a send, and
        // takes the sign to mean whether there is a row to update.
        pending.id = -(++lane.memoryIds);
    }
    lane.pending << pending;
    // Beyond the bound the oldest waiting one goes, from memory and from the file, and the log says
    // which; the one being sent stays.
    const int over = int(lane.pending.size()) - keptPerChannel;
    if (over > 0) {
        // With 501 alerts and a send under way, index 0 stays and index 1 is dropped; with no run
        // active, index 0 goes. Taking the front away during a send would leave its answer with no
        // alert to apply to.
        const int first = lane.running ? 1 : 0; // the one being sent stays
        QList<qint64> goneIds;
        for (int i = 0; i < over && lane.pending.size() > first; ++i) {
            const Pending gone = lane.pending.takeAt(first);
            goneIds << gone.id;
            logLine(QStringLiteral("⚠️ Channel %1 holds %2 undelivered alerts: the oldest waiting, \"%3\" of %4, "
                                   "was dropped")
                        .arg(channelName(channel))
                        .arg(keptPerChannel)
                        .arg(gone.message.title, gone.message.at.toLocalTime().toString(Qt::ISODate)));
        }
        if (queue_) {
            try {
                queue_->removeAlerts(goneIds);
            } catch (const HistoryError&) {
            }
        }
    }
    start(channel.id);
}

// The running flag allows one coroutine per lane; a second one would send the same front alert
// twice. It is set before run() begins, so an alert arriving meanwhile just joins the lane.
void ChannelDelivery::start(const QUuid& channelId)
{
    Lane& lane = lanes_[channelId];
    if (!stopped_ && !lane.running && !lane.pending.isEmpty()) {
        lane.running = true;
        detach(run(channelId), QStringLiteral("Alert channel"));
    }
}

std::chrono::milliseconds ChannelDelivery::retryAfter(int attempts)
{
    // Doubles from 5 s: tries 1 to 5 give 5, 10, 20, 40 and 80 s, the last cut to 60 s. `attempts`
    // must be at least 1, as a negative shift is undefined; the limit of 10 keeps the shift small
    // however long a channel stays dead.
    const auto pause = firstRetry * (qint64(1) << std::min(attempts - 1, 10));
    return std::min<std::chrono::milliseconds>(pause, longestRetry);
}

// Works on the front alert until the lane is empty. The id is taken by value because the coroutine
// outlives its caller's reference, and after each co_await both this object and the lane are
// looked at afresh, since either may have changed.
QCoro::Task<void> ChannelDelivery::run(QUuid channelId)
{
    QPointer<ChannelDelivery> self(this);
    while (self && !lanes_[channelId].pending.isEmpty()) {
        // A copy, because the list may be altered while the send is awaited.
        const Pending next = lanes_[channelId].pending.first();
        const std::chrono::milliseconds wait = next.notBefore - clock_.monotonic();
        if (wait.count() > 0) {
            co_await clock_.sleep(wait, this);
            // Starts over instead of sending: during the sleep this object may have gone, or the
            // channel been edited.
            continue;
        }
        const std::optional<AlertChannel> target = channel(channelId);
        if (!target || !target->enabled) {
            // Removed or switched off meanwhile: what it held goes with it.
            QList<qint64> ids;
            for (const Pending& pending : std::as_const(lanes_[channelId].pending)) {
                ids << pending.id;
            }
            // Takes the running flag away with the lane, so a channel enabled again later begins
            // with a fresh lane that start() can run.
            lanes_.remove(channelId);
            if (queue_) {
                try {
                    queue_->removeAlerts(ids);
                } catch (const HistoryError&) {
                }
            }
            Q_EMIT progressed();
            co_return;
        }
        if (!lanes_[channelId].secret) {
            lanes_[channelId].secret = secretOf(*target);
        }
        const AlertAnswer answer =
            co_await sender_.send(*target, *lanes_[channelId].secret, next.message, clock_.now());
        if (!self) {
            co_return;
        }
        // Looked up only after the send: a reference held across the co_await could dangle if
        // another channel's lane made the hash grow.
        Lane& lane = lanes_[channelId];
        if (lane.pending.isEmpty() || lane.pending.first().id != next.id) {
            continue; // dropped meanwhile by the bound
        }
        if (answer.delivered) {
            lane.pending.removeFirst();
            if (queue_ && next.id > 0) {
                try {
                    queue_->removeAlerts({next.id});
                } catch (const HistoryError& error) {
                    logLine(QStringLiteral("⚠️ A delivered alert stays in the history file: ") +
                            error.localizedDescription());
                }
            }
            // `next` holds the tries before this one, so 2 earlier failures are logged as "after 3
            // tries".
            if (lane.failing || next.attempts > 0) {
                logLine(QStringLiteral("✓ Channel %1 delivered \"%2\" after %3 tries: %4")
                            .arg(channelName(*target), next.message.title)
                            .arg(next.attempts + 1)
                            .arg(answer.said));
            } else {
                logLine(QStringLiteral("Alert \"%1\" sent to channel %2: %3")
                            .arg(next.message.title, channelName(*target), answer.said));
            }
            lane.failing = false;
        } else {
            lane.secret.reset();
            Pending& failed = lane.pending.first();
            failed.attempts += 1;
            const std::chrono::milliseconds pause = retryAfter(failed.attempts);
            failed.notBefore = clock_.monotonic() + pause;
            if (queue_ && failed.id > 0) {
                try {
                    // The file gets the wall-clock time of the next try, since a monotonic reading
                    // means nothing after a restart; memory keeps the monotonic one, which a clock
                    // change cannot shift.
                    queue_->deferAlert(failed.id, failed.attempts, clock_.now().addMSecs(pause.count()), answer.said);
                } catch (const HistoryError&) {
                }
            }
            if (!lane.failing) {
                logLine(QStringLiteral("⚠️ Channel %1 could not deliver \"%2\": %3; it is kept and tried again")
                            .arg(channelName(*target), next.message.title, answer.said));
                lane.failing = true;
            }
        }
        // Sent after failures too, so drain() wakes and counts again whatever the outcome.
        Q_EMIT progressed();
    }
    // Nothing suspends between the loop's last check and this reset, so no alert can slip in
    // unseen; the next one finds the flag down and starts a new run. The contains() check keeps
    // operator[] from creating an empty lane.
    if (self && lanes_.contains(channelId)) {
        lanes_[channelId].running = false;
        lanes_[channelId].secret.reset();
    }
}

int ChannelDelivery::waiting() const
{
    int count = 0;
    for (const Lane& lane : lanes_) {
        count += int(lane.pending.size());
    }
    return count;
}

QCoro::Task<void> ChannelDelivery::drain(std::chrono::milliseconds limit)
{
    QPointer<ChannelDelivery> self(this);
    QElapsedTimer elapsed;
    elapsed.start();
    // Alerts in a retry pause count as waiting, so one dead channel makes this last the whole
    // limit. Each wait gets only what is left: with a limit of 4000 ms and 1500 ms gone, at most
    // 2500 ms.
    while (self && waiting() > 0 && elapsed.elapsed() < limit.count()) {
        co_await waitForSignal(self, &ChannelDelivery::progressed,
                               std::chrono::milliseconds(limit.count() - elapsed.elapsed()));
    }
}

QCoro::Task<AlertAnswer> ChannelDelivery::test(AlertChannel channel, AlertChannelSecret secret)
{
    const QDateTime now = clock_.now();
    co_return co_await sender_.send(channel, secret, testAlert(now), now);
}
