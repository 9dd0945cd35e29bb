/*
 * Builds one test program that runs SetupTest under a QCoreApplication.
 */
#include "SetupTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(SetupTest)
