/*
 * Lists the instant commands and writable variables of one UPS over a NUT connection, runs or sets
 * them, and turns each server answer into a ControlOutcome with a readable text. Both listing
 * coroutines send one LIST, cut the rows out with listRows() and then ask for details row by row,
 * within limits on how many rows and how much text are kept. runCommand() and setVariable() only
 * build a protocol line; request() sends it and, if the server tracks it, polls until there is a
 * result. Listing errors are thrown as NUTClientError, while request() turns that same exception
 * into a failed outcome. The free functions hold no state and work on the reply texts alone.
 */
#include "nut/UpsControls.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QString quotedReason(const QString& reply)
{
    return NutProtocol::quoteForReason(reply.trimmed());
}

// The words after "<WHAT> <ups> " of each line of a list reply that starts with `what`: of the
// first `limit` such lines, with `total` set to how many there are (the rest are only counted).
QList<QStringList> listRows(const QString& reply, const QString& what, qsizetype limit = -1, qsizetype* total = nullptr)
{
    QList<QStringList> rows;
    // The trailing space keeps a longer first word that merely begins with `what` from being
    // counted.
    const QString start = what + QLatin1Char(' ');
    qsizetype count = 0;
    for (const QStringView line : QStringView(reply).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Past the limit a line is no longer split into words, which keeps a huge reply cheap. A
        // negative limit never gets here, so every row is returned.
        if (limit >= 0 && rows.size() == limit) {
            count += line.startsWith(start) ? 1 : 0;
            continue;
        }
        const QStringList words = NutProtocol::lineWords(line);
        // At least three words are required so that every row has an element 0, which the callers
        // read unchecked. "CMD myups beeper.off" gives the row ["beeper.off"]; the BEGIN and END
        // lines of the list fail the test on the first word.
        if (words.size() >= 3 && words[0] == what) {
            rows << words.mid(2);
            ++count;
        }
    }
    if (total) {
        *total = count;
    }
    return rows;
}

// The text gives seconds with a fraction only where there is one: 1500 ms reads "1.5 s", 5000 ms
// reads "5 s". The state is separate from failed because the driver may still finish the work.
ControlOutcome timedOut(std::chrono::milliseconds after)
{
    return {ControlOutcome::State::timedOut, QStringLiteral("PENDING"),
            QStringLiteral("No result after %1 s: the server still says it is pending")
                .arg(QString::number(double(after.count()) / 1000.0))};
}

// The empty code tells this apart from an error the server itself named, which carries that code.
ControlOutcome lostConnection(const QString& why)
{
    return {ControlOutcome::State::failed, QString(), QStringLiteral("Failed: ") + why};
}

} // namespace

CommandGroup commandGroup(const QString& command)
{
    // The prefixes end in a dot and do not overlap, so the order of the tests does not matter.
    // "test.battery.start" is a battery test, while a command such as "test.panel.start" falls
    // through to other.
    if (command.startsWith(QLatin1String("beeper."))) {
        return CommandGroup::beeper;
    }
    if (command.startsWith(QLatin1String("test.battery.")) || command.startsWith(QLatin1String("calibrate."))) {
        return CommandGroup::batteryTest;
    }
    if (command.startsWith(QLatin1String("load.")) || command.startsWith(QLatin1String("outlet."))) {
        return CommandGroup::load;
    }
    if (command.startsWith(QLatin1String("shutdown."))) {
        return CommandGroup::shutdown;
    }
    return CommandGroup::other;
}

QString commandGroupTitle(CommandGroup group)
{
    switch (group) {
    case CommandGroup::beeper:
        return QCoreApplication::translate("UpsControls", "Beeper");
    case CommandGroup::batteryTest:
        return QCoreApplication::translate("UpsControls", "Battery test");
    case CommandGroup::load:
        return QCoreApplication::translate("UpsControls", "Load");
    case CommandGroup::shutdown:
        return QCoreApplication::translate("UpsControls", "Shutdown");
    case CommandGroup::other:
        return QCoreApplication::translate("UpsControls", "Other");
    }
    // Reached only for a value outside the enumerators. With no default in the switch, a compiler
    // can still warn when a new group lacks a title.
    return {};
}

bool cutsPower(const QString& command)
{
    return command.startsWith(QLatin1String("load.")) || command.startsWith(QLatin1String("shutdown."));
}

std::pair<WritableVariable::Kind, int> variableKind(const QString& typeReply)
{
    const QStringList words = NutProtocol::lineWords(typeReply.trimmed());
    // The flags follow the word TYPE, the UPS and the variable: "TYPE myups ups.id RW STRING:32"
    // leaves ["RW", "STRING:32"]. An error reply is too short to have any flags and so ends up as
    // text without a length limit.
    const QStringList flags = words.mid(3);
    // ENUM and RANGE are tested before NUMBER because they say more: a variable flagged both RANGE
    // and NUMBER must stay a range, or its bounds would never be asked for.
    if (flags.contains(QStringLiteral("ENUM"))) {
        return {WritableVariable::Kind::choice, 0};
    }
    if (flags.contains(QStringLiteral("RANGE"))) {
        return {WritableVariable::Kind::range, 0};
    }
    if (flags.contains(QStringLiteral("NUMBER"))) {
        return {WritableVariable::Kind::number, 0};
    }
    for (const QString& flag : flags) {
        if (flag.startsWith(QLatin1String("STRING:"))) {
            // The number starts after the seven characters of "STRING:", so "STRING:32" gives 32.
            // Anything unreadable gives 0, which valueProblem() takes as no limit.
            return {WritableVariable::Kind::text, flag.mid(7).toInt()};
        }
    }
    return {WritableVariable::Kind::text, 0};
}

// Returns what the value would have to be, as a phrase to be put into a sentence, or nullopt when
// there is no objection. Limits that are not known (a length of 0, no choices, no ranges) reject
// nothing.
std::optional<QString> valueProblem(const WritableVariable& variable, const QString& value)
{
    switch (variable.kind) {
    case WritableVariable::Kind::text:
        if (variable.maxLength > 0 && value.size() > variable.maxLength) {
            return QStringLiteral("at most %1 characters").arg(variable.maxLength);
        }
        return std::nullopt;
    case WritableVariable::Kind::choice:
        if (!variable.choices.isEmpty() && !variable.choices.contains(value)) {
            return QStringLiteral("one of: ") + variable.choices.join(QStringLiteral(", "));
        }
        return std::nullopt;
    case WritableVariable::Kind::number:
    case WritableVariable::Kind::range: {
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        if (!ok) {
            return QStringLiteral("a number");
        }
        // Both ends of a range are allowed, and one matching range is enough. With the ranges 100
        // to 120 and 200 to 240, 120 passes and 150 gives "a number from 100 to 120 or 200 to
        // 240".
        if (variable.kind == WritableVariable::Kind::range && !variable.ranges.isEmpty() &&
            std::none_of(variable.ranges.begin(), variable.ranges.end(),
                         [number](const auto& range) { return number >= range.first && number <= range.second; })) {
            QStringList ranges;
            for (const auto& [low, high] : variable.ranges) {
                ranges << QStringLiteral("%1 to %2").arg(low).arg(high);
            }
            return QStringLiteral("a number from ") + ranges.join(QStringLiteral(" or "));
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

QString rightsLine(const ControlRequest& request, const std::optional<QString>& username)
{
    const QString right = request.kind == ControlRequest::Kind::command ? QStringLiteral("instcmds = ") + request.target
                                                                        : QStringLiteral("actions = SET");
    // Both arguments go into one arg() call, so a "%2" inside a command name is not replaced by
    // the user name.
    return QStringLiteral("\"%1\" in the [%2] section of upsd.users")
        .arg(right, username.value_or(QStringLiteral("user")));
}

// Reads both the direct answer to a request and the later answer to GET TRACKING, so SUCCESS and a
// plain OK have to stay distinct: the first is a result, the second only says that the request was
// taken.
ControlOutcome controlOutcome(const ControlRequest& request, const QString& reply,
                              const std::optional<QString>& username)
{
    const QString trimmed = reply.trimmed();
    const bool command = request.kind == ControlRequest::Kind::command;
    if (trimmed == QLatin1String("SUCCESS")) {
        return {ControlOutcome::State::succeeded, trimmed,
                command ? QStringLiteral("%1 succeeded").arg(request.target)
                        : QStringLiteral("%1 set to %2").arg(request.target, request.value)};
    }
    // The space after OK lets further words follow, yet keeps a longer word that starts with OK
    // from passing as acceptance.
    if (trimmed == QLatin1String("OK") || trimmed.startsWith(QLatin1String("OK "))) {
        return {ControlOutcome::State::accepted, QStringLiteral("OK"),
                QStringLiteral("Accepted by the server, result unknown (it does not track results)")};
    }
    // An answer that is neither success nor a protocol error counts as failed and is quoted as it
    // came, with an empty code.
    const std::optional<QString> code = NutProtocol::errorCode(trimmed);
    if (!code) {
        return {ControlOutcome::State::failed, QString(),
                QStringLiteral("Failed: the server answered ") + quotedReason(trimmed)};
    }
    const QString& what = request.target;
    QString words;
    if (*code == QLatin1String("ACCESS-DENIED")) {
        // For user "admin" and command "beeper.off" this reads: the user "admin" may not run
        // beeper.off; it needs "instcmds = beeper.off" in the [admin] section of upsd.users.
        words = QStringLiteral("the user %1 may not %2; it needs %3")
                    .arg(username ? QStringLiteral("\"%1\"").arg(*username) : QStringLiteral("of this server"),
                         command ? QStringLiteral("run %1").arg(what) : QStringLiteral("change settings"),
                         rightsLine(request, username));
    } else if (*code == QLatin1String("USERNAME-REQUIRED") || *code == QLatin1String("PASSWORD-REQUIRED")) {
        words = QStringLiteral("the server needs a user name and password for this");
    } else if (*code == QLatin1String("INVALID-USERNAME") || *code == QLatin1String("INVALID-PASSWORD")) {
        words = QStringLiteral("the server did not accept the user name or password");
    } else if (*code == QLatin1String("CMD-NOT-SUPPORTED")) {
        words = QStringLiteral("the UPS does not support %1").arg(what);
    } else if (*code == QLatin1String("VAR-NOT-SUPPORTED")) {
        words = QStringLiteral("the UPS has no setting %1").arg(what);
    } else if (*code == QLatin1String("READONLY")) {
        words = QStringLiteral("%1 cannot be changed").arg(what);
    } else if (*code == QLatin1String("TOO-LONG")) {
        words = QStringLiteral("the value is too long for %1").arg(what);
    } else if (*code == QLatin1String("INVALID-VALUE")) {
        words = QStringLiteral("\"%1\" is not a valid value for %2").arg(request.value, what);
    } else if (*code == QLatin1String("SET-FAILED")) {
        words = QStringLiteral("the driver could not set %1").arg(what);
    } else if (*code == QLatin1String("UNKNOWN")) {
        words = QStringLiteral("the driver did not carry it out and gave no reason");
    } else if (*code == QLatin1String("FAILED")) {
        words = QStringLiteral("the driver reported that it failed");
    } else if (*code == QLatin1String("INVALID-ARGUMENT")) {
        words = QStringLiteral("the driver rejected it as invalid");
    } else if (*code == QLatin1String("DATA-STALE") || *code == QLatin1String("DRIVER-NOT-CONNECTED")) {
        words = QStringLiteral("the UPS driver cannot be reached");
    } else {
        // A code not listed above still reaches the user, quoted in the text and kept unchanged in
        // the outcome.
        words = QStringLiteral("the server said ") + quotedReason(trimmed);
    }
    return {ControlOutcome::State::failed, *code, QStringLiteral("Failed: ") + words};
}

UpsControls::UpsControls(NUTClient& client, Clock& clock, Timing timing)
    : client_(client), clock_(clock), timing_(timing)
{}

QCoro::Task<ControlListing<UpsCommand>> UpsControls::listCommands()
{
    const QString ups = client_.upsName();
    const QString listCommand = NutProtocol::commandLine(QStringLiteral("LIST CMD"), {ups});
    const QString reply = co_await client_.sendListCommand(listCommand);
    NutProtocol::checkListReply(reply, listCommand);
    // Without this check an error reply would have no CMD rows and look like a UPS without
    // commands.
    if (const std::optional<QString> code = NutProtocol::errorCode(reply.trimmed())) {
        throw NUTClientError::invalidResponse(QStringLiteral("LIST CMD: ") + quotedReason(reply));
    }
    ControlListing<UpsCommand> commands;
    qsizetype total = 0;
    const QList<QStringList> rows = listRows(reply, QStringLiteral("CMD"), maxListed, &total);
    // Counts the rows beyond maxListed, so the caller can say that the list is cut: 5 matching
    // lines with a limit of 2 would give 3.
    commands.notListed = total - rows.size();
    qsizetype detailBytes = 0;
    for (const QStringList& row : rows) {
        UpsCommand command{row[0], {}};
        // The budget is tested before asking, so the last description may overrun it. Once it is
        // overrun, the remaining commands are still listed, but without a description and without
        // another round trip each.
        if (detailBytes <= maxDetailBytes) {
            // (Lines are built before co_await: GCC 12 cannot take a QStringLiteral inside one.)
            const QString ask = NutProtocol::commandLine(QStringLiteral("GET CMDDESC"), {ups, row[0]});
            const QString line = co_await client_.sendCommand(ask);
            const QStringList words = NutProtocol::lineWords(line.trimmed());
            // The description is the fourth word, after CMDDESC, the UPS and the command. An error
            // answer fails this test and leaves the description empty instead of ending the
            // listing.
            if (words.size() >= 4 && words[0] == QLatin1String("CMDDESC")) {
                command.description = words[3];
                detailBytes += command.description.size();
            }
        } else {
            commands.detailsLeftOut = true;
        }
        commands.items << command;
    }
    co_return commands;
}

QCoro::Task<ControlListing<WritableVariable>> UpsControls::listWritableVariables()
{
    const QString ups = client_.upsName();
    const QString listCommand = NutProtocol::commandLine(QStringLiteral("LIST RW"), {ups});
    const QString reply = co_await client_.sendListCommand(listCommand);
    NutProtocol::checkListReply(reply, listCommand);
    if (NutProtocol::errorCode(reply.trimmed())) {
        throw NUTClientError::invalidResponse(QStringLiteral("LIST RW: ") + quotedReason(reply));
    }
    ControlListing<WritableVariable> variables;
    qsizetype total = 0;
    const QList<QStringList> rows = listRows(reply, QStringLiteral("RW"), maxListed, &total);
    variables.notListed = total - rows.size();
    qsizetype detailBytes = 0;
    for (const QStringList& row : rows) {
        WritableVariable variable;
        variable.name = row[0];
        // value(1) gives an empty string when the row has no value; only the name is certain to be
        // there.
        variable.value = row.value(1);
        const QString askType = NutProtocol::commandLine(QStringLiteral("GET TYPE"), {ups, variable.name});
        const QString type = co_await client_.sendCommand(askType);
        // The type is asked for even when the detail budget is spent, because the kind and the
        // maximum length decide how valueProblem() checks an input.
        std::tie(variable.kind, variable.maxLength) = variableKind(type);
        if (detailBytes > maxDetailBytes) {
            // Typed as a plain value, with nothing more asked.
            variables.detailsLeftOut = true;
            // The choices or bounds will not be fetched, so the kind is lowered to one that does
            // not promise them.
            if (variable.kind == WritableVariable::Kind::choice) {
                variable.kind = WritableVariable::Kind::text;
            } else if (variable.kind == WritableVariable::Kind::range) {
                variable.kind = WritableVariable::Kind::number;
            }
            variables.items << variable;
            continue;
        }
        const QString askDescription = NutProtocol::commandLine(QStringLiteral("GET DESC"), {ups, variable.name});
        const QStringList description =
            NutProtocol::lineWords((co_await client_.sendCommand(askDescription)).trimmed());
        if (description.size() >= 4 && description[0] == QLatin1String("DESC")) {
            variable.description = description[3];
            detailBytes += variable.description.size();
        }
        if (variable.kind == WritableVariable::Kind::choice || variable.kind == WritableVariable::Kind::range) {
            const bool choice = variable.kind == WritableVariable::Kind::choice;
            const QString what = choice ? QStringLiteral("ENUM") : QStringLiteral("RANGE");
            const QString askValues = NutProtocol::commandLine(QStringLiteral("LIST ") + what, {ups, variable.name});
            const QString values = co_await client_.sendListCommand(askValues);
            // The whole reply counts against the budget, not only the values taken from it, so one
            // long list can stop the details of the variables after it.
            detailBytes += values.size();
            const QList<QStringList> valueRows = listRows(values, what);
            for (const QStringList& value : valueRows) {
                // A row starts with the variable's name, so a choice is at index 1 and a range has
                // its bounds at 1 and 2. Shorter rows are skipped.
                if (choice && value.size() >= 2) {
                    variable.choices << value[1];
                } else if (!choice && value.size() >= 3) {
                    variable.ranges << std::pair{value[1].toDouble(), value[2].toDouble()};
                }
            }
            // A driver that lists no values leaves a value to type.
            if (variable.choices.isEmpty() && variable.ranges.isEmpty()) {
                variable.kind = choice ? WritableVariable::Kind::text : WritableVariable::Kind::number;
            }
        }
        variables.items << variable;
    }
    co_return variables;
}

QCoro::Task<bool> UpsControls::trackingOn()
{
    // The answer is kept, a refusal included, so the question goes out once. If sendCommand()
    // throws, nothing is stored and the next request asks again.
    if (!tracking_) {
        const QString ask = QStringLiteral("SET TRACKING ON");
        const QString reply = co_await client_.sendCommand(ask);
        tracking_ = reply.trimmed() == QLatin1String("OK");
    }
    co_return *tracking_;
}

// The strings are taken by value because a coroutine's frame must own them: a reference to a
// caller's temporary could dangle once the coroutine has been suspended.
QCoro::Task<ControlOutcome> UpsControls::runCommand(QString command, QString parameter)
{
    QStringList arguments{client_.upsName(), command};
    // An empty parameter is left out of the line altogether, whereas setVariable() does send an
    // empty value.
    if (!parameter.isEmpty()) {
        arguments << parameter;
    }
    const QString line = NutProtocol::commandLine(QStringLiteral("INSTCMD"), arguments);
    const ControlRequest asked{ControlRequest::Kind::command, command, parameter};
    co_return co_await request(asked, line);
}

// Checks a set's outcome against the value read afterwards. Without a reading, or when the set has
// already failed, the outcome is returned unchanged.
ControlOutcome withReadBack(ControlOutcome outcome, const QString& variable, const QString& asked,
                            const std::optional<QString>& reported)
{
    if (!reported || outcome.state == ControlOutcome::State::failed) {
        return outcome;
    }
    bool askedIsNumber = false;
    bool reportedIsNumber = false;
    const double askedNumber = asked.trimmed().toDouble(&askedIsNumber);
    const double reportedNumber = reported->trimmed().toDouble(&reportedIsNumber);
    // Numbers are compared by value as well as by text, because a driver may format them its own
    // way: "230" asked and "230.0" reported are the same.
    const bool same = *reported == asked || (askedIsNumber && reportedIsNumber && askedNumber == reportedNumber);
    // A different reading refutes only a claimed success. When the request was merely accepted or
    // timed out, the change may still be on its way, so the reading is added to the text and the
    // state stays.
    if (same || outcome.state != ControlOutcome::State::succeeded) {
        outcome.text += QStringLiteral("; the UPS now reads %1").arg(*reported);
        return outcome;
    }
    outcome.state = ControlOutcome::State::failed;
    outcome.text = QStringLiteral("Not set: the driver said it set %1 to \"%2\", but the UPS still reads \"%3\"")
                       .arg(variable, asked, *reported);
    return outcome;
}

QCoro::Task<ControlOutcome> UpsControls::setVariable(QString variable, QString value)
{
    const QString line = NutProtocol::commandLine(QStringLiteral("SET VAR"), {client_.upsName(), variable, value});
    const ControlRequest asked{ControlRequest::Kind::setting, variable, value};
    co_return co_await request(asked, line);
}

QCoro::Task<ControlOutcome> UpsControls::request(ControlRequest request, QString line)
{
    // Becomes null when the client is destroyed, which can happen while this coroutine sleeps
    // between two questions.
    QPointer<NUTClient> client(&client_);
    // Copied before the first suspension, so the messages name the user in force when the request
    // was made and need no client later.
    const std::optional<QString> username = client_.username();
    try {
        // The result is not used: the form of the reply below shows whether this request is
        // tracked. The call must still come first, as tracking has to be on before the line is
        // sent.
        co_await trackingOn();
        const QString reply = (co_await client_.sendCommand(line)).trimmed();
        const QStringList words = reply.split(QLatin1Char(' '));
        // Only "OK TRACKING <id>" leads to polling. Any other answer is final and is read at once.
        if (words.size() != 3 || words[0] != QLatin1String("OK") || words[1] != QLatin1String("TRACKING")) {
            co_return controlOutcome(request, reply, username);
        }
        // Tracked: asked about until the driver has answered, or the time is up.
        const std::chrono::milliseconds start = clock_.monotonic();
        // The time is tested before each sleep, so the last question may come after the limit:
        // with a timeout of 10 s and an interval of 4 s, the questions go out at about 4, 8 and 12
        // s. A monotonic clock keeps changes of the system time out of this.
        while (clock_.monotonic() - start < timing_.resultTimeout) {
            co_await clock_.sleep(timing_.trackingInterval, client);
            // Must come before any further use of client_, which would refer to a destroyed
            // object.
            if (!client) {
                co_return lostConnection(QStringLiteral("the connection was closed"));
            }
            const QString ask = QStringLiteral("GET TRACKING ") + NutProtocol::quoteArgument(words[2]);
            const QString state = (co_await client_.sendCommand(ask)).trimmed();
            // Everything but PENDING ends the wait, errors included, and controlOutcome() sorts
            // them out.
            if (state != QLatin1String("PENDING")) {
                co_return controlOutcome(request, state, username);
            }
        }
        co_return timedOut(timing_.resultTimeout);
    } catch (const NUTClientError& error) {
        // Covers a failure at any of the sends above, including one while polling, so callers get
        // an outcome for client errors; other exception types pass through.
        co_return lostConnection(error.localizedDescription());
    }
}
