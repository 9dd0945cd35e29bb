#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "app/Runs.h"
#include "core/BuildInfo.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/TerminationSignals.h"
#include "model/ModelContainerManager.h"
#include "platform/SingleInstance.h"
#include "ui/SymbolIcons.h"

#include <QApplication>
#include <QStandardPaths>
#include <QSystemTrayIcon>

int runTrayApplication(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The tray keeps the application alive; closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVIK_APP_ID));
    QApplication::setWindowIcon(SymbolIcons::applicationIcon());

    SingleInstance instance(&app);
    if (anotherInstanceRuns(instance)) {
        return 0;
    }

    // The store is open before anything else starts.
    ModelContext& context = ModelContainerManager::shared().mainContext();
    int exitCode = 0;
    {
        AppServices services([] { QApplication::beep(); });
        services.historyPath = HistoryStore::pathBeside(ModelContainerManager::shared().storePath());
        detach(services.shutdownManager.requestNotificationPermission(),
               QStringLiteral("Notification permission request"));
        AppDelegate delegate(context, services,
                             {BuildInfo::website(), [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                  QStringLiteral("/Orvik/Windows.ini")});
        QObject::connect(&instance, &SingleInstance::showStatusRequested, &delegate,
                         [&delegate] { delegate.handleOpenWindow(QStringLiteral("status")); });
        handleTerminationSignals([&delegate](int) { delegate.terminate(); });
        delegate.applicationDidFinishLaunching();
        exitCode = QApplication::exec();
    }
    finishPendingWork();
    return exitCode;
}
