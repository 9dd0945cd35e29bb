#include "app/Runs.h"
#include "core/Log.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>

void finishPendingWork()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool anotherInstanceRuns(SingleInstance& instance)
{
    const SingleInstance::Claim claim = instance.claim();
    if (claim == SingleInstance::Claim::AlreadyRunning) {
        QTextStream(stdout) << "Orvik is already running" << Qt::endl;
        return true;
    }
    if (claim == SingleInstance::Claim::NoSessionBus) {
        logLine(instance.claimMessage());
    }
    return false;
}
