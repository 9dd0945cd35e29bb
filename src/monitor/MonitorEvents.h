#pragma once

#include "core/Translations.h"
#include "model/AppSettings.h"
#include "nut/UPSStatus.h"

#include <optional>
#include <QList>
#include <QString>

// What the monitor tells the user. Deciding is pure: a status change or a connection change
// becomes a list of events, and one table gives each event its texts for the desktop and for the
// phone; the coordinator only delivers what these functions say.
enum class MonitorEvent {
    powerFailure,
    powerRestored,
    lowBattery,
    replaceBattery,
    overload,
    forcedShutdown,
    serverDisconnected,
    serverReconnected,
};

// The power events of a status change, in the order they are told: flags that newly appear
// (OB, OL after OB, LB, RB, OVER, FSD), tested as substrings of the NUT status.
QList<MonitorEvent> powerEvents(const UPSStatus& previous, const UPSStatus& current);

// The power events of a server's first status: a UPS that is already on battery, low or ordered
// to shut down is said at once, as if it had been on line power before.
QList<MonitorEvent> firstStatusEvents(const UPSStatus& first);

struct DesktopMessage
{
    QString identifierPrefix; // + server id + "-" + seconds
    QString title;
    QString body;
    bool critical = false;
    QString category;
    QString failurePrefix; // before the error of a failed delivery, in the log
};

struct PushMessage
{
    QString logLine; // said before sending
    QString title;
    QString text;
    QString groupType; // unless the settings name one
    QString failurePrefix;
    bool send = true; // false: only the log line is said (a low battery without a charge to tell)
};

// The desktop notification of `event` for the server named `server`; `status` is the new status
// of a power event (absent for connection events).
DesktopMessage desktopMessage(MonitorEvent event, const QString& server, const UPSStatus* status,
                              Translations::Audience audience = Translations::Audience::user);

// The push of `event`, or none when the event is never pushed.
std::optional<PushMessage> pushMessage(MonitorEvent event, const QString& server, const UPSStatus* status);

// The connection events of a UPS on this computer's own port (through UPower) are an unplugged
// device, not a lost server: their titles and texts say so. Other events are left as they are.
void sayAsLocalDevice(MonitorEvent event, const QString& ups, DesktopMessage& message,
                      Translations::Audience audience = Translations::Audience::user);
void sayAsLocalDevice(MonitorEvent event, const QString& ups, PushMessage& message);

// The settings switch that allows pushing `event`.
bool pushAllowed(MonitorEvent event, const AppSettings& settings);
