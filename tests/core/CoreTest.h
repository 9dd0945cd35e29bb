#pragma once

#include <QObject>

// The small helpers every subsystem leans on: detached tasks, the log's lines and the language.
class CoreTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void failingDetachedTaskLeavesALogLine();
    void logLinesCarryTheLocalTime_data();
    void logLinesCarryTheLocalTime();
    void secretsAreRedactedInEveryForm_data();
    void secretsAreRedactedInEveryForm();
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
};
