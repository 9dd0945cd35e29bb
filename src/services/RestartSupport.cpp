/*
 * Asks a NUT server which instant commands and shutdown delays a UPS reports, and turns the answer
 * into a verdict with a text for the user. describe() calls ask() for this computer, ask() sends
 * its requests in one exchange and sorts the reply lines into commands and variables, and judge()
 * decides from those two alone, without the network. A name that cannot be sent, or a server that
 * gives no list, ends as Ability::notAsked with the reason in words.
 */
#include "services/RestartSupport.h"

#include "nut/NUTClientError.h"
#include "nut/NutProtocol.h"
#include "services/LocalNutDiagnosis.h"

namespace RestartSupport {

namespace {

const QString firmwareHint = QStringLiteral(
    " For this computer to start by itself when its power comes back, set \"Restore on AC power loss\" (or \"AC "
    "Power Recovery\") to \"Power On\" in its firmware settings (BIOS or UEFI).");

// The delays as an addition to a sentence, with its own leading space, or nothing when neither is
// reported. With 20 and 30 it gives " (off 20 s after the shutdown, on at the earliest 30 s after
// the power returns)".
QString delays(const QHash<QString, QString>& variables)
{
    QStringList parts;
    if (const QString off = variables.value(QStringLiteral("ups.delay.shutdown")); !off.isEmpty()) {
        parts << QStringLiteral("off %1 s after the shutdown").arg(off);
    }
    if (const QString on = variables.value(QStringLiteral("ups.delay.start")); !on.isEmpty()) {
        parts << QStringLiteral("on at the earliest %1 s after the power returns").arg(on);
    }
    return parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

Verdict judge(const QStringList& commands, const QHash<QString, QString>& variables)
{
    // Tested first, because a UPS may list load.off.delay as well, and shutdown.return is the
    // stronger answer: it also covers switching on again.
    if (commands.contains(QLatin1String("shutdown.return"))) {
        return {Ability::offAndOn,
                QStringLiteral("✓ The UPS switches its output off at the end of a shutdown and on again when the power "
                               "returns%1.")
                        .arg(delays(variables)) +
                    firmwareHint};
    }
    if (commands.contains(QLatin1String("load.off.delay"))) {
        return {
            Ability::offOnly,
            QStringLiteral("⚠️ The UPS switches its output off at the end of a shutdown (load.off.delay)%1, but "
                           "reports no command to switch it on again when the power returns (shutdown.return): "
                           "whether it does so by itself is in its manual.")
                    .arg(delays(variables)) +
                firmwareHint};
    }
    return {Ability::none,
            QStringLiteral(
                "⚠️ The UPS reports no command to switch its output off (shutdown.return or load.off.delay): "
                "after a shutdown it keeps its output on until its battery is empty, and this computer "
                "starts again only if the power returns after that.") +
                firmwareHint};
}

QCoro::Task<Verdict> ask(QString host, quint16 port, QString upsName)
{
    const QString ups = upsName;
    QString requests;
    try {
        requests = NutProtocol::commandLine(QStringLiteral("LIST CMD"), {ups}) + QLatin1Char('\n');
        for (const QString& variable : {QStringLiteral("ups.delay.shutdown"), QStringLiteral("ups.delay.start")}) {
            requests += NutProtocol::commandLine(QStringLiteral("GET VAR"), {ups, variable}) + QLatin1Char('\n');
        }
    } catch (const NUTClientError&) {
        co_return Verdict{Ability::notAsked, QStringLiteral("The UPS name cannot be sent to NUT.")};
    }
    const std::optional<QByteArray> answered =
        co_await LocalNutDiagnosis::askWithoutLogin(host, port, requests.toUtf8());
    if (!answered) {
        co_return Verdict{Ability::notAsked, QStringLiteral("Orvik could not ask NUT on this computer what the UPS "
                                                            "supports: no server answers.")};
    }
    const QByteArray& replies = *answered;
    // A refusal has no list in it, so the first line of the reply, cut to 80 bytes, is shown to
    // the user as the reason.
    if (!replies.contains("BEGIN LIST CMD")) {
        co_return Verdict{Ability::notAsked,
                          QStringLiteral("Orvik could not ask NUT on this computer what the UPS supports: %1")
                              .arg(QString::fromUtf8(replies.left(replies.indexOf('\n')).left(80)))};
    }
    QStringList commands;
    QHash<QString, QString> variables;
    for (const QByteArray& line : replies.split('\n')) {
        // The replies to all three requests arrive as one text, told apart by first word and word
        // count: "CMD myups shutdown.return" has three words, a VAR line has four with its value.
        // The BEGIN and END lines match neither form, nor does an ERR line for a variable the UPS
        // lacks, so that delay is simply left out.
        const QStringList words = NutProtocol::lineWords(QString::fromUtf8(line.trimmed()));
        if (words.size() == 3 && words[0] == QLatin1String("CMD") && words[1] == ups) {
            commands << words[2];
        } else if (words.size() == 4 && words[0] == QLatin1String("VAR") && words[1] == ups) {
            variables.insert(words[2], words[3]);
        }
    }
    co_return judge(commands, variables);
}

QCoro::Task<QString> describe(QString upsName)
{
    // 3493 is NUT's standard port.
    const Verdict verdict = co_await ask(QStringLiteral("localhost"), 3493, upsName);
    co_return verdict.words;
}

} // namespace RestartSupport
