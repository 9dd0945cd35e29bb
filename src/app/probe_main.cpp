#include "app/Probe.h"
#include "core/Detach.h"
#include "core/Log.h"
#include "core/TerminationSignals.h"
#include "core/Translations.h"

#include <exception>
#include <QCoreApplication>
#include <QTimer>

namespace {
// The probe's whole run: whatever happens, the program ends with an exit code.
QCoro::Task<void> runAndExit(ProbeOptions options, QTextStream& out, QTextStream& err)
{
    int code = ProbeFailure;
    try {
        code = co_await runProbe(options, out, err);
    } catch (const std::exception& error) {
        err << "orvik-probe: " << error.what() << Qt::endl;
    }
    QCoreApplication::exit(code);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Translations::install(app); // for its help
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Standard output carries only the answer; the client's log lines go beside the errors.
    setLogSink([&err](const QString& line) { err << line << Qt::endl; });

    const QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        out << probeHelp() << Qt::endl;
        return ProbeSuccess;
    }
    if (arguments.contains(QLatin1String("--version")) || arguments.contains(QLatin1String("-v"))) {
        out << "orvik-probe " << ORVIK_VERSION << Qt::endl;
        return ProbeSuccess;
    }
    QString error;
    const std::optional<ProbeOptions> options = parseProbeArguments(arguments, error);
    if (!options) {
        err << "orvik-probe: " << error << Qt::endl << probeUsage() << Qt::endl;
        return ProbeUsage;
    }
    // Ctrl-C ends a watch normally.
    handleTerminationSignals([](int) { QCoreApplication::exit(ProbeSuccess); });
    // Started from inside the loop, so that an exit code set at once is not lost before exec().
    QTimer::singleShot(0, [&] { detach(runAndExit(*options, out, err), QStringLiteral("orvik-probe")); });
    return QCoreApplication::exec();
}
