#pragma once

#include "nut/TlsPolicy.h"

#include <optional>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QTextStream>

// orvik-probe: asks a NUT server what a monitor would see.
//   orvik-probe [--user NAME] [--password-file FILE|-] [--watch] [--login]
//               [--tls required|when-offered|off] [--ca FILE] [--pin SHA256]
//               [--commands | --run CMD | --set VAR=VALUE] HOST[:PORT] [UPS]
// Without a UPS it prints the server's UPS table, one "name<TAB>description" line each; with a
// UPS it connects as the monitor does and prints the status as one JSON line (--watch: one line
// per poll until interrupted). --login logs in to the UPS as a monitor of a computer it powers
// does, and prints the server's NUMLOGINS; a refused LOGIN is an error that says which rights the
// user lacks. --tls asks upsd for TLS (STARTTLS) as a server's setting does; the certificate is
// trusted through the system's CAs, the --ca file, or its --pin fingerprint; the session and the
// certificate are described on standard error. --commands lists the UPS's instant commands
// ("CMD<TAB>name<TAB>description") and writable settings ("RW<TAB>name<TAB>value<TAB>type<TAB>
// description"); --run and --set carry one out, wait for its tracked result and print it. Exit
// codes: 0 success (for --run and --set: done, or accepted where the server does not track
// results), 1 error or refusal, 2 bad usage.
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
    bool commands = false;
    std::optional<QString> run;                     // an instant command
    std::optional<std::pair<QString, QString>> set; // a variable and its new value
    // UPower's UPS devices instead of a NUT server: all of them, or the one with this key (its
    // serial, else its native path) as a status.
    bool upower = false;
    QString upowerDevice;
};

enum ProbeExit { ProbeSuccess = 0, ProbeFailure = 1, ProbeUsage = 2 };

// Parses the arguments (without the program name). On error returns nullopt and sets `error`.
std::optional<ProbeOptions> parseProbeArguments(const QStringList& arguments, QString& error);

// Runs the probe; output lines go to `out`, error descriptions to `err`.
QCoro::Task<int> runProbe(ProbeOptions options, QTextStream& out, QTextStream& err);

// A server's text as the terminal may print it: control characters as "\x1b" and so on.
QString terminalText(const QString& text);
// The same for each line of a text of several lines.
QString terminalLines(const QString& text);
QString probeUsage();
// The usage and a line per option, for --help.
QString probeHelp();
