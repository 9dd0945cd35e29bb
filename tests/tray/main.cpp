/*
 * Lists the four test classes that make up the tray test program.
 */
#include "LaunchAtLoginTest.h"
#include "MenuBarManagerTest.h"
#include "TestMain.h"
#include "TrayMenuTest.h"
#include "WindowRoutingTest.h"

#include <QApplication>

ORVIK_WIDGETS_TEST_MAIN(TrayMenuTest, MenuBarManagerTest, WindowRoutingTest, LaunchAtLoginTest)
