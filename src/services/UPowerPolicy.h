#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// What UPower itself does on a low battery, as its configuration file says (Orvik only reads it):
// the charge of each warning level and the action at the last one.
struct UPowerPolicy
{
    static inline const QString defaultPath = QStringLiteral("/etc/UPower/UPower.conf");

    double percentageLow = 20;
    double percentageCritical = 5;
    double percentageAction = 2;
    QString criticalPowerAction = QStringLiteral("HybridSleep");
    // False: UPower judges by the time left (TimeLow etc.), not by the charge.
    bool usePercentageForPolicy = true;
    qint64 timeLow = 1200;
    qint64 timeAction = 120;

    // The [UPower] group of the file; what is missing or unreadable keeps UPower's default.
    static UPowerPolicy parse(const QByteArray& text);
    // None when the file cannot be read.
    static std::optional<UPowerPolicy> read(const QString& path = defaultPath);
};

// For the settings: what acts first on the UPS of this computer, Orvik (at UPower's Low warning,
// while on battery) or UPower's own action.
QString upowerPolicyText(const std::optional<UPowerPolicy>& policy);
