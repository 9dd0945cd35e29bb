/*
 * Runs the probe once with the given input, blocking until it ends, and collects its exit code and
 * both output streams.
 */
#include "ProbeRun.h"

#include "TestPaths.h"

#include <QProcess>

ProbeRun runProbeProgram(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(probeProgram(), arguments);
    process.write(input);
    // A probe that reads its input to the end would otherwise wait for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Once the killed process is reaped, exitStatus() is no longer NormalExit, which gives the
        // -1 below.
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}
