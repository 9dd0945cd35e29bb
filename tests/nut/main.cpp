/*
 * Names the test classes that ORVIK_TEST_MAIN runs in this one program.
 */
#include "ControlsTest.h"
#include "ExchangeTest.h"
#include "ProtocolTest.h"
#include "TestMain.h"
#include "TlsTest.h"
#include "UpsdTest.h"

ORVIK_TEST_MAIN(ProtocolTest, ExchangeTest, UpsdTest, TlsTest, ControlsTest)
