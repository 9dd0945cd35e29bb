#pragma once

#include <QByteArray>
#include <QString>
#include <variant>

// What the user chose in Orvik for serving this computer's USB UPS with NUT, as the set-up helper
// (which runs as root) reads it from standard input: one JSON object, every key required, nothing
// else in it. Everything that ends up in a configuration file is checked against a strict
// grammar here, so no value can start a line, a section or a path of its own.
struct SetupPlan
{
    QString vendorId;  // four lower-case hex digits, as sysfs and NUT's udev rules write them
    QString productId; // the same
    QString serial;    // empty when the device reports none
    QString upsName;   // [a-z0-9_-], at most 32
    bool share = false;
    bool orvikControls = false;      // the orvik user may SET variables and run instant commands
    bool restartAfterOutage = false; // the UPS cuts its output at the end of a shutdown

    // The plan, or why it is refused (said to the user, so in words).
    static std::variant<SetupPlan, QString> parse(const QByteArray& json);
    static constexpr qsizetype maxPlanBytes = 4096;
};

// Names the helper writes into configuration files (UPS and driver names): [a-z0-9_-], 1 to 32
// characters.
inline const QString setupNamePattern = QStringLiteral("[a-z0-9_-]{1,32}");
bool isSetupName(const QString& name);
// Serial numbers it writes: printed labels (letters, digits, a few separators), never a quote, a
// backslash, a line break or a comment sign, at most 64 characters.
bool isWritableSerial(const QString& serial);
