#pragma once

#include <QObject>

// What the tray shows for the monitor's statuses, worked out without a tray.
class TrayMenuTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void symbolOfTheStatus_data();
    void symbolOfTheStatus();
    void statusInWords_data();
    void statusInWords();
    void trayIconOfTheState_data();
    void trayIconOfTheState();
    void trayTooltip();
    void statusRows_data();
    void statusRows();
    void serversSubmenu_data();
    void serversSubmenu();
    void detailsOfAWellEquippedUps();
    void detailsOfAFailingUps();
};
