#pragma once

#include "services/DebugLogManager.h"

#include <QString>

// The ways Orvik runs: the tray application, the monitor alone (no display needed), and the
// diagnostic report.
int runTrayApplication(int argc, char* argv[]);
int runHeadless(int argc, char* argv[]);
// `orvik --report`: the diagnostic report on standard output.
int printReport(int argc, char* argv[], DebugReportOptions options);
// `orvik --test-channels`: a test through every enabled alert channel; 1 when one fails.
int testChannels(int argc, char* argv[]);

// `orvik --history SERVER [--since DURATION] [--csv] [--events | --battery]`: what History.sqlite holds.
struct HistoryRequest
{
    QString server;
    QString since = QStringLiteral("24h");
    bool csv = false;
    bool events = false;
    bool battery = false; // the battery's age, its tests and the runtime trend instead
};
int printHistory(int argc, char* argv[], const HistoryRequest& request);

class SingleInstance;

// One Orvik per session: true when another one runs (it was asked to show its status window and
// this process should end); a process without a session bus runs unchecked and says so.
bool anotherInstanceRuns(SingleInstance& instance);

// Log lines go to standard error: the output is what the command prints alone.
void logToStandardError();

// What both do once their event loop has ended: tasks woken as the monitor and the services went
// (a rule's cooldown, a pending delay) end here, so the process leaves nothing suspended behind.
void finishPendingWork();
