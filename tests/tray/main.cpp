#include "MenuBarManagerTest.h"
#include "TrayMenuTest.h"
#include "WindowRoutingTest.h"

#include <QApplication>

#include "TestMain.h"

ORVIK_WIDGETS_TEST_MAIN(TrayMenuTest, MenuBarManagerTest, WindowRoutingTest)
