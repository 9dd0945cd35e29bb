#pragma once

#include "core/SleepNotifier.h"
#include "model/ModelContext.h"
#include "monitor/MonitorAccess.h"
#include "rules/ShutdownManager.h"

#include <QCoroTask>
#include <QObject>

// The monitor around a sleep of the computer. Before it: pending delayed shutdowns are
// cancelled, monitoring stops (every server is logged out, as the primary must not count a
// sleeping computer) and only then may the sleep go on. After it: every rule's hold starts
// afresh and every enabled server is reconnected at once, so nothing read before the sleep is
// acted on or reported as lost after it.
class SleepGuard : public QObject
{
    Q_OBJECT
public:
    SleepGuard(SleepNotifier& notifier, const MonitorView& monitor, MonitorCommands& commands,
               ShutdownManager& shutdownManager, ModelContext& context, QObject* parent = nullptr);

    // Asks to be waited for before the next sleep.
    QCoro::Task<void> start();

private:
    void onAboutToSleep();
    void onWoke();

    SleepNotifier& notifier_;
    const MonitorView& monitor_;
    MonitorCommands& commands_;
    ShutdownManager& shutdownManager_;
    ModelContext& context_;
    bool resumeMonitoring_ = false;
};
