/*
 * Builds the service tests into one program; a further test class needs both its header and its
 * name in the ORVIK_TEST_MAIN list.
 */
#include "AlertSenderTest.h"
#include "BatteryCareTest.h"
#include "DebugLogTest.h"
#include "HeartbeatTest.h"
#include "HistoryTest.h"
#include "NutSetupRequestTest.h"
#include "PkexecTest.h"
#include "PushClientTest.h"
#include "ServerEndpointTest.h"
#include "TestMain.h"
#include "UPowerStatusTest.h"

ORVIK_TEST_MAIN(AlertSenderTest, BatteryCareTest, PushClientTest, HeartbeatTest, HistoryTest, DebugLogTest,
                ServerEndpointTest, UPowerStatusTest, NutSetupRequestTest, PkexecTest)
