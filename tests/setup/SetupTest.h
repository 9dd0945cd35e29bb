#pragma once

#include <QObject>

// The NUT set-up: the plans it accepts, its edits of NUT's files, and the root helper itself run
// (and undone) against a tree of its own with stand-ins for systemctl, udevadm and nut-scanner and a real upsd.
class SetupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plans_data();
    void plans();
    void editsKeepEverythingElse();
    void setUpRepeatedThenUndone();
    void failedStepLeavesEveryFileAsItWas_data();
    void failedStepLeavesEveryFileAsItWas();
    void refusedPlanWritesNothing();
};
