/*
 * Turns launch at login on or off by writing or deleting one file, whose presence is the whole
 * state: isRegistered() never reads its content. update() takes the path from entryPath() and the
 * text from entryText(), which escapes the program twice over for Exec, through execValue(), and
 * once for TryExec, through stringValue().
 */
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

namespace {

// The escapes of a desktop entry's string values.
QString stringValue(const QString& text)
{
    QString value;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            value += QStringLiteral("\\\\");
            break;
        case '\n':
            value += QStringLiteral("\\n");
            break;
        case '\t':
            value += QStringLiteral("\\t");
            break;
        case '\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace

// For /opt/a$b the loop gives /opt/a\$b, then come the quotes, and stringValue() doubles the
// backslash: "/opt/a\\$b". A backslash in the path itself ends up as four.
QString LaunchAtLogin::execValue(const QString& program)
{
    // The Exec key's own quoting: the program in double quotes with \ " ` $ escaped, and % doubled
    // (a lone % starts a field code, which would not launch)...
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
            quoted += QLatin1Char('\\');
        } else if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');
        }
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // ...then the escapes of every string value of a desktop entry, read before the Exec quoting.
    return stringValue(quoted);
}

QString LaunchAtLogin::entryText(const QString& program)
{
    // The two-argument arg() fills both places in one pass, so a %2 inside the program's path is
    // not mistaken for a place to fill.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Orvik\n"
                          "Comment=Watch your UPS and shut down cleanly when the power fails\n"
                          "Exec=%1\n"
                          "TryExec=%2\n"
                          "Icon=org.orvik.Orvik\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(execValue(program), stringValue(program));
}

bool LaunchAtLogin::update(bool launchAtLogin)
{
    const QString path = entryPath();
    QString failure;
    // Turning off when no entry exists counts as success: failure stays empty.
    if (launchAtLogin) {
        // The result can be ignored, since without the folder open() fails and supplies the
        // reason.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        // QSaveFile replaces the target only in commit(), so a failed write leaves an earlier
        // entry whole.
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
