#pragma once

#include <QObject>

// Rule conditions, the hold time and the texts that describe a rule.
class RuleEvaluationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void evaluates_data();
    void evaluates();
    void holdTimeStartsOverAfterAFalseRefresh();
    void zeroHoldTimeTriggersOnTheFirstStatus();
    void wallClockJumpsNeverShortenAHold();
    void summarizes_data();
    void summarizes();
    void defaultMessages_data();
    void defaultMessages();
};
