#include "ProbeTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(ProbeTest)
