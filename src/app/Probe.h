#pragma once

#include "nut/TlsPolicy.h"

#include <optional>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QTextStream>

// orvik-probe: asks a NUT server what a monitor would see.
//   orvik-probe [--user NAME] [--password-file FILE|-] [--watch] [--login]
//               [--tls required|when-offered|off] [--ca FILE] [--pin SHA256] HOST[:PORT] [UPS]
// Without a UPS it prints the server's UPS table, one "name<TAB>description" line each; with a
// UPS it connects as the monitor does and prints the status as one JSON line (--watch: one line
// per poll until interrupted). --login logs in to the UPS as a monitor of a computer it powers
// does, and prints the server's NUMLOGINS; a refused LOGIN is an error that says which rights the
// user lacks. --tls asks upsd for TLS (STARTTLS) as a server's setting does; the certificate is
// trusted through the system's CAs, the --ca file, or its --pin fingerprint; the session and the
// certificate are described on standard error. Exit codes: 0 success, 1 error, 2 bad usage.
struct ProbeOptions
{
    QString host;
    quint16 port = 3493;
    QString upsName;
    std::optional<QString> username;
    std::optional<QString> passwordFile;
    bool watch = false;
    bool login = false;
    TlsPolicy tls;
};

enum ProbeExit { ProbeSuccess = 0, ProbeFailure = 1, ProbeUsage = 2 };

// Parses the arguments (without the program name). On error returns nullopt and sets `error`.
std::optional<ProbeOptions> parseProbeArguments(const QStringList& arguments, QString& error);

// Runs the probe; output lines go to `out`, error descriptions to `err`.
QCoro::Task<int> runProbe(ProbeOptions options, QTextStream& out, QTextStream& err);

QString probeUsage();
