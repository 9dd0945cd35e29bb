// An argument quoted for a command line reads back as exactly one word, unchanged, when split
// the way upsd splits a line; one that cannot be sent safely is refused.
#include "FuzzCheck.h"
#include "nut/NUTClientError.h"
#include "nut/NutProtocol.h"

#include <cstddef>
#include <cstdint>
#include <QStringList>

namespace {
// upsd's reading of a line: words split at white space; '"' opens and closes quoting; a backslash
// takes the next character literally; an unquoted '#' starts a comment; an unquoted '=' is a word
// of its own.
QStringList upsdWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (quoted) {
            word += c;
        } else if (c == QLatin1Char('#')) {
            break;
        } else if (c == QLatin1Char('=')) {
            if (inWord) {
                words << word;
            }
            words << QStringLiteral("=");
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) {
                words << word;
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words << word;
    }
    return words;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString argument = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString line;
    try {
        line = NutProtocol::commandLine(QStringLiteral("USERNAME"), {argument});
    } catch (const NUTClientError& error) {
        FUZZ_CHECK(error.errorCase() == NUTClientError::Case::invalidArgument, "%s", error.what());
        return 0;
    }
    for (const QChar c : line) {
        FUZZ_CHECK(c.unicode() >= 0x20 || c == QLatin1Char('\t'), "control character in %s", qPrintable(line));
    }
    const QStringList words = upsdWords(line);
    FUZZ_CHECK(words.size() == 2 && words[0] == QLatin1String("USERNAME") && words[1] == argument,
               "argument %s sent as %s", qPrintable(argument), qPrintable(line));
    return 0;
}
