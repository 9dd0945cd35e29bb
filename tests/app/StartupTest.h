#pragma once

#include <QObject>

// The real orvik program as the desktop sees it start.
class StartupTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void asksForNotificationPermissionOnce();
};
