/*
 * Checks that the tray can start at all, then hands over to runTrayApplication(): an argument
 * returns 2, a missing display 1.
 */
#include "app/Runs.h"

#include <QCoreApplication>
#include <QTextStream>

// orvik-tray: the tray application, started by orvik when it is given no argument.
int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
    QTextStream err(stderr);
    if (argc > 1) {
        err << "orvik-tray: takes no argument; see orvik --help" << Qt::endl;
        return 2;
    }
    // Tested first because Qt aborts the process when its platform plugin finds no display.
    // QT_QPA_PLATFORM counts too, since a platform such as "offscreen" needs none.
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                            qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        err << "orvik: no display to show the tray on; run \"orvik --headless\" for the monitor alone" << Qt::endl;
        return 1;
    }
    return runTrayApplication(argc, argv);
}
