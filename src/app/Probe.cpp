/*
 * Turns a command line into one session with a NUT server or with this computer's UPower and
 * prints what it finds. parseProbeArguments() checks the words and fills a ProbeOptions, and
 * runProbe() relies on those checks when it picks a path: a UPower listing, a UPS table, a control
 * action, or one status that may be followed by a watch. Results go to `out` as JSON lines or
 * tab-separated columns, while TLS summaries, notes and errors go to `err`, so a script can read
 * the results alone. Server names and descriptions pass through terminalText() before they are
 * printed. The work runs in coroutines, and a NUTClientError thrown on the server path ends in the
 * handler of runProbe().
 */
#include "app/Probe.h"

#include "core/SignalWait.h"
#include "nut/NUTClient.h"
#include "nut/UpsControls.h"
#include "platform/UPowerBus.h"
#include "services/ServerEndpoint.h"
#include "services/UPowerStatus.h"

#include <algorithm>
#include <QCoreApplication>
#include <QCoroSignal>
#include <QDBusError>
#include <QFile>
#include <QRegularExpression>

namespace {

// "host", "host:port", "[v6-address]" or "[v6-address]:port".
bool splitHostPort(const QString& text, QString& host, QString& portText)
{
    // Brackets set a v6 address apart from its port: "[::1]:3493" has its "]" at index 4, so
    // mid(1, 3) gives "::1" and the rest is ":3493". Anything but a colon after the bracket is
    // refused.
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0) {
            return false;
        }
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (rest.isEmpty()) {
            return true;
        }
        if (!rest.startsWith(QLatin1Char(':'))) {
            return false;
        }
        portText = rest.mid(1);
        return true;
    }
    // A single colon separates host and port. With several, the text is taken as a bare v6
    // address: in "::1" the first colon is at 0 and the last at 1, so the whole text becomes the
    // host and portText stays empty.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && text.indexOf(QLatin1Char(':')) == colon) {
        host = text.left(colon);
        portText = text.mid(colon + 1);
    } else {
        host = text;
    }
    return true;
}

// Reads the first line of a file, or of standard input for "-". Nullopt means that the source
// could not be opened, with the reason in `error`; an empty file still gives a password, an empty
// one.
std::optional<QString> readPassword(const QString& source, QString& error)
{
    QFile file;
    // The comma expression names the file before opening it and yields the result of open(), so
    // both branches end in the same bool.
    const bool opened = source == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                     : (file.setFileName(source), file.open(QIODevice::ReadOnly));
    if (!opened) {
        error = QStringLiteral("cannot read the password file %1: %2").arg(source, file.errorString());
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    // readLine() keeps the line ending, which would otherwise become part of the password. The
    // loop also takes the "\r" of a file with Windows line ends: "secret\r\n" becomes "secret".
    // Spaces are kept.
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    return QString::fromUtf8(line);
}

} // namespace

// Makes one field fit to print: an ESC (0x1b) comes out as the four characters \x1b. Tabs and line
// breaks are escaped too, so a server's text cannot add columns or lines to the tab-separated
// output. Use terminalLines() where line breaks should survive.
QString terminalText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // Working by UTF-16 unit is enough: the halves of a surrogate pair lie far above 0x9f, so
    // characters outside the basic plane are copied unchanged.
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Control characters (C0, DEL, C1) could move the cursor, erase or recolour lines, or set
        // the window's title: they are printed as visible escapes instead.
        if (code < 0x20 || code == 0x7f || (code >= 0x80 && code <= 0x9f)) {
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}

// The text is split before it is escaped, because terminalText() would turn the line breaks
// themselves into \x0a. A "\r" before a break is still escaped.
QString terminalLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = terminalText(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Not translated, unlike the descriptions in probeHelp(), which puts this text at its head.
QString probeUsage()
{
    return QStringLiteral("usage: orvik-probe [--user NAME] [--password-file FILE|-] [--watch] [--login]\n"
                          "                   [--tls required|when-offered|off] [--ca FILE] [--pin SHA256]\n"
                          "                   [--commands | --run CMD | --set VAR=VALUE] HOST[:PORT] [UPS]\n"
                          "       orvik-probe --upower [DEVICE [--watch]]");
}

QString probeHelp()
{
    // The option's words stay as they are typed; what they do is said in the user's language,
    // a line break in it continuing under the description column.
    struct Option
    {
        const char* names;
        const char* text;
    };
    static constexpr Option options[] = {
        {"--user NAME", QT_TRANSLATE_NOOP("ProbeHelp", "log in as NAME")},
        {"--password-file FILE|-",
         QT_TRANSLATE_NOOP("ProbeHelp", "the password, from the first line of FILE or standard input")},
        {"--watch", QT_TRANSLATE_NOOP("ProbeHelp", "print the status again after every poll, until interrupted")},
        {"--login", QT_TRANSLATE_NOOP("ProbeHelp", "LOGIN to the UPS as a computer it powers; print NUMLOGINS")},
        {"--tls MODE",
         QT_TRANSLATE_NOOP("ProbeHelp", "STARTTLS: required, when-offered (the default, as in Orvik) or off")},
        {"--ca FILE", QT_TRANSLATE_NOOP("ProbeHelp", "also trust the certificate authority in FILE (PEM)")},
        {"--pin SHA256", QT_TRANSLATE_NOOP("ProbeHelp", "trust only the certificate with this SHA-256 fingerprint")},
        {"--commands", QT_TRANSLATE_NOOP("ProbeHelp", "list the UPS's instant commands and writable settings")},
        {"--run CMD", QT_TRANSLATE_NOOP("ProbeHelp", "run an instant command and print its result")},
        {"--set VAR=VALUE", QT_TRANSLATE_NOOP("ProbeHelp", "set a writable variable and print the result")},
        {"--upower [DEVICE]",
         QT_TRANSLATE_NOOP("ProbeHelp", "instead of a server, list the UPS devices of this computer's UPower,\n"
                                        "or print one (by its serial or native path) as the JSON status;\n"
                                        "with --watch, again at every change")},
        {"-h, --help", QT_TRANSLATE_NOOP("ProbeHelp", "print this help")},
        {"-v, --version", QT_TRANSLATE_NOOP("ProbeHelp", "print the version")},
    };
    // QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here, at run time.
    // The context must stay "ProbeHelp" in both places, or the translation is not found.
    const auto said = [](const char* text) { return QCoreApplication::translate("ProbeHelp", text); };
    QString help = probeUsage() + QStringLiteral("\n\n") +
                   said(QT_TRANSLATE_NOOP("ProbeHelp", "Asks a NUT server what Orvik would see: without a UPS its UPS "
                                                       "table, with one the UPS's\nstatus as a line of JSON.")) +
                   QStringLiteral("\n\n") + said(QT_TRANSLATE_NOOP("ProbeHelp", "Options:")) + QLatin1Char('\n');
    for (const Option& option : options) {
        // The description column starts at 26: two spaces, the names padded to 22, two spaces. The
        // longest names, "--password-file FILE|-", are exactly 22 characters; a longer entry means
        // changing both numbers.
        const QString indent(26, QLatin1Char(' '));
        help += QStringLiteral("  %1  ").arg(QLatin1String(option.names), -22) +
                said(option.text).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) + QLatin1Char('\n');
    }
    return help + QLatin1Char('\n') +
           said(QT_TRANSLATE_NOOP("ProbeHelp", "Exit status: 0 success, 1 error or refusal, 2 bad usage. See "
                                               "orvik-probe(1)."));
}

// Reads the words in one pass, then checks the combinations, so the order of the options does not
// matter. On failure it returns nullopt with one sentence in `error`; the first problem found is
// the one reported.
std::optional<ProbeOptions> parseProbeArguments(const QStringList& arguments, QString& error)
{
    ProbeOptions options;
    // As a new server in Orvik: TLS whenever the server offers it.
    options.tls.mode = TlsMode::WhenOffered;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes the word after the option and moves `i` onto it, so the loop does not read it
        // again as an option or a host. The word is not examined: whatever follows is the value,
        // even if it begins with dashes.
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                error = argument + QStringLiteral(" needs a value");
                return std::nullopt;
            }
            return arguments[++i];
        };
        if (argument == QLatin1String("--user")) {
            options.username = value();
            if (!options.username) {
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--password-file")) {
            options.passwordFile = value();
            if (!options.passwordFile) {
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--watch")) {
            options.watch = true;
        } else if (argument == QLatin1String("--login")) {
            options.login = true;
        } else if (argument == QLatin1String("--tls")) {
            const std::optional<QString> mode = value();
            static const QHash<QString, TlsMode> modes{{QStringLiteral("required"), TlsMode::Required},
                                                       {QStringLiteral("when-offered"), TlsMode::WhenOffered},
                                                       {QStringLiteral("off"), TlsMode::Off}};
            // A missing mode and an unknown one get the same message, which replaces the "needs a
            // value" set by value().
            if (!mode || !modes.contains(*mode)) {
                error = QStringLiteral("--tls takes required, when-offered or off");
                return std::nullopt;
            }
            options.tls.mode = modes.value(*mode);
        } else if (argument == QLatin1String("--ca")) {
            const std::optional<QString> file = value();
            if (!file) {
                return std::nullopt;
            }
            options.tls.caFile = *file;
        } else if (argument == QLatin1String("--pin")) {
            const std::optional<QString> pin = value();
            if (!pin) {
                return std::nullopt;
            }
            // Fingerprints are often written as "AB:CD:...". Lower case and no colons is the form
            // the pattern below accepts and the one stored, so this has to come before the match.
            options.tls.pinnedSHA256 = pin->toLower().remove(QLatin1Char(':'));
            static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
            if (!sha256.match(options.tls.pinnedSHA256).hasMatch()) {
                error = QStringLiteral("--pin takes a SHA-256 fingerprint: 64 hexadecimal digits");
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--upower")) {
            options.upower = true;
        } else if (argument == QLatin1String("--commands")) {
            options.commands = true;
        } else if (argument == QLatin1String("--run")) {
            options.run = value();
            if (!options.run) {
                return std::nullopt;
            }
        } else if (argument == QLatin1String("--set")) {
            const std::optional<QString> assignment = value();
            // The first "=" splits the word, so "a=b=c" sets a to "b=c", and "a=" sets an empty
            // value. An index of 0 (no name) is refused along with -1 (no "=" or no word at all).
            const qsizetype equals = assignment ? assignment->indexOf(QLatin1Char('=')) : -1;
            if (equals <= 0) {
                error = QStringLiteral("--set takes VARIABLE=VALUE");
                return std::nullopt;
            }
            options.set = std::pair{assignment->left(equals), assignment->mid(equals + 1)};
        } else if (argument.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option ") + argument;
            return std::nullopt;
        } else {
            positional.append(argument);
        }
    }
    if (options.upower) {
        // This computer's UPower: no server, no login, one optional device.
        const qsizetype expected = positional.size() + 1 + (options.watch ? 1 : 0);
        if (positional.size() > 1 || arguments.size() != expected) {
            error = QStringLiteral("--upower takes only an optional device (its serial or native path) and --watch");
            return std::nullopt;
        }
        if (options.watch && positional.isEmpty()) {
            error = QStringLiteral("--upower --watch needs a device");
            return std::nullopt;
        }
        // Without a device, value(0) gives an empty string, which runUPower() takes as a request
        // for the whole list.
        options.upowerDevice = positional.value(0);
        return options;
    }
    if (positional.isEmpty() || positional.size() > 2) {
        error = QStringLiteral("expected HOST[:PORT] and an optional UPS name");
        return std::nullopt;
    }
    QString portText;
    // The empty-host check catches words such as ":3493" and "[]", which splitHostPort() itself
    // accepts.
    if (!splitHostPort(positional[0], options.host, portText) || options.host.isEmpty()) {
        error = QStringLiteral("bad server address ") + positional[0];
        return std::nullopt;
    }
    // No port, or a bare trailing colon as in "host:", leaves the default port of ProbeOptions in
    // place.
    if (!portText.isEmpty()) {
        bool ok = false;
        const int port = portText.toInt(&ok);
        // The check must come before the narrowing below: 70000 cast to quint16 would silently
        // become 4464.
        if (!ok || !ServerEndpoints::isTcpPort(port)) {
            error = QStringLiteral("the port must be a number from 1 to 65535");
            return std::nullopt;
        }
        options.port = quint16(port);
    }
    if (positional.size() == 2) {
        options.upsName = positional[1];
    }
    // Checked after the loop, so "--ca FILE --tls off" and "--tls off --ca FILE" are both refused.
    if ((!options.tls.caFile.isEmpty() || !options.tls.pinnedSHA256.isEmpty()) && options.tls.mode == TlsMode::Off) {
        error = QStringLiteral("--ca and --pin cannot go with --tls off");
        return std::nullopt;
    }
    // The host as typed, already without brackets and port.
    options.tls.serverName = options.host;
    // At most one of the three may be given. runControls() depends on this: it tests --commands,
    // then --run, and takes --set for granted when neither is there.
    const int actions = int(options.commands) + int(options.run.has_value()) + int(options.set.has_value());
    if (actions > 1 || (actions == 1 && (options.watch || options.login))) {
        error = QStringLiteral("--commands, --run and --set go alone, without --watch or --login");
        return std::nullopt;
    }
    if (actions == 1 && options.upsName.isEmpty()) {
        error = QStringLiteral("--commands, --run and --set need a UPS name");
        return std::nullopt;
    }
    // --watch and --login may go together; when both lack a UPS name, the message speaks of
    // --watch.
    if ((options.watch || options.login) && options.upsName.isEmpty()) {
        error = (options.watch ? QStringLiteral("--watch") : QStringLiteral("--login")) +
                QStringLiteral(" needs a UPS name");
        return std::nullopt;
    }
    return options;
}

namespace {

// Describes the values a variable takes, for the third column after "RW": "text:32", "one of a|b"
// or "number in 10..20|30..40". The choices are put in unescaped, so the caller passes the whole
// result through terminalText().
QString kindText(const WritableVariable& variable)
{
    switch (variable.kind) {
    case WritableVariable::Kind::text:
        return variable.maxLength > 0 ? QStringLiteral("text:%1").arg(variable.maxLength) : QStringLiteral("text");
    case WritableVariable::Kind::number:
        return QStringLiteral("number");
    case WritableVariable::Kind::choice:
        return QStringLiteral("one of ") + variable.choices.join(QLatin1Char('|'));
    case WritableVariable::Kind::range: {
        QStringList ranges;
        for (const auto& [low, high] : variable.ranges) {
            ranges << QStringLiteral("%1..%2").arg(low).arg(high);
        }
        return QStringLiteral("number in ") + ranges.join(QLatin1Char('|'));
    }
    }
    // Reached only if `kind` holds none of the listed values; the switch has no default.
    return {};
}

// What a capped listing left out, in words; empty when nothing was.
QString listingNote(qsizetype commandsNotListed, qsizetype settingsNotListed, bool detailsLeftOut)
{
    // Each sentence brings its own line break, so the caller prints the note without adding one,
    // and an empty note prints nothing at all.
    QString note;
    if (commandsNotListed > 0) {
        note += QStringLiteral("%1 more commands not listed (the first %2 are)\n")
                    .arg(commandsNotListed)
                    .arg(UpsControls::maxListed);
    }
    if (settingsNotListed > 0) {
        note += QStringLiteral("%1 more settings not listed (the first %2 are)\n")
                    .arg(settingsNotListed)
                    .arg(UpsControls::maxListed);
    }
    if (detailsLeftOut) {
        note += QStringLiteral("Descriptions and values past the first %1 KB were left out\n")
                    .arg(UpsControls::maxDetailBytes / 1024);
    }
    return note;
}

// --commands, --run and --set, on a connection that is open and logged in.
QCoro::Task<int> runControls(NUTClient& client, const ProbeOptions& options, QTextStream& out, QTextStream& err)
{
    // A NUTClientError from the listings or from the command itself is not caught here: it passes
    // to runProbe(), which disconnects and reports it. Lines printed before that stay printed.
    UpsControls controls(client, Clock::system());
    if (options.commands) {
        const ControlListing<UpsCommand> commands = co_await controls.listCommands();
        for (const UpsCommand& command : commands.items) {
            out << "CMD\t" << terminalText(command.name) << '\t' << terminalText(command.description) << Qt::endl;
        }
        const ControlListing<WritableVariable> variables = co_await controls.listWritableVariables();
        for (const WritableVariable& variable : variables.items) {
            out << "RW\t" << terminalText(variable.name) << '\t' << terminalText(variable.value) << '\t'
                << terminalText(kindText(variable)) << '\t' << terminalText(variable.description) << Qt::endl;
        }
        // The note goes to `err`, so `out` carries nothing but CMD and RW records.
        err << listingNote(commands.notListed, variables.notListed,
                           commands.detailsLeftOut || variables.detailsLeftOut);
        co_return ProbeSuccess;
    }
    ControlOutcome outcome;
    if (options.run) {
        outcome = co_await controls.runCommand(*options.run);
    } else {
        outcome = co_await controls.setVariable(options.set->first, options.set->second);
        // The driver's word is checked against what the UPS reads now.
        std::optional<QString> reported;
        // A refused change is not read back. Otherwise the variable is asked for again, and
        // `reported` stays empty if that fails, so a failed read does not turn the change into an
        // error.
        if (outcome.state != ControlOutcome::State::failed) {
            const QStringList arguments{options.upsName, options.set->first};
            const QString line = NutProtocol::commandLine(QStringLiteral("GET VAR"), arguments);
            try {
                const QString reply = co_await client.sendCommand(line);
                reported = NutProtocol::getVarValue(reply, options.upsName, options.set->first);
            } catch (const NUTClientError&) {
                // Not read back: the driver's answer stands alone.
            }
        }
        // Weighs the driver's answer against the value asked for and the value read; the exit
        // status below follows from this combined outcome.
        outcome = withReadBack(outcome, options.set->first, options.set->second, reported);
    }
    // "accepted" counts as success as well as "succeeded"; any other state sends the text to `err`
    // and ends in ProbeFailure.
    const bool done =
        outcome.state == ControlOutcome::State::succeeded || outcome.state == ControlOutcome::State::accepted;
    (done ? out : err) << terminalText(outcome.text) << Qt::endl;
    co_return done ? ProbeSuccess : ProbeFailure;
}

} // namespace

// --upower DEVICE --watch: the status again at every change UPower announces, until the device
// goes (or Ctrl-C).
QCoro::Task<int> watchUPowerDevice(QDBusConnection bus, QString path, QString key, QTextStream& out, QTextStream& err)
{
    // The D-Bus signal is tied straight to the relay's own signal woken(), without its arguments:
    // it only says that something changed, and the values are read afresh below. The relay lives
    // in this coroutine's frame, so the subscription ends with it.
    WakeRelay news;
    if (!bus.connect(UPowerNames::service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), &news, SIGNAL(woken()))) {
        err << "orvik-probe: cannot follow the device: " << bus.lastError().message() << Qt::endl;
        co_return ProbeFailure;
    }
    QByteArray last;
    // The wait is limited to a minute, because a device that has gone may send no more property
    // changes; the next look at the list then finds it missing.
    const std::chrono::milliseconds idle{60000};
    const QPointer<WakeRelay> relay(&news);
    for (;;) {
        co_await waitForSignal(relay, &WakeRelay::woken, idle);
        const UPowerDevices found = co_await readUPowerDevices(bus);
        // The device is sought by its object path, the one the subscription uses; `key` serves
        // only for the status.
        const auto device = std::find_if(found.devices.cbegin(), found.devices.cend(),
                                         [&path](const UPowerDevices::Device& each) { return each.path == path; });
        // The loop has no successful end: a UPower problem and a vanished device both finish as
        // ProbeFailure.
        if (found.problem || device == found.devices.cend()) {
            err << "orvik-probe: " << found.problem.value_or(QStringLiteral("the device is gone")) << Qt::endl;
            co_return ProbeFailure;
        }
        const UPowerReading reading = UPowerReading::fromProperties(device->properties);
        UPSStatus status = upowerStatus(reading, key, QDateTime::currentDateTimeUtc());
        // A line for each change of what the device reports, not for each signal.
        const QDateTime readAt = status.lastUpdated();
        // The reading time differs on each pass and would make each status look new. It is cleared
        // for the comparison and put back before printing, so two readings that differ in nothing
        // but time print one line.
        status.setLastUpdated({});
        const QByteArray now = status.toJson();
        if (now != last) {
            last = now;
            status.setLastUpdated(readAt);
            out << QString::fromUtf8(status.toJson()) << Qt::endl;
        }
    }
}

// --upower: this computer's UPS devices, as UPower reads them, each one line (its key, maker and
// model, charge and status), or the one asked for as the JSON status.
QCoro::Task<int> runUPower(ProbeOptions options, QTextStream& out, QTextStream& err)
{
    // (The bus is named before co_await: GCC 12 mishandles temporaries inside one.)
    const QDBusConnection bus = QDBusConnection::systemBus();
    const UPowerDevices found = co_await readUPowerDevices(bus);
    if (found.problem) {
        err << "orvik-probe: " << *found.problem << Qt::endl;
        co_return ProbeFailure;
    }
    // Two parallel lists: upsPaths[i] is the object path of upses[i], needed later to watch that
    // device. Append to both or to neither.
    QList<UPowerReading> upses;
    QStringList upsPaths;
    for (const UPowerDevices::Device& device : found.devices) {
        const UPowerReading reading = UPowerReading::fromProperties(device.properties);
        // UPower also lists devices that are no UPS, such as laptop batteries; they are left out
        // here.
        if (reading.isUps()) {
            upses << reading;
            upsPaths << device.path;
        }
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (qsizetype i = 0; i < upses.size(); ++i) {
        const UPowerReading& reading = upses[i];
        const UPSStatus status = upowerStatus(reading, reading.deviceKey(), now);
        // With a device asked for, the loop is a search: a match returns, and the others are
        // skipped without output. Reaching the code after the loop therefore means that it was not
        // found.
        if (!options.upowerDevice.isEmpty()) {
            if (reading.deviceKey() == options.upowerDevice) {
                out << QString::fromUtf8(status.toJson()) << Qt::endl;
                if (options.watch) {
                    // The current status is already printed, so the watch starts by waiting.
                    co_return co_await watchUPowerDevice(bus, upsPaths[i], options.upowerDevice, out, err);
                }
                co_return ProbeSuccess;
            }
            continue;
        }
        // Missing values are printed as "-", which keeps four columns on each line. A charge is
        // shown without decimals: 87.4 becomes "87 %".
        QString charge = QStringLiteral("-");
        if (status.batteryCharge()) {
            charge = QString::number(*status.batteryCharge(), 'f', 0) + QStringLiteral(" %");
        }
        out << terminalText(reading.deviceKey()) << '\t' << terminalText(reading.makerAndModel()) << '\t' << charge
            << '\t' << status.upsStatus().value_or(QStringLiteral("-")) << Qt::endl;
    }
    if (!options.upowerDevice.isEmpty()) {
        err << "orvik-probe: UPower has no UPS device " << terminalText(options.upowerDevice) << Qt::endl;
        co_return ProbeFailure;
    }
    // An empty list is a valid answer: the remark goes to `err` and the exit status is still
    // success.
    if (upses.isEmpty()) {
        err << "orvik-probe: UPower lists no UPS device" << Qt::endl;
    }
    co_return ProbeSuccess;
}

// Chooses the path by the options. `options` is taken by value, so the coroutine owns its copy
// while suspended; the two streams are references and must outlive the task.
QCoro::Task<int> runProbe(ProbeOptions options, QTextStream& out, QTextStream& err)
{
    if (options.upower) {
        co_return co_await runUPower(options, out, err);
    }
    std::optional<QString> password;
    if (options.passwordFile) {
        QString error;
        password = readPassword(*options.passwordFile, error);
        if (!password) {
            err << "orvik-probe: " << error << Qt::endl;
            // An unreadable password file counts as bad usage, and no connection is tried.
            co_return ProbeUsage;
        }
    }
    NUTClient client(options.host, options.port, options.upsName, options.username, password);
    // The policy has to be in place before either connect call below, as they open the connection
    // it governs.
    client.setTlsPolicy(options.tls);
    try {
        if (options.upsName.isEmpty()) {
            co_await client.connectWithTimeout();
            err << terminalLines(client.tlsSummary()) << Qt::flush;
            const UPSTable table = co_await client.listUPS();
            // The table is complete in memory by now, so the connection can close before anything
            // is printed.
            client.disconnect();
            for (auto it = table.begin(); it != table.end(); ++it) {
                out << terminalText(it.key()) << '\t' << terminalText(it.value()) << Qt::endl;
            }
            co_return ProbeSuccess;
        }
        if (options.commands || options.run || options.set) {
            co_await client.connectWithTimeout();
            err << terminalLines(client.tlsSummary()) << Qt::flush;
            const int exit = co_await runControls(client, options, out, err);
            client.disconnect();
            co_return exit;
        }
        // Set before connect(), whose login result is looked at right after it returns.
        client.setLogsIn(options.login);
        co_await client.connect();
        err << terminalLines(client.tlsSummary()) << Qt::flush;
        if (client.loginProblem()) {
            client.disconnect();
            err << terminalText(*client.loginProblem()) << Qt::endl;
            co_return ProbeFailure;
        }
        out << QString::fromUtf8(client.currentStatus()->toJson()) << Qt::endl;
        if (options.login) {
            const QString command = NutProtocol::commandLine(QStringLiteral("GET NUMLOGINS"), {options.upsName});
            const QString reply = (co_await client.sendCommand(command)).trimmed();
            out << terminalText(QStringLiteral("Counted by the server as a protected computer (%1)").arg(reply))
                << Qt::endl;
        }
        // Each poll publishes a status; a lost connection ends the watch. The state is checked
        // before every wait, so news that comes while a line is printed is never missed.
        WakeRelay news;
        // Two counters instead of a flag: `published` grows with each new status, and `printed`
        // holds the count at the last line. With 3 published and 1 printed, a single line with the
        // newest status follows and `printed` becomes 3. The status printed above came before this
        // connection and is not counted.
        int published = 0;
        // `news` is the context object, so this connection ends when it is destroyed. That matters
        // because `client` outlives the try block: the disconnect() in the handler must not reach
        // counters that are gone.
        QObject::connect(&client, &NUTClient::currentStatusChanged, &news, [&] {
            ++published;
            news.wake();
        });
        // Wakes the loop without counting a status, so a lost connection is noticed at once by the
        // loop's condition.
        QObject::connect(&client, &NUTClient::isConnectedChanged, &news, &WakeRelay::wake);
        int printed = 0;
        while (options.watch && client.isConnected()) {
            if (printed != published && client.currentStatus()) {
                printed = published;
                out << QString::fromUtf8(client.currentStatus()->toJson()) << Qt::endl;
                // Goes back to the condition instead of waiting, since another status or a
                // disconnect may have come meanwhile.
                continue;
            }
            co_await waitForSignal(QPointer<WakeRelay>(&news), &WakeRelay::woken, std::chrono::seconds(1));
        }
        // With --watch the loop ends only when the connection is gone, so this is a failure.
        // Without it the loop body never ran, and the single status was the whole task.
        if (options.watch) {
            err << "orvik-probe: "
                << terminalText(client.errorMessage().value_or(QStringLiteral("Not connected to server"))) << Qt::endl;
            co_return ProbeFailure;
        }
        client.disconnect();
        co_return ProbeSuccess;
    } catch (const NUTClientError& error) {
        client.disconnect();
        err << terminalText(error.localizedDescription()) << Qt::endl;
        // An error while connecting skips the summary lines above, so the TLS state is told here,
        // after the error itself.
        err << terminalLines(client.tlsSummary()) << Qt::flush;
        co_return ProbeFailure;
    }
}
