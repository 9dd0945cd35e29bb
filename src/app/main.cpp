#include "app/AppServices.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/TerminationSignals.h"
#include "model/CredentialMigration.h"
#include "model/ModelContainerManager.h"
#include "monitor/MonitoringCoordinator.h"

#include <cstdio>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

// Orvik without its tray yet: the store, the credential migration, and the monitor with its
// events, rules and pushes, until SIGINT or SIGTERM.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));

    ModelContext& context = ModelContainerManager::shared().mainContext();
    // The settings record is made on the first run, so the store holds what the user will edit.
    context.currentSettings();
    try {
        context.save();
    } catch (const StoreError& error) {
        logLine(QStringLiteral("ERROR: Failed to save settings: ") + error.localizedDescription());
    }
    int exitCode = 0;
    {
        // Without a window system the alert sound is the terminal's bell.
        AppServices services([] {
            std::fputc('\a', stdout);
            std::fflush(stdout);
        });
        // Answered later, in the log.
        detach(services.shutdownManager.requestNotificationPermission(),
               QStringLiteral("Notification permission request"));
        migrateCredentialsToKeychain(context, services.keychain);

        MonitoringCoordinator coordinator(
            context, nullptr,
            {services.notifications, services.shutdownManager, services.keychain, services.push, services.clock});
        handleTerminationSignals([monitor = QPointer<MonitoringCoordinator>(&coordinator)](int) {
            if (monitor) {
                monitor->stopMonitoring();
            }
            // One more turn of the loop lets the clients say LOGOUT before we go.
            QTimer::singleShot(100, [] { QCoreApplication::quit(); });
        });
        QTimer::singleShot(0, &coordinator, [&coordinator] {
            detach(coordinator.startMonitoring(), QStringLiteral("Starting monitoring"));
        });
        exitCode = QCoreApplication::exec();
    }
    // Tasks woken as the monitor and the services went (a rule's cooldown, a pending delay) end
    // here, so the process leaves nothing suspended behind.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
