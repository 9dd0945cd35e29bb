#pragma once

#include "core/Clock.h"
#include "model/AlertChannel.h"
#include "services/AlertSender.h"

#include <chrono>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class HistoryStore;
class KeychainManager;
class ModelContext;
class ShutdownManager;

// Takes alerts to the channels the settings hold: each enabled channel that routes the event
// (critical ones always) gets it, outside its quiet hours. An alert a channel cannot take now is
// kept (in the history file when there is one: it outlives a restart) and tried again with a
// growing pause, each channel in the order of its alerts and on its own, so a dead channel never
// holds up another or the desktop. A channel keeps at most `keptPerChannel` alerts; beyond, the
// oldest goes, and the log says so.
class ChannelDelivery : public QObject
{
    Q_OBJECT
public:
    static constexpr int keptPerChannel = 500;
    static constexpr std::chrono::seconds firstRetry{5};
    static constexpr std::chrono::seconds longestRetry{60};

    // `queue` may be null: then what waits is kept in memory only.
    ChannelDelivery(ModelContext& context, KeychainManager& keychain, AlertSender& sender, Clock& clock,
                    HistoryStore* queue, QObject* parent = nullptr);
    ~ChannelDelivery() override;

    // Rule outcomes become alerts, and so does every power-off the manager asks for: a shutdown
    // in progress is critical, and the power-off waits `shutdownWait` at most for the channels.
    void attach(ShutdownManager& shutdownManager);
    static constexpr std::chrono::seconds shutdownWait{4};

    // What the history file still holds from before is delivered now.
    void resume();
    // From now on alerts are only kept (in the history file), for the next start to send.
    void stop() { stopped_ = true; }
    // Sends `message` to every channel that takes it now.
    void alert(const AlertMessage& message);
    // An alert of Orvik's own (or of a rule of `serverId`), at this moment.
    void say(AlertEvent event, const QString& title, const QString& text, const QUuid& serverId = {});
    // Resumes once every channel has taken what it holds, or `limit` has passed (a shutdown waits
    // a few seconds at most).
    QCoro::Task<void> drain(std::chrono::milliseconds limit);
    // How many alerts wait, over all channels.
    int waiting() const;

    // One test through `channel` as the user set it up (not yet saved), at once and not kept.
    QCoro::Task<AlertAnswer> test(AlertChannel channel, AlertChannelSecret secret);
    // The keyring's secret of a stored channel; empty when there is none or it cannot be read.
    AlertChannelSecret secretOf(const AlertChannel& channel) const;

    // The channels of the settings record.
    QList<AlertChannel> channels() const;

Q_SIGNALS:
    // A channel took an alert or gave up on one for now; tests and the drain wait for it.
    void progressed();

private:
    struct Pending
    {
        qint64 id = 0; // in the history file; 0: in memory only
        AlertMessage message;
        int attempts = 0;
        std::chrono::milliseconds notBefore{0}; // monotonic
    };
    struct Lane
    {
        QList<Pending> pending;
        bool running = false;
        bool failing = false; // said once per spell of failures
        qint64 memoryIds = 0;
        // Read from the keyring once per run of deliveries, and again after a failure (the user may
        // have mended it).
        std::optional<AlertChannelSecret> secret;
    };

    void enqueue(const AlertChannel& channel, const AlertMessage& message);
    void start(const QUuid& channelId);
    QCoro::Task<void> run(QUuid channelId);
    std::optional<AlertChannel> channel(const QUuid& id) const;
    static std::chrono::milliseconds retryAfter(int attempts);

    ModelContext& context_;
    KeychainManager& keychain_;
    AlertSender& sender_;
    Clock& clock_;
    HistoryStore* queue_;
    QHash<QUuid, Lane> lanes_;
    bool stopped_ = false;
};
