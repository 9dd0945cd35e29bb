#pragma once

#include <QObject>

// The rules window and its sheet on the real store and monitor, offscreen.
class RulesWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void placeholdersWithoutServersOrRules();
    void sectionsTestAndItsClearing();
    void sheetShowsRowsByConditionAndAction();
    void ruleAddedThroughTheSheetFiresOnAPowerChange();
};
