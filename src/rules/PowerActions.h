#pragma once

#include "core/Error.h"
#include "core/NotificationService.h"
#include "core/PowerControl.h"

#include <QCoroTask>
#include <QString>

// A refused power request. The text is "OSErr " and the request's negative code.
class AppleEventError : public Error
{
public:
    enum class Case { createDescriptor, createEvent, sendEvent };
    AppleEventError(Case errorCase, QString text);
    Case errorCase() const { return case_; }
    QString category() const override { return QStringLiteral("AppleEventError"); }

private:
    QString describe() const;
    Case case_;
    QString text_;
};

// The local effects of rule actions: power off, suspend, a user's script, and the error notice
// that reports any of them failing. None of them throws; failures are logged and notified.
class PowerActions
{
public:
    PowerActions(PowerControl& power, NotificationService& notifications) : power_(power), notifications_(notifications)
    {}

    // Whether the system took the request.
    QCoro::Task<bool> performShutdown();
    QCoro::Task<bool> performSleep();
    // Runs `/bin/bash <path>` (a leading ~ is the home directory) and waits for it to end. Returns
    // what happened, for the event log: "script exited with code 0", "script not found"...
    QCoro::Task<QString> runScript(QString path);
    QCoro::Task<void> sendErrorNotification(QString message);

private:
    struct PowerRequestTexts
    {
        QString starting;           // "Shutting down %1 using %2..."
        QString request;            // "shutdown", as in "Sending shutdown logind request to system..."
        QString outcome;            // "Shutdown", as in "✓ Shutdown initiated successfully via ..."
        QString notificationPrefix; // "Shutdown failed: "
    };
    using PowerRequest = QCoro::Task<PowerRequestResult> (PowerControl::*)();
    QCoro::Task<bool> requestPower(PowerRequestTexts texts, PowerRequest request);

    PowerControl& power_;
    NotificationService& notifications_;
};
