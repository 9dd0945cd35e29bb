#include "ProbeTest.h"
#include "StartupTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(ProbeTest, StartupTest)
