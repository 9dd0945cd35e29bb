#pragma once

#include <functional>
#include <optional>
#include <QMap>
#include <QString>
#include <QStringList>

// The text side of the NUT protocol: building command lines the way upsd parses them, and
// reading its LIST replies into tables. Pure functions, no I/O.

// UPS name -> description, from LIST UPS. Later lines win.
using UPSTable = QMap<QString, QString>;
// Variable name -> value, from LIST VAR. Later lines win.
using VariableTable = QMap<QString, QString>;

namespace NutProtocol {

// One argument as upsd reads it: a plain word goes bare; a word holding white space, '"', '\',
// '#' or '=', or an empty word, goes in double quotes with '"', '\' and '#' escaped by a backslash.
// Throws NUTClientError::invalidArgument for a control character other than tab: a line feed
// would end the line early and let the rest be read as another command.
QString quoteArgument(const QString& argument);

// "VERB arg1 arg2" with each argument quoted as above; no line feed.
QString commandLine(const QString& verb, const QStringList& arguments);

// Throws NUTClientError::invalidArgument when `command` holds a control character.
void checkCommandText(const QString& command);

// LIST UPS reply -> table. Only lines starting with "UPS " count.
UPSTable parseUPSLines(const QString& reply);

// Standard LIST VAR reply ("VAR ups name "value"") -> table.
VariableTable parseVariableLines(const QString& reply);
// Each variable of such a reply in turn, as parseVariableLines reads it, without making a table:
// the views are valid during the call only.
void forEachVariable(const QString& reply, const std::function<void(QStringView name, QStringView value)>& visit);

// "name: value" lines (the format of command-line tools) -> table.
VariableTable parseColonVariableLines(const QString& reply);

// True when the reply looks like "name: value" lines rather than VAR lines.
bool looksLikeColonFormat(const QString& reply);

// The words of one line as upsd splits them: at spaces outside double quotes, the quotes dropped,
// and inside quotes a backslash taking the next character literally.
QStringList lineWords(QStringView line);

// A short quote of text a server sent, control characters shown as '?', for error reasons.
QString quoteForReason(QStringView text);

// The code of an ERR reply ("UNKNOWN-UPS" of "ERR UNKNOWN-UPS"), or nothing for any other reply.
std::optional<QString> errorCode(const QString& reply);

// Checks that a whole list reply answers `command` (for example LIST VAR ups) and nothing else:
// either a single ERR line, or BEGIN LIST <what was asked>, lines that each name what was asked
// (VAR <ups> ..., UPS ...), and END LIST <what was asked> as the last line. Anything else, a
// line about another UPS included, throws NUTClientError::invalidResponse saying what was wrong.
void checkListReply(const QString& reply, const QString& command);

// The value of a GET VAR reply that names `ups` and `variable`; nothing for an ERR reply.
// Throws NUTClientError::invalidResponse for a reply about anything else.
std::optional<QString> getVarValue(const QString& reply, const QString& ups, const QString& variable);

} // namespace NutProtocol
