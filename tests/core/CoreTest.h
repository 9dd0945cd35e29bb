#pragma once

#include <QObject>

// The small helpers every subsystem leans on: detached tasks and the log's lines.
class CoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failingDetachedTaskLeavesALogLine();
    void logLinesCarryTheLocalTime_data();
    void logLinesCarryTheLocalTime();
    void secretsAreRedactedInEveryForm_data();
    void secretsAreRedactedInEveryForm();
};
