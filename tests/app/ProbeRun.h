#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One run of the built orvik-probe: its exit code (-1 when it crashed or hung) and what it printed.
struct ProbeRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs orvik-probe with `arguments`, `input` on its standard input; ends it after 20 s.
ProbeRun runProbeProgram(const QStringList& arguments, const QByteArray& input = {});
