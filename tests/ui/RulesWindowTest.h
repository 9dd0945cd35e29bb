#pragma once

#include <QObject>

// The rules window and its sheet on the store and a fake monitor, offscreen.
class RulesWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void placeholdersWithoutServersOrRules();
    void sectionsTestAndItsClearing();
    void sheetShowsRowsByConditionAndAction();
};

// A rule added through the sheet, on the real monitor and upsd.
class RulesWindowEndToEndTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void ruleAddedThroughTheSheetFiresOnAPowerChange();
};
