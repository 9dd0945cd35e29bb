// orvik-nut-setup: serves this computer's USB UPS with NUT. Run as root through pkexec by Orvik;
// reads one plan (JSON) on standard input and prints one result (JSON) on standard output, with
// progress lines for the user on standard error. Runs no shell, only a fixed list of programs.
// With --undo it reads no plan and puts NUT's files back as they were before the last set-up; with
// --repair NAME it reads none either, and hands the UPS NAME to its driver again (udev, the driver
// and upsd restarted) without changing a file.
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

void print(const QJsonObject& result)
{
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
}

int refuse(const QString& why)
{
    print({{"ok", false}, {"refused", why}});
    return 2;
}

// The result printed, and the exit code that goes with it.
int answer(const QJsonObject& result)
{
    print(result);
    return result.value("ok").toBool() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SetupEnvironment environment;
    bool undo = false;
    QString repair; // the UPS whose driver to restart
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
        if (option == QLatin1String("--repair")) {
            if (!isSetupName(value)) {
                return refuse(QStringLiteral("The UPS name must be 1 to 32 of a-z, 0-9, _ and -"));
            }
            repair = value;
            ++i;
            continue;
        }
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
    environment.progress = [](const QString& line) {
        std::fprintf(stderr, "%s\n", qPrintable(line));
        std::fflush(stderr);
    };
    if (!repair.isEmpty()) {
        return answer(SetupRun::repair(environment, repair));
    }
    if (undo) {
        // No plan: the latest backup says what was there before.
        return answer(SetupRun::undo(environment));
    }
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    const QByteArray planText = input.read(SetupPlan::maxPlanBytes + 1);
    const std::variant<SetupPlan, QString> plan = SetupPlan::parse(planText);
    if (const QString* why = std::get_if<QString>(&plan)) {
        return refuse(*why);
    }
    SetupRun run(std::get<SetupPlan>(plan), environment);
    return answer(run.run());
}
