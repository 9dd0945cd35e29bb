/*
 * Shared start and end steps of Orvik's run modes: logging to standard error, draining the event
 * queue after the loop, and the check for another running instance.
 */
#include "app/Runs.h"
#include "core/Log.h"
#include "platform/SingleInstance.h"

#include <cstdio>
#include <QCoreApplication>
#include <QTextStream>

void logToStandardError()
{
    setLogSink([](const QString& line) {
        const QByteArray text = line.toUtf8() + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    });
}

void finishPendingWork()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Deletions asked for through deleteLater() need this separate call, since processEvents()
    // outside a running loop leaves them queued.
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
