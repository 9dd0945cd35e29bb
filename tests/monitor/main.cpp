/*
 * Builds one test program from these classes; a new class needs both its include and its entry in
 * the ORVIK_TEST_MAIN list.
 */
#include "BatteryWatchTest.h"
#include "ChannelDeliveryTest.h"
#include "CoordinatorTest.h"
#include "EndToEndTest.h"
#include "HistoryRecorderTest.h"
#include "MonitorEventsTest.h"
#include "NoKeyringTest.h"
#include "SecondaryTest.h"
#include "TestMain.h"
#include "UPowerMonitorTest.h"

ORVIK_TEST_MAIN(BatteryWatchTest, ChannelDeliveryTest, MonitorEventsTest, CoordinatorTest, EndToEndTest, SecondaryTest,
                HistoryRecorderTest, NoKeyringTest, UPowerMonitorTest)
