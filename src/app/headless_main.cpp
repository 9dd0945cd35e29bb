/*
 * Turns the command line into one run and an exit code. The options are declared first, then the
 * usage text is put into the desktop's language, then the arguments are parsed and tested from top
 * to bottom. The first mode found wins, in the order --help, --version, --history,
 * --test-channels, --report, --headless, and a run's result becomes the exit code. Misuse prints
 * the usage to standard error and returns 2. No application object is made here, so the run
 * functions are handed argc and argv.
 */
#include "app/Runs.h"
#include "core/Translations.h"

#include <cstdlib>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// orvik-headless: what orvik does when given arguments, without loading the graphical libraries:
// with --headless the monitor alone, with --report the diagnostic report, with --history what the
// history holds, and the usage.
int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Orvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));

    // For people: in the desktop's language, as the rest of Orvik.
    const std::unique_ptr<QTranslator> translation = Translations::loadForDesktop();
    // QT_TRANSLATE_NOOP only marks a text for the translation files and yields it unchanged; the
    // lookup happens here, so the context has to be the same "Usage" as in the marks.
    const auto usage = [&translation](const char* source) {
        return Translations::translated(translation.get(), "Usage", source);
    };
    QCommandLineParser parser;
    parser.setApplicationDescription(usage(
        QT_TRANSLATE_NOOP("Usage", "Watches UPSes through NUT servers, shows them in the system tray, and runs your "
                                   "shutdown rules when the power fails.")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption headless(
        QStringLiteral("headless"),
        usage(QT_TRANSLATE_NOOP("Usage", "Monitor without tray or windows (no display needed).")));
    parser.addOption(headless);
    const QCommandLineOption report(
        QStringLiteral("report"),
        usage(QT_TRANSLATE_NOOP("Usage", "Print the diagnostic report (settings, servers, a connection test of "
                                         "each enabled server; no passwords) and exit.")));
    parser.addOption(report);
    const QCommandLineOption withNames(
        QStringLiteral("with-names"),
        usage(
            QT_TRANSLATE_NOOP("Usage", "With --report: keep this computer's name and the servers' user names in it.")));
    parser.addOption(withNames);
    const QCommandLineOption history(
        QStringLiteral("history"),
        usage(QT_TRANSLATE_NOOP("Usage", "Print what the history holds of SERVER (its name or id): per-minute "
                                         "and hourly readings and its outages, or with --events its event "
                                         "log; then exit.")),
        usage(QT_TRANSLATE_NOOP("Usage", "SERVER")));
    parser.addOption(history);
    // The last argument is the default: value() gives "24h" when the option is absent, while
    // isSet() stays false, which the later check for history options without --history relies on.
    const QCommandLineOption since(
        QStringLiteral("since"),
        usage(QT_TRANSLATE_NOOP("Usage", "With --history: how far back, such as 90m, 24h (the default), 7d or "
                                         "1y.")),
        usage(QT_TRANSLATE_NOOP("Usage", "DURATION")), QStringLiteral("24h"));
    parser.addOption(since);
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 usage(QT_TRANSLATE_NOOP("Usage", "With --history: CSV instead of a table.")));
    parser.addOption(csv);
    const QCommandLineOption events(
        QStringLiteral("events"),
        usage(QT_TRANSLATE_NOOP("Usage", "With --history: the event log instead of the readings.")));
    parser.addOption(events);
    const QCommandLineOption battery(
        QStringLiteral("battery"),
        usage(QT_TRANSLATE_NOOP("Usage", "With --history: the battery's age and replace-by date, its last "
                                         "self-tests and the runtime trend of the last year.")));
    parser.addOption(battery);
    const QCommandLineOption testChannelsOption(
        QStringLiteral("test-channels"),
        usage(QT_TRANSLATE_NOOP(
            "Usage", "Send a test alert through every enabled alert channel, say what each server answered, and "
                     "exit (1 when one failed).")));
    parser.addOption(testChannelsOption);
    QStringList arguments;
    // argv[0] stays in, since parse() takes the first entry for the program's name. The list is
    // built by hand because QCoreApplication::arguments() needs an application object.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Without an application object the usage cannot know the program's name.
    // Qt's parser says its own words through the application's translators, which do not exist yet.
    QString usageText = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("orvik"));
    // Each English phrase is swapped for its translation in the finished text, so it must match
    // Qt's wording exactly; one that does not stays in English.
    for (const char* words :
         {QT_TRANSLATE_NOOP("Usage", "Usage: "), QT_TRANSLATE_NOOP("Usage", "Options:"),
          QT_TRANSLATE_NOOP("Usage", "[options]"), QT_TRANSLATE_NOOP("Usage", "Displays help on commandline options."),
          QT_TRANSLATE_NOOP("Usage", "Displays help including Qt specific options."),
          QT_TRANSLATE_NOOP("Usage", "Displays version information.")}) {
        usageText.replace(QString::fromUtf8(words), usage(words));
    }
    // Unlike process(), parse() only reports: it neither exits nor answers --help by itself.
    // Errors are dealt with before the help option, so "--help foo" returns 2.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // With an empty errorText() the parsing succeeded, so a positional argument led here and
        // first() has one to take: "foo" gives "Unexpected argument: foo".
        const QString problem =
            parser.errorText().isEmpty()
                ? usage(QT_TRANSLATE_NOOP("Usage", "Unexpected argument: ")) + parser.positionalArguments().first()
                : parser.errorText();
        err << "orvik: " << problem << Qt::endl << usageText;
        return 2;
    }
    // addHelpOption() also registers --help-all but returns only the --help option, so the other
    // is asked for by name. Both print the same text.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out << usageText;
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
    }
    if (parser.isSet(history)) {
        return printHistory(argc, argv,
                            {parser.value(history), parser.value(since), parser.isSet(csv), parser.isSet(events),
                             parser.isSet(battery)});
    }
    // Reached only without --history, where these options would otherwise be dropped in silence.
    if (parser.isSet(since) || parser.isSet(csv) || parser.isSet(events) || parser.isSet(battery)) {
        err << "orvik: --since, --csv, --events and --battery go with --history" << Qt::endl << usageText;
        return 2;
    }
    if (parser.isSet(testChannelsOption)) {
        return testChannels(argc, argv);
    }
    if (parser.isSet(report)) {
        // The flag is inverted: names are left out of the report unless --with-names is given.
        return printReport(argc, argv, DebugReportOptions{!parser.isSet(withNames)});
    }
    // No earlier mode ran, so "--headless --with-names" is refused here instead of starting the
    // monitor.
    if (parser.isSet(withNames)) {
        err << "orvik: --with-names goes with --report" << Qt::endl << usageText;
        return 2;
    }
    if (parser.isSet(headless)) {
        return runHeadless(argc, argv);
    }
    // Only run directly: orvik itself starts the tray when it is given no argument.
    err << "orvik-headless: the tray runs from orvik; here --headless, --report or --history" << Qt::endl << usageText;
    return 2;
}
