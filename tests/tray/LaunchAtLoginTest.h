#pragma once

#include <QObject>

// "Launch at Login" as an XDG autostart entry in a temporary configuration directory.
class LaunchAtLoginTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void registersAValidEntryAndRemovesIt();
    void failuresAreLoggedAndSaySo();
    void anyProgramPathIsQuotedForTheLauncher_data();
    void anyProgramPathIsQuotedForTheLauncher();
};
