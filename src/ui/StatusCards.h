#pragma once

#include "monitor/DataFreshness.h"
#include "monitor/MonitorAccess.h"
#include "nut/UPSStatus.h"
#include "services/BatteryCare.h"
#include "ui/Tone.h"

#include <optional>
#include <QList>
#include <QString>

// What the status window shows for one UPS, worked out without widgets.
namespace StatusCards {

struct Metric
{
    QString symbol;
    QString label;
    QString value;
    Tone tone;
    bool operator==(const Metric&) const = default;
};

struct Indicator
{
    QString symbol;
    QString text;
    Tone tone;
    bool operator==(const Indicator&) const = default;
};

struct Group
{
    QString title;
    QList<Metric> metrics;
    bool operator==(const Group&) const = default;
};

// The battery's age as Orvik reckons it, with the badge of a replacement that is near or due.
struct BatteryLine
{
    QString text;                   // "2 years 3 months old (battery.date); replace by 2028-10-01"
    std::optional<Indicator> badge; // "Replace soon" orange, "Replace the battery" red
    QStringList junk;               // what the UPS reports that is no date, in words
    bool operator==(const BatteryLine&) const = default;
};

// The card's battery line for `age` on `today`; none when no date is known and nothing to say.
std::optional<BatteryLine> batteryLine(const BatteryCare::BatteryAge& age, const QDate& today);

struct Card
{
    QString name;
    std::optional<QString> model;
    QString stateText;
    Tone stateTone;
    QList<Indicator> flags;
    QList<Group> groups;
    QString updated;                 // "Updated: " and the time of the status
    std::optional<QString> security; // see securityText
    // "This computer (UPower)" for the UPS on this computer's own port, which has no server,
    // no encryption and no controls.
    std::optional<QString> thisComputer;
    std::optional<BatteryLine> battery;
    bool operator==(const Card&) const = default;
};

// The state of a UPS by its flags: "Online" green, "On Battery" orange, ...
std::pair<QString, Tone> state(const std::optional<QString>& upsStatus);
// The flag pills, charging and discharging sharing one slot.
QList<Indicator> indicators(const std::optional<QString>& upsStatus);
Tone chargeTone(double charge);
Tone runtimeTone(qint64 seconds);
Tone loadTone(double load);
Tone temperatureTone(double celsius);

// "🔒 Encrypted (TLSv1.3)" or "Not encrypted" for a connection that could be; nothing for plain by choice.
std::optional<QString> securityText(const ConnectionSecurity& security);

// The card of one server's status. A status that is not live says so ("Offline", "Stale") in
// grey, and its time says when it was taken.
Card card(const QString& serverName, const UPSStatus& status, const Freshness& freshness,
          const ConnectionSecurity& security = {});

} // namespace StatusCards
