/*
 * Turns path macros set by the build into strings; sourcePath() appends its argument after a
 * slash.
 */
#include "TestPaths.h"

QString sourcePath(const QString& relative)
{
    return QStringLiteral(ORVIK_SOURCE_DIR "/") + relative;
}

QString screenshotDirectory()
{
    return QStringLiteral(ORVIK_SCREENSHOT_DIR);
}

QString orvikProgram()
{
    return QStringLiteral(ORVIK_PATH);
}

QString probeProgram()
{
    return QStringLiteral(ORVIK_PROBE_PATH);
}
