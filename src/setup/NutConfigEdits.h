#pragma once

#include "setup/SetupPlan.h"

#include <optional>
#include <QByteArray>
#include <QString>

// The changes the set-up makes to NUT's configuration files, as text in and text out: each
// replaces only what is the set-up's own (a section of its name, a line of its kind) and keeps
// every other byte as it was, and writing the same plan twice gives the same text.
namespace NutConfigEdits {

// The users the set-up makes in upsd.users.
inline const QString primaryUser = QStringLiteral("orvik-upsmon"); // NUT's own monitor, the primary
inline const QString orvikUser = QStringLiteral("orvik");          // Orvik, a secondary

// ups.conf: the section [upsName] with the driver, and the device by its ids and serial.
QByteArray withUpsSection(const QByteArray& text, const SetupPlan& plan, const QString& driver);
// nut.conf: MODE=standalone, or netserver when the UPS is shared.
QByteArray withMode(const QByteArray& text, bool share);
// upsd.conf: the LISTEN lines, this computer only or every network.
QByteArray withListen(const QByteArray& text, bool share);
// upsd.users: the primary user for upsmon and the orvik user, with their passwords.
QByteArray withUsers(const QByteArray& text, const QString& primaryPassword, const QString& orvikPassword,
                     bool orvikControls);
// upsmon.conf: the MONITOR line of the UPS as the primary, and with `restartAfterOutage` the
// power-down flag that makes NUT's shutdown hook switch the UPS's output off.
QByteArray withMonitor(const QByteArray& text, const QString& upsName, const QString& primaryPassword,
                       bool restartAfterOutage);

// The value of `key` in the section `section` ("[name]" up to the next one), its quotes dropped.
std::optional<QByteArray> sectionValue(const QByteArray& text, const QString& section, const QByteArray& key);
bool hasSection(const QByteArray& text, const QString& section);

// The password a user of upsd.users already has, so that running the set-up again keeps it.
std::optional<QString> passwordOf(const QByteArray& upsdUsers, const QString& user);

// The driver nut-scanner's output (nut-scanner -U -N) names for the device, if it is one the
// set-up can write.
std::optional<QString> scannedDriver(const QByteArray& scannerOutput, const SetupPlan& plan);

} // namespace NutConfigEdits
