#include "monitor/CriticalPower.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "model/AppSettings.h"
#include "model/NUTServer.h"

#include <QPointer>

std::optional<CriticalReason> criticalReason(const UPSStatus& status, const NUTServer& server, DataState state)
{
    if (state != DataState::Live || !server.isEnabled() || !server.powersThisComputer() || !status.upsStatus) {
        return std::nullopt;
    }
    const QStringList flags = status.upsStatus->split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (flags.contains(QLatin1String("FSD"))) {
        return CriticalReason::forcedShutdown;
    }
    if (flags.contains(QLatin1String("OB")) && flags.contains(QLatin1String("LB"))) {
        return CriticalReason::criticalBattery;
    }
    return std::nullopt;
}

QString criticalText(CriticalReason reason, const NUTServer& server)
{
    if (reason == CriticalReason::forcedShutdown) {
        return QStringLiteral("Forced shutdown ordered by ") + server.name();
    }
    if (server.isUPower()) { // UPower's warning level, not a flag of a NUT server
        return QStringLiteral("UPower warns that the battery of %1 is low").arg(server.name());
    }
    return QStringLiteral("Critical battery on ") + server.name();
}

CriticalPower::CriticalPower(ModelContext& context, ShutdownManager& shutdownManager,
                             NotificationService& notifications, QObject* parent)
    : QObject(parent), context_(context), shutdownManager_(shutdownManager), notifications_(notifications)
{}

void CriticalPower::statusRead(const QUuid& serverId, const UPSStatus& status, DataState state)
{
    const NUTServer* server = context_.server(serverId);
    const std::optional<CriticalReason> reason = server ? criticalReason(status, *server, state) : std::nullopt;
    if (!reason) {
        // Only a live status that is not critical ends an episode: stale data says nothing.
        if (state == DataState::Live) {
            episodes_.remove(serverId);
        }
        return;
    }
    if (episodes_.contains(serverId)) {
        return;
    }
    episodes_.insert(serverId);
    const QString text = criticalText(*reason, *server);
    const AppSettings* settings = context_.settingsRecord();
    if (!settings || settings->forceShutdownWhenNeeded()) {
        detach(shutDown(text), QStringLiteral("Forced shutdown"));
        return;
    }
    logLine(text + QStringLiteral(": automatic shutdown is off in the settings"));
    LocalNotification notification;
    notification.identifier = QStringLiteral("critical-") + server->idText();
    notification.title = QStringLiteral("🛑 ") + text;
    notification.body = QStringLiteral("Automatic shutdown is off: save your work and shut this %1 down now.")
                            .arg(PlatformTexts::computer());
    notification.criticalSound = true;
    detach(notifications_.post(notification), QStringLiteral("Critical power notice"));
}

QCoro::Task<void> CriticalPower::shutDown(QString reason)
{
    QPointer<CriticalPower> self(this);
    const bool taken = co_await shutdownManager_.forceShutdown(reason);
    if (self && taken) {
        Q_EMIT shutdownOrdered();
    }
}
