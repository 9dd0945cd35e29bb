#include "core/Log.h"
#include "core/TerminationSignals.h"
#include "model/CredentialMigration.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
    handleTerminationSignals([](int) { QCoreApplication::quit(); });

    ModelContext& context = ModelContainerManager::shared().mainContext();
    // The settings record is made on the first run, so the store holds what the user will edit.
    context.currentSettings();
    try {
        context.save();
    } catch (const StoreError& error) {
        logLine(QStringLiteral("ERROR: Failed to save settings: ") + error.localizedDescription());
    }
    migrateCredentialsToKeychain(context, KeychainManager::shared());

    return QCoreApplication::exec();
}
