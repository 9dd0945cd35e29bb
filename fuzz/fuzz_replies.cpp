// The reply parsers never crash on any input, and a value escaped as upsd escapes it reads back
// unchanged, as a variable value and as a UPS description.
#include "FuzzCheck.h"
#include "nut/NutProtocol.h"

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    NutProtocol::parseUPSLines(reply);
    NutProtocol::parseVariableLines(reply);
    NutProtocol::parseColonVariableLines(reply);
    NutProtocol::looksLikeColonFormat(reply);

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
