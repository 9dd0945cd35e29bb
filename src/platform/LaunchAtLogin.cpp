#include "platform/LaunchAtLogin.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

LaunchAtLogin::LaunchAtLogin(QString applicationId, QString program)
    : applicationId_(std::move(applicationId)), program_(std::move(program))
{}

QString LaunchAtLogin::entryPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           applicationId_ + QStringLiteral(".desktop");
}

bool LaunchAtLogin::isRegistered() const
{
    return QFileInfo(entryPath()).isFile();
}

QString LaunchAtLogin::entryText(const QString& program)
{
    // Exec quoting of the desktop entry format: the program in double quotes, with \ " ` $ escaped.
    QString quoted = program;
    for (const QChar special : {QLatin1Char('\\'), QLatin1Char('"'), QLatin1Char('`'), QLatin1Char('$')}) {
        quoted.replace(special, QStringLiteral("\\") + special);
    }
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Orvik\n"
                          "Comment=Watch your UPS and shut down cleanly when the power fails\n"
                          "Exec=\"%1\"\n"
                          "Icon=org.orvik.Orvik\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(quoted);
}

bool LaunchAtLogin::update(bool launchAtLogin)
{
    const QString path = entryPath();
    QString failure;
    if (launchAtLogin) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(entryText(program_).toUtf8()) < 0 || !file.commit()) {
            failure = file.errorString();
        }
    } else if (QFileInfo::exists(path) && !QFile::remove(path)) {
        QFile file(path);
        failure = QFileInfo(path).isDir() ? QStringLiteral("%1 is a directory").arg(path) : file.errorString();
    }
    if (!failure.isEmpty()) {
        logLine(QStringLiteral("Failed to update launch at login: ") + failure);
        return false;
    }
    logLine(launchAtLogin ? QStringLiteral("Registered for launch at login")
                          : QStringLiteral("Unregistered from launch at login"));
    return true;
}
