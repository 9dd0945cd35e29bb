#include "app/AppServices.h"
#include "app/Runs.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/TerminationSignals.h"
#include "core/Translations.h"
#include "model/ModelContainerManager.h"
#include "monitor/MonitoringCoordinator.h"
#include "platform/SingleInstance.h"

#include <cstdio>
#include <QCoreApplication>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

// The monitor without a tray: the store, the credential migration, and the monitor with its
// events, rules and pushes, until SIGINT or SIGTERM.
int runHeadless(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Translations::install(app); // for its desktop notifications
    SingleInstance instance(&app);
    if (anotherInstanceRuns(instance)) {
        return 0;
    }
    QObject::connect(&instance, &SingleInstance::showStatusRequested, [] {
        logLine(QStringLiteral("Another Orvik asked for the status window; this one runs without windows"));
    });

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
        services.historyPath = HistoryStore::pathBeside(ModelContainerManager::shared().storePath());
        // Answered later, in the log.
        detach(services.shutdownManager.requestNotificationPermission(),
               QStringLiteral("Notification permission request"));
        const std::unique_ptr<MonitoringCoordinator> coordinator = services.startMonitor(context);
        handleTerminationSignals([monitor = QPointer<MonitoringCoordinator>(coordinator.get()), &services](int) {
            if (monitor) {
                monitor->stopMonitoring();
            }
            detach(
                [](AppServices& services) -> QCoro::Task<void> {
                    // The channels hear that Orvik stops (a few seconds at most), and one more
                    // turn of the loop lets the clients say LOGOUT before we go.
                    co_await services.sayStopping();
                    QTimer::singleShot(100, [] { QCoreApplication::quit(); });
                }(services),
                QStringLiteral("Stopping"));
        });
        exitCode = QCoreApplication::exec();
    }
    finishPendingWork();
    return exitCode;
}
