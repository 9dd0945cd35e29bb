#pragma once

#include "core/Clock.h"
#include "nut/NUTClient.h"

#include <chrono>
#include <optional>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

// What a UPS lets its users do through upsd: instant commands (INSTCMD) and writable variables
// (SET VAR), each tracked to its real result where the server can (SET TRACKING ON). upsd answers
// "OK" as soon as it has passed a request on to the driver; only tracking tells whether the
// driver carried it out.

struct UpsCommand
{
    QString name;        // "beeper.disable"
    QString description; // upsd's CMDDESC, or empty
    bool operator==(const UpsCommand&) const = default;
};

// How a command is shown: by what it does, and whether it cuts the power of what the UPS feeds.
enum class CommandGroup { beeper, batteryTest, load, shutdown, other };
CommandGroup commandGroup(const QString& command);
QString commandGroupTitle(CommandGroup group);
// load.*, shutdown.*: asked about before they run.
bool cutsPower(const QString& command);

struct WritableVariable
{
    enum class Kind { text, number, choice, range };
    QString name;
    QString value;
    QString description;
    Kind kind = Kind::text;
    int maxLength = 0;                       // text: STRING:<n>; 0 when not said
    QStringList choices;                     // choice: LIST ENUM
    QList<std::pair<double, double>> ranges; // range: LIST RANGE
    bool operator==(const WritableVariable&) const = default;
};

// What a listing of commands or settings gave: its first entries, in the server's order, up to
// a cap (a window or a terminal has no use for ninety thousand), how many more the server
// listed, and whether descriptions and values were left out to keep it within its bytes.
template <typename Item>
struct ControlListing
{
    QList<Item> items;
    qsizetype notListed = 0;
    bool detailsLeftOut = false;
};

// The type of a variable from a GET TYPE reply ("TYPE ups var RW STRING:32"): its kind and length.
std::pair<WritableVariable::Kind, int> variableKind(const QString& typeReply);
// Whether `value` fits the variable's type (number, length, one of the choices, within a range);
// otherwise why not.
std::optional<QString> valueProblem(const WritableVariable& variable, const QString& value);

// How one command or setting ended.
struct ControlOutcome
{
    enum class State { accepted, succeeded, failed, timedOut };
    State state = State::failed;
    QString code; // SUCCESS, the ERR word, PENDING for a time-out, OK when untracked
    QString text; // in words, for the window, the log and orvik-probe
    bool operator==(const ControlOutcome&) const = default;
};

// A setting's outcome once the UPS's value has been read back (`reported`; none when it could not
// be read): a driver that answered SUCCESS while the UPS still reads something else did not set
// it, and says so as a failure. Numbers compare by value ("20" is "20.0").
ControlOutcome withReadBack(ControlOutcome outcome, const QString& variable, const QString& asked,
                            const std::optional<QString>& reported);

// What is being done, for the words of an outcome.
struct ControlRequest
{
    enum class Kind { command, setting };
    Kind kind = Kind::command;
    QString target; // the command or the variable
    QString value;  // the command's parameter, or the variable's new value
};

// The outcome of the final answer `reply` to `request` (an OK, a tracking result or an ERR line);
// `username` names the user in the upsd.users line that grants a missing right.
ControlOutcome controlOutcome(const ControlRequest& request, const QString& reply,
                              const std::optional<QString>& username);
// The upsd.users lines that give `username` the right for `request`.
QString rightsLine(const ControlRequest& request, const std::optional<QString>& username);

// The controls of one UPS on a connection of their own (a client made for them, connected and
// logged in), so that a command that waits never holds up the monitor's polls.
class UpsControls
{
public:
    // How often a tracked request is asked about, and for how long at most.
    struct Timing
    {
        std::chrono::milliseconds trackingInterval{500};
        std::chrono::milliseconds resultTimeout{15000};
    };

    UpsControls(NUTClient& client, Clock& clock, Timing timing);
    UpsControls(NUTClient& client, Clock& clock) : UpsControls(client, clock, Timing{}) {}

    // Entries of one listing, and the bytes of their descriptions and values together.
    static constexpr qsizetype maxListed = 2000;
    static constexpr qsizetype maxDetailBytes = 1024 * 1024;

    // LIST CMD with each command's CMDDESC. Throws NUTClientError.
    QCoro::Task<ControlListing<UpsCommand>> listCommands();
    // LIST RW with each variable's TYPE, DESC and its ENUM or RANGE values. Throws NUTClientError.
    QCoro::Task<ControlListing<WritableVariable>> listWritableVariables();
    // INSTCMD and SET VAR, waiting for the tracked result. Never throw: a lost connection is a
    // failed outcome that says so.
    QCoro::Task<ControlOutcome> runCommand(QString command, QString parameter = {});
    QCoro::Task<ControlOutcome> setVariable(QString variable, QString value);

private:
    QCoro::Task<ControlOutcome> request(ControlRequest request, QString line);
    QCoro::Task<bool> trackingOn();

    NUTClient& client_;
    Clock& clock_;
    Timing timing_;
    std::optional<bool> tracking_; // asked once per connection
};
