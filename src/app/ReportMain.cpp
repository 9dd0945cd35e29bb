#include "app/Runs.h"
#include "core/BuildInfo.h"
#include "core/Clock.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "platform/LibsecretStore.h"
#include "services/DebugLogManager.h"
#include "services/HistoryStore.h"
#include "services/NetworkHttpClient.h"

#include <cstdio>
#include <memory>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

QCoro::Task<void> writeReport(DebugLogManager& manager, DebugReportOptions options)
{
    const QString report = co_await manager.generateDebugLog(options);
    const QByteArray text = report.toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    QCoreApplication::quit();
}

} // namespace

// The diagnostic report on standard output, for a bug report: the same store and keyring as the
// application, each enabled server tested, nothing monitored. Log lines go to standard error so
// the output is the report alone.
int printReport(int argc, char* argv[], DebugReportOptions options)
{
    QCoreApplication app(argc, argv);
    logToStandardError();
    ModelContext& context = ModelContainerManager::shared().mainContext();
    LibsecretStore secrets;
    KeychainManager keychain(secrets);
    NetworkHttpClient http;
    DebugLogManager manager(context, keychain, http, Clock::system(), BuildInfo::reportEndpoint());
    // The monitor's history, read beside it; a missing file is not made here.
    const QString historyPath = HistoryStore::pathBeside(ModelContainerManager::shared().storePath());
    std::unique_ptr<HistoryStore> history;
    if (!QFileInfo::exists(historyPath)) {
        manager.setHistory(nullptr, QStringLiteral("no history yet"));
    } else {
        try {
            history = std::make_unique<HistoryStore>(historyPath);
            manager.setHistory(history.get());
        } catch (const HistoryError& error) {
            manager.setHistory(nullptr, historyPath + QStringLiteral(" cannot be used (") +
                                            error.localizedDescription() + QLatin1Char(')'));
        }
    }
    // The report never fails as a whole: every failure inside it is a line of its own.
    QTimer::singleShot(0, &app,
                       [&manager, options] { detach(writeReport(manager, options), QStringLiteral("Report")); });
    const int exitCode = QCoreApplication::exec();
    finishPendingWork();
    setLogSink({});
    return exitCode;
}
