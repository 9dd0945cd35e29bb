#pragma once

#include "core/Clock.h"
#include "model/ShutdownRule.h"
#include "nut/UPSStatus.h"

#include <QDateTime>

// Whether a rule's condition holds for one UPS snapshot, the hold time on top of it, and the
// texts that describe a rule.

// True when the condition is met now. A status without the needed value, or a rule without its
// threshold, gives false and one log line. A disabled rule is never met and logs nothing.
bool evaluate(const ShutdownRule& rule, const UPSStatus& status);
// The condition alone, whether the rule is on or off (the rules window tests a disabled rule too).
bool conditionHolds(const ShutdownRule& rule, const UPSStatus& status);

// One status of the rule's server: keeps `conditionMetSince` and tells whether the rule triggers
// now (its condition has held for at least `minimumDuration` seconds on the monotonic clock,
// measured from the first status on which it held; with no hold time, on that first status). Logs
// the trigger with the server's name.
bool holdTimeStep(ShutdownRule& rule, const UPSStatus& status, const Clock& clock);

// The rule really ran: its hold time starts over and `lastTriggeredAt` is now.
void markTriggered(ShutdownRule& rule, const QDateTime& now);

// "Battery charge < 20% → Shutdown After Delay (60s)": the rules window's one-line summary.
QString ruleSummary(const ShutdownRule& rule);

// The body of a rule's notification when it has no message of its own.
QString defaultRuleMessage(const ShutdownRule& rule, const UPSStatus& status);
