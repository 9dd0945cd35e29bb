/*
 * Builds one test program out of the widget test classes, by handing the classes from these
 * headers to a single macro.
 */
#include "HistoryWindowTest.h"
#include "LanguagesTest.h"
#include "NutSetupDialogTest.h"
#include "RuleFormsTest.h"
#include "RulesWindowTest.h"
#include "ServerFormsTest.h"
#include "ServersWindowTest.h"
#include "SettingsFormsTest.h"
#include "SettingsWindowTest.h"
#include "StatusCardsTest.h"
#include "StatusWindowTest.h"
#include "TestMain.h"
#include "UpsControlsWindowTest.h"

#include <QApplication>

// A new test class needs its name here as well as its header above.
ORVIK_WIDGETS_TEST_MAIN(StatusCardsTest, StatusWindowTest, HistoryWindowTest, ServerFormsTest, ServersWindowTest,
                        RuleFormsTest, RulesWindowTest, RulesWindowEndToEndTest, SettingsFormsTest, SettingsWindowTest,
                        UpsControlsWindowTest, NutSetupDialogTest, LanguagesTest)
