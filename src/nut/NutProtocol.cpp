#include "nut/NutProtocol.h"

#include "nut/NUTClientError.h"

#include <functional>
#include <QVarLengthArray>
#include <utility>

namespace NutProtocol {

namespace {

// A tab is white space to upsd and harmless inside quotes; every other control character could
// end the line early (line feed) or be read in ways the user did not mean.
bool isControl(QChar c)
{
    return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f;
}

bool needsQuotes(const QString& argument)
{
    if (argument.isEmpty()) {
        return true;
    }
    for (const QChar c : argument) {
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('#') ||
            c == QLatin1Char('=')) {
            return true;
        }
    }
    return false;
}

// Spaces and tabs (and other Unicode space separators), but not line breaks.
bool isSpaceNotLineBreak(QChar c)
{
    return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QChar(0x0b) && c != QChar(0x0c) &&
           c != QChar(0x85) && c != QChar(0x2028) && c != QChar(0x2029);
}

QString trimmedOfSpaces(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpaceNotLineBreak(text[start])) {
        ++start;
    }
    while (end > start && isSpaceNotLineBreak(text[end - 1])) {
        --end;
    }
    return text.mid(start, end - start).toString();
}

// Calls `visit` for each non-empty line of a reply, cut at line feeds, without copying. A last
// line without its line feed was cut off on the way and is not data.
template <typename Visitor>
void forEachLine(const QString& reply, Visitor&& visit)
{
    const QStringView text(reply);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            return;
        }
        QStringView line = text.mid(start, end - start);
        // upsd ends lines with a bare line feed; a carriage return of a CR LF peer is not content.
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            visit(line);
        }
        start = end + 1;
    }
}

// The quoted description of a UPS line: from after the first quote up to the next unescaped
// quote (or the end), with each backslash taking the next character literally.
QString readQuotedText(QStringView text)
{
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == QLatin1Char('"')) {
            break;
        } else {
            value += c;
        }
    }
    return value;
}

void parseUPSLineContent(QStringView content, UPSTable& table)
{
    const qsizetype quote = content.indexOf(QLatin1Char('"'));
    if (quote >= 0) {
        const QString name = trimmedOfSpaces(content.left(quote));
        if (!name.isEmpty()) {
            table.insert(name, readQuotedText(content.mid(quote + 1)));
        }
        return;
    }
    const QString t = trimmedOfSpaces(content);
    if (!t.contains(QLatin1Char(' '))) {
        if (!t.isEmpty()) {
            table.insert(t, QString());
        }
        return;
    }
    const qsizetype marker = t.lastIndexOf(QLatin1String(" UPS "));
    if (marker >= 0) {
        const QString name = trimmedOfSpaces(QStringView(t).left(marker));
        if (!name.isEmpty()) {
            table.insert(name, trimmedOfSpaces(QStringView(t).mid(marker + 5)));
            return;
        }
    }
    const QStringList pieces = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString name = trimmedOfSpaces(pieces.first());
    if (!name.isEmpty()) {
        table.insert(name, trimmedOfSpaces(pieces.mid(1).join(QLatin1Char(' '))));
    }
}

// One word of a VAR line. Most words are one run of the line's own characters (a bare word, or
// everything between two quotes) and stay a view into it; only a word with an escape or with a
// quote in its middle is copied together.
class VarToken
{
public:
    void addRun(QStringView run)
    {
        if (run.isEmpty()) {
            return;
        }
        if (runs_ == 0) {
            view_ = run;
        } else {
            if (runs_ == 1) {
                built_ = view_.toString();
            }
            built_.append(run);
        }
        ++runs_;
    }
    bool isEmpty() const { return runs_ == 0; }
    bool containsDot() const
    {
        for (const QChar c : text()) {
            if (c == QLatin1Char('.')) {
                return true;
            }
        }
        return false;
    }
    QStringView text() const { return runs_ > 1 ? QStringView(built_) : view_; }

private:
    QStringView view_;
    QString built_;
    int runs_ = 0;
};

using VarTokens = QVarLengthArray<VarToken, 8>;

// Splits the rest of a VAR line into words: a double quote toggles quoting and is dropped, a
// space outside quotes separates words, and inside quotes a backslash takes the next character
// literally (upsd escapes '"' and '\' in values that way). Runs for every variable of every poll,
// so it copies nothing it does not have to.
VarTokens tokenizeVarLine(QStringView rest)
{
    VarTokens tokens;
    VarToken current;
    bool inQuotes = false;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const char16_t c = rest[i].unicode();
        if (c == u'"') {
            current.addRun(rest.mid(runStart, i - runStart));
            inQuotes = !inQuotes;
            runStart = i + 1;
        } else if (c == u'\\' && inQuotes && i + 1 < rest.size()) {
            current.addRun(rest.mid(runStart, i - runStart));
            runStart = ++i; // the escaped character starts the next run
        } else if (c == u' ' && !inQuotes) {
            current.addRun(rest.mid(runStart, i - runStart));
            if (!current.isEmpty()) {
                tokens.append(std::exchange(current, VarToken()));
            }
            runStart = i + 1;
        }
    }
    current.addRun(rest.mid(runStart));
    if (!current.isEmpty()) {
        tokens.append(std::move(current));
    }
    return tokens;
}

// A line without its line feed and a carriage return before it.
QStringView withoutLineEnd(QStringView line)
{
    if (line.endsWith(QLatin1Char('\n'))) {
        line.chop(1);
    }
    if (line.endsWith(QLatin1Char('\r'))) {
        line.chop(1);
    }
    return line;
}

bool isPlainKey(const QString& key)
{
    for (const QChar c : key) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')) {
            return false;
        }
    }
    return true;
}

} // namespace

void checkCommandText(const QString& command)
{
    for (const QChar c : command) {
        if (isControl(c)) {
            const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            throw NUTClientError::invalidArgument(QStringLiteral("control character U+%1 is not allowed").arg(code));
        }
    }
}

QString quoteArgument(const QString& argument)
{
    checkCommandText(argument);
    if (!needsQuotes(argument)) {
        return argument;
    }
    QString quoted;
    quoted.reserve(argument.size() + 4);
    quoted += QLatin1Char('"');
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c == QLatin1Char('#')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

QString commandLine(const QString& verb, const QStringList& arguments)
{
    // In one piece where no argument is quoted: every poll and probe makes one.
    qsizetype size = verb.size();
    for (const QString& argument : arguments) {
        size += 1 + argument.size();
    }
    QString line;
    line.reserve(size);
    line += verb;
    for (const QString& argument : arguments) {
        line += QLatin1Char(' ');
        line += quoteArgument(argument);
    }
    return line;
}

UPSTable parseUPSLines(const QString& reply)
{
    UPSTable table;
    forEachLine(reply, [&](QStringView line) {
        if (line.startsWith(QLatin1String("UPS "))) {
            parseUPSLineContent(line.mid(4), table);
        }
    });
    return table;
}

void forEachVariable(const QString& reply, const std::function<void(QStringView name, QStringView value)>& visit)
{
    QString joined; // a value of several words, put back together
    forEachLine(reply, [&](QStringView line) {
        if (!line.startsWith(QLatin1String("VAR "))) {
            return;
        }
        const VarTokens tokens = tokenizeVarLine(line.mid(4));
        if (tokens.size() < 3) {
            return;
        }
        qsizetype nameIndex = 1;
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            if (tokens[i].containsDot()) {
                if (i != 0 && i != tokens.size() - 1) {
                    nameIndex = i;
                }
                break;
            }
        }
        if (nameIndex + 2 == tokens.size()) {
            visit(tokens[nameIndex].text(), tokens[nameIndex + 1].text());
            return;
        }
        joined = tokens[nameIndex + 1].text().toString();
        for (qsizetype i = nameIndex + 2; i < tokens.size(); ++i) {
            joined += QLatin1Char(' ');
            joined += tokens[i].text();
        }
        visit(tokens[nameIndex].text(), joined);
    });
}

VariableTable parseVariableLines(const QString& reply)
{
    VariableTable table;
    forEachVariable(reply, [&](QStringView name, QStringView value) {
        // upsd sends variables sorted by name, so the end is almost always the right place.
        table.insert(table.cend(), name.toString(), value.toString());
    });
    return table;
}

VariableTable parseColonVariableLines(const QString& reply)
{
    VariableTable table;
    forEachLine(reply, [&](QStringView line) {
        const QString t = trimmedOfSpaces(line);
        if (t.isEmpty() || t.startsWith(QLatin1String("Init ")) || t.startsWith(QLatin1String("Error:")) ||
            t.startsWith(QLatin1String("Warning:"))) {
            return;
        }
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            return;
        }
        const QString key = trimmedOfSpaces(QStringView(t).left(colon));
        if (key.isEmpty() || (!key.contains(QLatin1Char('.')) && !isPlainKey(key))) {
            return;
        }
        table.insert(key, trimmedOfSpaces(QStringView(t).mid(colon + 1)));
    });
    return table;
}

bool looksLikeColonFormat(const QString& reply)
{
    return reply.contains(QLatin1Char(':')) && !reply.contains(QLatin1String("VAR "));
}

QStringList lineWords(QStringView line)
{
    QStringList words;
    for (const VarToken& token : tokenizeVarLine(withoutLineEnd(line))) {
        words << token.text().toString();
    }
    return words;
}

std::optional<QString> errorCode(const QString& reply)
{
    // Only a reply that begins with ERR is one, and it is one line: a long list is never split up.
    const QStringView trimmed = QStringView(reply).trimmed();
    if (!trimmed.startsWith(QLatin1String("ERR"))) {
        return std::nullopt;
    }
    const qsizetype lineEnd = trimmed.indexOf(QLatin1Char('\n'));
    const QStringList words = lineWords(lineEnd < 0 ? trimmed : trimmed.left(lineEnd));
    if (words.size() >= 2 && words.first() == QLatin1String("ERR")) {
        return words.at(1);
    }
    if (words.size() == 1 && words.first() == QLatin1String("ERR")) {
        return QString();
    }
    return std::nullopt;
}

// A short, printable quote of a line that did not belong, for the reason of a dropped connection.
QString quoteForReason(QStringView line)
{
    constexpr qsizetype shown = 80;
    QString text = line.left(shown).toString();
    for (QChar& c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            c = QLatin1Char('?');
        }
    }
    return QLatin1Char('"') + text + (line.size() > shown ? QStringLiteral("…\"") : QStringLiteral("\""));
}

void checkListReply(const QString& reply, const QString& command)
{
    // Every poll goes through here: the words stay views into the texts, and strings are only
    // built for the text of a failure.
    const VarTokens asked = tokenizeVarLine(withoutLineEnd(command)); // LIST <kind> [<ups> ...]
    if (asked.size() < 2 || asked.first().text() != QLatin1String("LIST")) {
        throw NUTClientError::invalidArgument(QStringLiteral("not a LIST command: ") + command);
    }
    // "<lead> LIST ...", or from the kind on ("VAR <ups>", "UPS", "ENUM <ups> <var>", ...).
    auto askedText = [&](const char* lead) {
        QStringList words;
        if (lead) {
            words << QLatin1String(lead);
        }
        for (qsizetype i = lead ? 0 : 1; i < asked.size(); ++i) {
            words << asked[i].text().toString();
        }
        return words.join(u' ');
    };
    // Whether `words` are `lead` and the command's words (`from` the first on), and no more
    // unless `more`.
    auto matches = [&](const VarTokens& words, const char* lead, qsizetype from, bool more) {
        const qsizetype offset = lead ? 1 : 0;
        const qsizetype wanted = offset + asked.size() - from;
        if (words.size() < wanted || (!more && words.size() != wanted) ||
            (lead && words.first().text() != QLatin1String(lead))) {
            return false;
        }
        for (qsizetype i = from; i < asked.size(); ++i) {
            if (words[offset + i - from].text() != asked[i].text()) {
                return false;
            }
        }
        return true;
    };
    enum class Expect { Begin, Item, Nothing } expect = Expect::Begin;
    auto broken = [](const QString& what, QStringView line) {
        return NUTClientError::invalidResponse(what + QStringLiteral(": ") + quoteForReason(line));
    };
    // An item line begins with the item's words as they are written: a long list is checked
    // without splitting each of its lines into words.
    QString itemStart;
    for (qsizetype i = 1; i < asked.size(); ++i) {
        itemStart += asked[i].text();
        itemStart += u' ';
    }
    std::optional<NUTClientError> failure;
    forEachLine(reply, [&](QStringView line) {
        if (failure) {
            return;
        }
        if (expect == Expect::Item && line.size() > itemStart.size() && line.startsWith(itemStart) &&
            !line.mid(itemStart.size()).trimmed().isEmpty()) {
            return;
        }
        const VarTokens words = tokenizeVarLine(line);
        switch (expect) {
        case Expect::Begin:
            // By the rule errorCode keeps (the line's own text begins with ERR): a line whose
            // quotes only join up to "ERR" is no error, and no list either.
            if (line.trimmed().startsWith(QLatin1String("ERR")) && !words.isEmpty() &&
                words.first().text() == QLatin1String("ERR")) {
                expect = Expect::Nothing; // an ERR line is the whole reply
            } else if (matches(words, "BEGIN", 0, false)) {
                expect = Expect::Item;
            } else {
                failure = broken(QStringLiteral("Reply does not begin with \"%1\"").arg(askedText("BEGIN")), line);
            }
            return;
        case Expect::Item:
            if (matches(words, "END", 0, false)) {
                expect = Expect::Nothing;
            } else if (words.size() <= asked.size() - 1 || !matches(words, nullptr, 1, true)) {
                failure = broken(QStringLiteral("Line not about \"%1\"").arg(askedText(nullptr)), line);
            }
            return;
        case Expect::Nothing:
            failure = broken(QStringLiteral("Data after the end of the reply"), line);
            return;
        }
    });
    if (failure) {
        throw *failure;
    }
    // The start of a line that has not ended yet: never read as data, and never after the end.
    const QStringView unfinished = QStringView(reply).mid(reply.lastIndexOf(QLatin1Char('\n')) + 1);
    if (expect == Expect::Nothing && !unfinished.isEmpty()) {
        throw broken(QStringLiteral("Data after the end of the reply"), unfinished);
    }
    if (expect != Expect::Nothing) {
        throw NUTClientError::invalidResponse(QStringLiteral("Reply without \"%1\"").arg(askedText("END")));
    }
}

std::optional<QString> getVarValue(const QString& reply, const QString& ups, const QString& variable)
{
    if (errorCode(reply)) {
        return std::nullopt;
    }
    const VarTokens words = tokenizeVarLine(withoutLineEnd(reply));
    // An empty value ("") leaves no word of its own.
    if (words.size() < 3 || words.size() > 4 || words[0].text() != QLatin1String("VAR") || words[1].text() != ups ||
        words[2].text() != variable) {
        throw NUTClientError::invalidResponse(QStringLiteral("Reply not about \"%1 %2\": %3")
                                                  .arg(ups, variable, quoteForReason(QStringView(reply).trimmed())));
    }
    return words.size() == 4 ? words[3].text().toString() : QString();
}

} // namespace NutProtocol
