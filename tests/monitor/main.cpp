#include "CoordinatorTest.h"
#include "EndToEndTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(CoordinatorTest, EndToEndTest)
