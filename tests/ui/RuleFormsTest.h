#pragma once

#include <QObject>

// The rules window's rules, worked out without widgets.
class RuleFormsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void preview_data();
    void preview();
    void validity_data();
    void validity();
    void formOfARuleAndSaving();
    void relativeTime_data();
    void relativeTime();
    void testTexts_data();
    void testTexts();
};
