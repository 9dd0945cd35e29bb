/*
 * Names the three test classes this program hands to ORVIK_TEST_MAIN.
 */
#include "ProbeTest.h"
#include "StartupTest.h"
#include "TestMain.h"
#include "UPowerProbeTest.h"

ORVIK_TEST_MAIN(ProbeTest, StartupTest, UPowerProbeTest)
