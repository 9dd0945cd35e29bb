/*
 * Hands CoreTest, this program's one test class, to ORVIK_TEST_MAIN.
 */
#include "CoreTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(CoreTest)
