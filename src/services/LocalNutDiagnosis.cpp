/*
 * Finds out why NUT on this computer does or does not serve a UPS, from two independent sources:
 * upsd's answer over TCP and the group of the USB device node. The question goes out with a LOGOUT
 * behind it, the first reply line is sorted into a state with its sentence, and describe() adds
 * the device problem, if there is one. Nothing is kept between calls.
 */
#include "services/LocalNutDiagnosis.h"

#include <chrono>
#include <grp.h>
#include <QCoroAbstractSocket>
#include <QCoroIODevice>
#include <QFile>
#include <QTcpSocket>
#include <sys/stat.h>

namespace LocalNutDiagnosis {

Finding findingFor(const std::optional<QByteArray>& reply, const QString& upsName)
{
    if (!reply) {
        return {State::noServer, QStringLiteral("No NUT server answers on this computer: nut-server is not installed "
                                                "or not running (or nut.conf says MODE=none).")};
    }
    const QByteArray line = reply->trimmed();
    // The prefix is enough: whatever status the variable holds, upsd knows the UPS and has data
    // for it.
    if (line.startsWith("VAR ")) {
        return {State::serving, QStringLiteral("NUT on this computer serves %1.").arg(upsName)};
    }
    if (line == "ERR UNKNOWN-UPS") {
        return {State::unknownUps, QStringLiteral("NUT runs on this computer but does not serve %1.").arg(upsName)};
    }
    if (line == "ERR DRIVER-NOT-CONNECTED") {
        return {
            State::driverNotConnected,
            QStringLiteral("NUT's driver for %1 is not running: it may not be able to open the device.").arg(upsName)};
    }
    if (line == "ERR DATA-STALE") {
        return {State::dataStale,
                QStringLiteral("NUT's data of %1 is stale: its driver stopped reading the UPS (this happens after "
                               "hours, or after the computer resumed).")
                    .arg(upsName)};
    }
    return {State::otherAnswer,
            QStringLiteral("NUT on this computer answers: %1").arg(QString::fromUtf8(line.left(80)))};
}

// The arguments are taken by value so that they live in the coroutine across its waits, even when
// the caller's own are gone.
QCoro::Task<std::optional<QByteArray>> askWithoutLogin(QString host, quint16 port, QByteArray requests)
{
    QTcpSocket socket;
    const std::chrono::milliseconds limit(3000);
    const bool connected =
        co_await qCoro(socket).connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol, limit);
    if (!connected) {
        co_return std::nullopt;
    }
    // upsd answers in order and closes after LOGOUT: everything is in once the socket is closed.
    socket.write(requests + "LOGOUT\n");
    constexpr qsizetype maxReply = 64 * 1024;
    QByteArray replies;
    while (socket.state() == QAbstractSocket::ConnectedState && replies.size() < maxReply) {
        // A time-out or a close ends the loop but not the call: what has arrived so far is still
        // returned.
        if (!co_await qCoro(socket).waitForReadyRead(limit)) {
            break;
        }
        replies += socket.read(maxReply - replies.size());
    }
    // Bytes that came in with the close can still be buffered once the socket has left the
    // connected state. At the size limit this reads nothing more.
    replies += socket.read(maxReply - replies.size());
    co_return replies;
}

QCoro::Task<Finding> ask(QString host, quint16 port, QString upsName)
{
    const std::optional<QByteArray> replies =
        co_await askWithoutLogin(host, port, "GET VAR " + upsName.toUtf8() + " ups.status\n");
    // A connection that yields no complete line counts as no server, so a cut-off reply is never
    // judged. Of the full replies only the first line matters; what follows answers LOGOUT.
    if (!replies || !replies->contains('\n')) {
        co_return findingFor(std::nullopt, upsName);
    }
    co_return findingFor(replies->left(replies->indexOf('\n')), upsName);
}

std::optional<QString> devicePermissionProblem(const UsbUps& ups, const QString& devRoot)
{
    if (ups.bus <= 0 || ups.address <= 0) {
        return std::nullopt;
    }
    // Both numbers are padded to three digits: bus 1, address 7 gives /dev/bus/usb/001/007.
    const QString path = QStringLiteral("%1/bus/usb/%2/%3")
                             .arg(devRoot)
                             .arg(ups.bus, 3, 10, QLatin1Char('0'))
                             .arg(ups.address, 3, 10, QLatin1Char('0'));
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    // The C library may reuse one buffer for both group lookups, so this result must be used up
    // before getgrgid() is called below.
    const struct group* nut = ::getgrnam("nut");
    if (nut && info.st_gid == nut->gr_gid) {
        return std::nullopt;
    }
    const struct group* owner = ::getgrgid(info.st_gid);
    return QStringLiteral("NUT's driver cannot open the UPS: its device %1 belongs to the group %2, not nut (NUT's "
                          "udev rule has not run for it since it was plugged in).")
        .arg(path, owner ? QString::fromLocal8Bit(owner->gr_name) : QString::number(info.st_gid));
}

QCoro::Task<QString> describe(UsbUps ups, QString upsName)
{
    const QString host = QStringLiteral("localhost");
    const Finding finding = co_await ask(host, 3493, upsName);
    QString words = finding.words;
    // The node is checked whatever upsd said, so a permission problem is reported even beside a
    // good answer.
    if (const std::optional<QString> problem = devicePermissionProblem(ups)) {
        words += QLatin1Char(' ') + *problem;
    }
    if (finding.state != State::serving) {
        words += QStringLiteral(" Setting it up fixes this.");
    }
    co_return words;
}

} // namespace LocalNutDiagnosis
