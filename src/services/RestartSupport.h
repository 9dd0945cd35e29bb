#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>

// Whether a UPS served by NUT can bring this computer back after an outage: at the end of the
// shutdown NUT tells it to switch its output off, and it switches it on again when the power
// returns; the computer then starts if its firmware says so ("Restore on AC power loss").
namespace RestartSupport {

enum class Ability {
    offAndOn, // shutdown.return: off now, on again when the power returns
    offOnly,  // load.off.delay alone: off, and on again only if the UPS does so by itself
    none,     // no command to switch the output off
    notAsked, // NUT did not answer
};

struct Verdict
{
    Ability ability = Ability::notAsked;
    QString words; // for the user, with what to set in the firmware
};

// The verdict for the UPS's instant commands (LIST CMD) and its variables (ups.delay.shutdown,
// ups.delay.start, when it reports them).
Verdict judge(const QStringList& commands, const QHash<QString, QString>& variables);
// Asks upsd at host:port (no login needed) and judges.
QCoro::Task<Verdict> ask(QString host, quint16 port, QString upsName);
// The verdict's words for a UPS of this computer's NUT server.
QCoro::Task<QString> describe(QString upsName);

} // namespace RestartSupport
