#pragma once

#include <optional>
#include <QCoroTask>
#include <QString>

// The name of the UPS a NUT server serves whose serial number (ups.serial, else device.serial)
// is `serial`, asked anonymously with connections of its own; none when it serves no such UPS
// or cannot be reached. Never throws.
QCoro::Task<std::optional<QString>> findUpsBySerial(QString host, quint16 port, QString serial);
