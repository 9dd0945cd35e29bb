#pragma once

#include "rules/ShutdownManager.h"

#include <QMessageBox>
#include <QPointer>

// The question of "Test Shutdown" as a window of its own: "Cancel" or "Shutdown Now". The event
// loop runs on while it waits for the answer.
class ShutdownTestPrompt : public ShutdownTestDialog
{
public:
    QCoro::Task<bool> confirmShutdown(QString message, QString informativeText) override;
    // The question on screen, if any (for tests and the screenshots).
    QMessageBox* openBox() const { return box_; }

private:
    QPointer<QMessageBox> box_;
};
