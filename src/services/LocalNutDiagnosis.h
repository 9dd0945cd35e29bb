#pragma once

#include "services/UsbUpsDetection.h"

#include <optional>
#include <QCoro/QCoroTask>
#include <QString>

// What NUT on this computer says of a UPS, read without root: over TCP from upsd, and from the
// USB device node's group. Said in words with what fixes it; setting the UPS up again (which
// hands the device to NUT's udev rule again and restarts the driver and upsd) fixes every one.
namespace LocalNutDiagnosis {

enum class State {
    serving,            // upsd answers with the UPS's status
    noServer,           // nothing listens (nut-server not installed or not running, MODE=none)
    unknownUps,         // upsd runs without this UPS
    driverNotConnected, // the driver is not running, or cannot open the device
    dataStale,          // the driver stopped reading the UPS (after hours, or after a resume)
    otherAnswer,
};

struct Finding
{
    State state = State::otherAnswer;
    QString words;
};

// Sends `requests` (whole lines) and LOGOUT to upsd at host:port, which needs no login for
// them, and returns everything it answered until it closed (at most 64 KiB, 3 s a wait); none
// when nothing listens.
QCoro::Task<std::optional<QByteArray>> askWithoutLogin(QString host, quint16 port, QByteArray requests);
// Asks upsd at host:port for the UPS's status once.
QCoro::Task<Finding> ask(QString host, quint16 port, QString upsName);
// The finding for upsd's answer (the reply line) or for no answer at all.
Finding findingFor(const std::optional<QByteArray>& reply, const QString& upsName);
// Why NUT's driver cannot open the device: its node under devRoot (normally /dev) is not in the
// nut group, so NUT's udev rule has not run for it. None when it is, or when there is no node.
std::optional<QString> devicePermissionProblem(const UsbUps& ups, const QString& devRoot = QStringLiteral("/dev"));

// All of it for a UPS of this computer about to be set up as `upsName`, in a sentence or two.
QCoro::Task<QString> describe(UsbUps ups, QString upsName);

} // namespace LocalNutDiagnosis
