#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "app/Runs.h"
#include "core/BuildInfo.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/TerminationSignals.h"
#include "core/Translations.h"
#include "model/ModelContainerManager.h"
#include "platform/SingleInstance.h"
#include "ui/SymbolIcons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSystemTrayIcon>

namespace {

// orvik, which started this program and gave its own path as this one's name: what a login item
// should start. Run directly, this program itself.
QString launcher()
{
    const QString name = QCoreApplication::arguments().value(0);
    return QFileInfo(name).isAbsolute() ? name : QCoreApplication::applicationFilePath();
}

} // namespace

int runTrayApplication(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Translations::install(app);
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
    // Orvik's folder holds everything it keeps: the store, the history, the window places.
    const QDir dataFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Orvik"));
    int exitCode = 0;
    bool forgetData = false;
    {
        AppServices services([] { QApplication::beep(); });
        services.historyPath = HistoryStore::pathBeside(ModelContainerManager::shared().storePath());
        detach(services.shutdownManager.requestNotificationPermission(),
               QStringLiteral("Notification permission request"));
        AppDelegate delegate(context, services,
                             {BuildInfo::website(), [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                              dataFolder.filePath(QStringLiteral("Windows.ini")), dataFolder.path(), launcher()});
        QObject::connect(&instance, &SingleInstance::showStatusRequested, &delegate,
                         [&delegate] { delegate.handleOpenWindow(QStringLiteral("status")); });
        handleTerminationSignals([&delegate](int) { delegate.terminate(); });
        delegate.applicationDidFinishLaunching();
        exitCode = QApplication::exec();
        forgetData = delegate.forgetsDataOnExit();
    }
    finishPendingWork();
    if (forgetData && !AppDelegate::removeDataFolder(dataFolder.path())) {
        exitCode = 1;
    }
    return exitCode;
}
