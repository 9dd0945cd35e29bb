/*
 * Starts and stops a demo NUT server through a script, and speaks the NUT line protocol to it for
 * checks and administrator commands. Both constructors go through start(), which takes the port,
 * names and paths from the script's key=value output; later script commands pass the printed
 * directory back. Script runs and socket exchanges block the calling thread, so its event loop
 * does not turn meanwhile.
 */
#include "UpsdFixture.h"

#include "TestPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>

QString UpsdFixture::scriptPath()
{
    return sourcePath(QStringLiteral("tools/demo-nut-server"));
}

UpsdFixture::UpsdFixture(bool secondUps)
{
    start(secondUps ? QStringList{QStringLiteral("--second-ups")} : QStringList());
}

UpsdFixture::UpsdFixture(const QString& tlsKind)
{
    start({QStringLiteral("--tls"), tlsKind});
}

void UpsdFixture::start(const QStringList& options)
{
    QByteArray output;
    // The script's watchdog gets this process's id, to know whose end to watch for.
    const QString owner = QString::number(QCoreApplication::applicationPid());
    const QStringList arguments = QStringList{QStringLiteral("start"), QStringLiteral("--owner"), owner} + options;
    QElapsedTimer took;
    took.start();
    // run() has set error_ by now, and the empty port_ makes isRunning() false.
    if (!run(arguments, &output)) {
        return;
    }
    // In the test's log, so a slow start is seen where it happens.
    qInfo("upsd started in %lld ms", took.elapsed());
    for (const QByteArray& line : output.split('\n')) {
        // The first equals sign divides the line, so a value may contain others: "dir=/tmp/a=b"
        // gives "/tmp/a=b". An empty line matches no key and is passed over.
        const qsizetype equals = line.indexOf('=');
        const QString key = QString::fromUtf8(line.left(equals));
        const QString value = QString::fromUtf8(line.mid(equals + 1));
        if (key == QLatin1String("port")) {
            port_ = value;
        } else if (key == QLatin1String("ups")) {
            upsName_ = value;
        } else if (key == QLatin1String("user")) {
            username_ = value;
        } else if (key == QLatin1String("password_file")) {
            passwordFile_ = value;
        } else if (key == QLatin1String("dir")) {
            directory_ = value;
        } else if (key == QLatin1String("ca_file")) {
            caFile_ = value;
        }
    }
    // A script that succeeds without naming a port still counts as a failed start, with its output
    // kept as the reason.
    if (port_.isEmpty()) {
        error_ = QStringLiteral("demo-nut-server printed no port: ") + QString::fromUtf8(output);
    }
}

UpsdFixture::~UpsdFixture()
{
    // Without a directory there is nothing to name to the stop command, as after a failed start.
    if (!directory_.isEmpty()) {
        QElapsedTimer took;
        took.start();
        run({QStringLiteral("stop"), directory_});
        qInfo("upsd stopped in %lld ms", took.elapsed());
    }
}

// Read afresh on each call and returned untrimmed; a file that cannot be opened gives an empty
// string.
QString UpsdFixture::password() const
{
    QFile file(passwordFile_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList UpsdFixture::converse(const QStringList& lines) const
{
    // A short blocking exchange with a local upsd: the test waits for it anyway.
    QTcpSocket socket;
    socket.connectToHost(host(), port());
    QStringList replies;
    if (!socket.waitForConnected(3000)) {
        return replies;
    }
    // Each line waits for its answer before the next is sent, so a reply has the index of its
    // line. When no data comes, an empty string holds the place. One reply line is read per line
    // sent, so commands with longer answers do not fit here.
    for (const QString& line : lines) {
        socket.write(line.toUtf8() + '\n');
        while (!socket.canReadLine() && socket.waitForReadyRead(3000)) {
        }
        replies << QString::fromUtf8(socket.readLine()).trimmed();
    }
    // Closed without LOGOUT: upsd's log keeps "OK Goodbye" for the clients under test.
    return replies;
}

int UpsdFixture::numLogins() const
{
    const QStringList reply = converse({QStringLiteral("GET NUMLOGINS ") + upsName_});
    const QStringList words = reply.value(0).split(QLatin1Char(' '));
    // "NUMLOGINS name 2" has three words and gives 2; an error line or an empty reply fails the
    // test and gives -1.
    return words.size() == 3 && words[0] == QLatin1String("NUMLOGINS") ? words[2].toInt() : -1;
}

bool UpsdFixture::orderForcedShutdown() const
{
    const QStringList replies = converse(
        {QStringLiteral("USERNAME admin"), QStringLiteral("PASSWORD admin-secret"), QStringLiteral("FSD ") + upsName_});
    // Index 2 is the answer to FSD, after those to USERNAME and PASSWORD. If the connection
    // failed, value() gives an empty string and the result is false.
    return replies.value(2) == QLatin1String("OK FSD-SET");
}

bool UpsdFixture::setAsAdmin(const QString& variable, const QString& value) const
{
    // The three texts are filled in together, so a "%1" inside the value stays as it is. The
    // quotes let the value contain spaces.
    const QStringList replies = converse({QStringLiteral("USERNAME admin"), QStringLiteral("PASSWORD admin-secret"),
                                          QStringLiteral("SET VAR %1 %2 \"%3\"").arg(upsName_, variable, value)});
    return replies.value(2) == QLatin1String("OK");
}

bool UpsdFixture::stopDriver()
{
    return run({QStringLiteral("stop-driver"), directory_});
}

bool UpsdFixture::startDriver()
{
    return run({QStringLiteral("start-driver"), directory_});
}

// Stopping leaves port_ as it was, so isRunning() stays true while upsd is down.
bool UpsdFixture::stopUpsd()
{
    return run({QStringLiteral("stop-upsd"), directory_});
}

bool UpsdFixture::startUpsd()
{
    return run({QStringLiteral("start-upsd"), directory_});
}

// Success takes a normal exit with code 0 within 30 s. error_ is written only on failure and not
// cleared afterwards, so it keeps the latest failure even when later commands succeed.
bool UpsdFixture::run(const QStringList& arguments, QByteArray* output)
{
    QProcess process;
    // Standard output stays apart from error text, because start() parses the one and error_
    // quotes the other.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(scriptPath(), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error_ =
            QStringLiteral("%1 %2 failed: %3")
                .arg(scriptPath(), arguments.join(QLatin1Char(' ')), QString::fromUtf8(process.readAllStandardError()));
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    return true;
}
