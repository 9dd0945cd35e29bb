// orvik-nut-setup: serves this computer's USB UPS with NUT. Run as root through pkexec by Orvik;
// reads one plan (JSON) on standard input and prints one result (JSON) on standard output, with
// progress lines for the user on standard error. Runs no shell, only a fixed list of programs.
// With --undo it reads no plan and puts NUT's files back as they were before the last set-up.
//
// Exit codes: 0 set up, 1 a step failed (every file as it was before), 2 the plan or the
// arguments were refused (nothing done).
#include "setup/SetupPlan.h"
#include "setup/SetupRun.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <unistd.h>

namespace {

int refuse(const QString& why)
{
    const QJsonObject result{{"ok", false}, {"refused", why}};
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SetupEnvironment environment;
    bool undo = false;
    // Options for the tests, which point the set-up at a tree of their own. Never taken from a
    // caller that pkexec made root.
    const bool throughPkexec = ::geteuid() == 0 && qEnvironmentVariableIsSet("PKEXEC_UID");
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments[i];
        if (option == QLatin1String("--undo")) {
            undo = true;
            continue;
        }
        const QString value = arguments.value(i + 1);
        const bool testOption = option == "--root" || option == "--sysfs" || option == "--port" ||
                                option == "--status-timeout" || option == "--fail-at";
        if (!testOption || value.isEmpty()) {
            return refuse(QStringLiteral("Unknown argument: ") + option.left(40));
        }
        if (throughPkexec) {
            return refuse(QStringLiteral("Test options are refused when run through pkexec"));
        }
        ++i;
        environment.commandsFromPath = true;
        if (option == "--root") {
            environment.root = value;
        } else if (option == "--sysfs") {
            environment.sysfs = value;
        } else if (option == "--port") {
            environment.upsdPort = quint16(value.toUInt());
        } else if (option == "--status-timeout") {
            environment.statusTimeoutSeconds = value.toInt();
        } else {
            environment.failAt = value;
        }
    }
    if (undo) {
        // No plan: the latest backup says what was there before.
        const QJsonObject result = SetupRun::undo(environment);
        std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fputs("\n", stdout);
        return result.value("ok").toBool() ? 0 : 1;
    }
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    const QByteArray planText = input.read(SetupPlan::maxPlanBytes + 1);
    const std::variant<SetupPlan, QString> plan = SetupPlan::parse(planText);
    if (const QString* why = std::get_if<QString>(&plan)) {
        return refuse(*why);
    }
    environment.progress = [](const QString& line) {
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
    };
    SetupRun run(std::get<SetupPlan>(plan), environment);
    const QJsonObject result = run.run();
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return result.value("ok").toBool() ? 0 : 1;
}
