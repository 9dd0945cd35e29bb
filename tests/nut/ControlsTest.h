#pragma once

#include <QObject>

// Instant commands and settings: every way a request can end, on a scripted server; the real
// upsd with dummy-ups for the lists, a tracked setting read back, a tracked command the driver
// rejects, and a user without the rights.
class ControlsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void readBackOfASetting_data();
    void readBackOfASetting();
    void listsWithTypesAndValues();
    void longListsAreCappedInEntriesAndBytes();
    void valueChecks_data();
    void valueChecks();
    void realUpsd();
    void commandInFlightNeverHoldsUpPolls();
};
