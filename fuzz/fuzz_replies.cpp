// The reply parsers never crash on any input, and a value escaped as upsd escapes it reads back
// unchanged, as a variable value and as a UPS description. A list reply is accepted only when it
// answers what was asked: every line names the UPS, and nothing follows its END line. Read in one
// pass into a status, a reply gives the status its table gives.
#include "FuzzCheck.h"
#include "nut/NUTClientError.h"
#include "nut/NutProtocol.h"
#include "nut/UPSStatus.h"

#include <cstddef>
#include <cstdint>

namespace {
// upsd's escaping of a quoted value: a backslash before '"' and '\'.
QString escaped(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
        }
        out += c;
    }
    return out;
}
bool acceptsAsListVar(const QString& reply)
{
    try {
        NutProtocol::checkListReply(reply, QStringLiteral("LIST VAR ups"));
        return true;
    } catch (const NUTClientError&) {
        return false;
    }
}

void checkReplyMatching(const QString& reply)
{
    try {
        NutProtocol::getVarValue(reply, QStringLiteral("ups"), QStringLiteral("ups.status"));
    } catch (const NUTClientError&) {
    }
    if (acceptsAsListVar(reply) && !NutProtocol::errorCode(reply)) {
        const VariableTable variables = NutProtocol::parseVariableLines(reply);
        QString last;
        for (QString line : reply.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r'))) {
                line.chop(1);
            }
            const QStringList words = NutProtocol::lineWords(line);
            if (!words.isEmpty() && words.first() == QLatin1String("VAR")) {
                FUZZ_CHECK(words.value(1) == QLatin1String("ups"), "accepted a line of another UPS: %s",
                           qPrintable(line));
            }
            if (!line.isEmpty()) {
                last = line;
            }
        }
        FUZZ_CHECK(NutProtocol::lineWords(last).join(u' ') == QLatin1String("END LIST VAR ups"),
                   "accepted a reply that does not end with its END line: %s", qPrintable(reply));
    }
    // Whatever follows a complete reply makes it no reply.
    if (!reply.isEmpty() && isPlainText(reply)) {
        const QString good = QStringLiteral("BEGIN LIST VAR ups\nVAR ups ups.status \"OL\"\nEND LIST VAR ups\n");
        FUZZ_CHECK(acceptsAsListVar(good), "refused a good reply");
        FUZZ_CHECK(!acceptsAsListVar(good + reply + QLatin1Char('\n')), "accepted data after the end: %s",
                   qPrintable(reply));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    NutProtocol::parseUPSLines(reply);
    // The polls read a reply straight into the status: the same status as through the table.
    const QDateTime readAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const QByteArray direct = UPSStatus::fromVariableLines(reply, QStringLiteral("ups"), readAt).toJson();
    const QByteArray tabled =
        UPSStatus::fromVariables(NutProtocol::parseVariableLines(reply), QStringLiteral("ups"), readAt).toJson();
    FUZZ_CHECK(direct == tabled, "one pass: %s, through the table: %s", direct.constData(), tabled.constData());
    NutProtocol::parseColonVariableLines(reply);
    NutProtocol::looksLikeColonFormat(reply);
    checkReplyMatching(reply);

    // The same bytes as one value, sent the way upsd sends it.
    if (!reply.isEmpty() && isPlainText(reply)) {
        const QString varLine = QStringLiteral("VAR ups battery.charge \"%1\"\n").arg(escaped(reply));
        const VariableTable variables = NutProtocol::parseVariableLines(varLine);
        FUZZ_CHECK(variables.value(QStringLiteral("battery.charge")) == reply, "value: %s", qPrintable(reply));
        const QString upsLine = QStringLiteral("UPS ups \"%1\"\n").arg(escaped(reply));
        const UPSTable upses = NutProtocol::parseUPSLines(upsLine);
        FUZZ_CHECK(upses.value(QStringLiteral("ups")) == reply, "description: %s", qPrintable(reply));
    }
    return 0;
}
