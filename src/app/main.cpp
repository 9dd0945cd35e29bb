#include "core/Log.h"
#include "core/TerminationSignals.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));
    handleTerminationSignals([](int) { QCoreApplication::quit(); });
    return QCoreApplication::exec();
}
