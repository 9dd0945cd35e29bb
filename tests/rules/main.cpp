/*
 * Hands the three test classes to one test program.
 */
#include "RuleEvaluationTest.h"
#include "ScriptTest.h"
#include "ShutdownManagerTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(RuleEvaluationTest, ShutdownManagerTest, ScriptTest)
