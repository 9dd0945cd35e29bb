/*
 * Gathers five model test classes behind one shared test entry point.
 */
#include "AlertChannelTest.h"
#include "KeychainTest.h"
#include "RecordTest.h"
#include "StoreTest.h"
#include "TestMain.h"

ORVIK_TEST_MAIN(AlertChannelTest, RecordTest, StoreTest, KeychainTest, KeychainUnavailableTest)
