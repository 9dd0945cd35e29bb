/*
 * Hands the four model test classes to one shared main macro.
 */
#include "KeychainTest.h"
#include "RecordTest.h"
#include "StoreTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(RecordTest, StoreTest, KeychainTest, KeychainUnavailableTest)
