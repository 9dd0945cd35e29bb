/*
 * Checks the text side of the NUT protocol without a network: quoting of arguments, parsing of
 * replies, building a status from variables, its JSON form and the wording of errors. Most tests
 * come in pairs, where the _data slot lays out input and expected output as rows and the slot of
 * the same name runs once per row and fetches the columns by name. The parser tests hand over raw
 * reply text, line feeds included, because a line feed is what makes a line count as data. Tables
 * are compared whole, so a surplus entry fails a row just as a missing one does.
 */
#include "ProtocolTest.h"

#include "nut/NUTClientError.h"
#include "nut/NutProtocol.h"
#include "nut/UPSStatus.h"

#include <cmath>
#include <QJsonDocument>
#include <QTest>
#include <QThread>

using Table = QMap<QString, QString>;
// The alias is needed here: the comma in QMap<QString, QString> would split the macro's argument
// in two. Registering the type lets it serve as a test column.
Q_DECLARE_METATYPE(Table)

namespace {
// A key given twice keeps its last value, and the map sorts by key, so the order of the rows makes
// no difference to a comparison.
Table table(std::initializer_list<std::pair<QString, QString>> rows)
{
    Table t;
    for (const auto& [key, value] : rows) {
        t.insert(key, value);
    }
    return t;
}
} // namespace

// An argument goes bare unless it holds something that would change how it is split into words.
// These rows fix which characters call for quotes and which of them also need a backslash inside
// the quotes.
void ProtocolTest::quotesArgumentsAsUpsdParsesThem_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("sent");
    QTest::newRow("plain word goes bare") << "monitor"
                                          << "monitor";
    QTest::newRow("dots and dashes stay bare") << "ups-1.main"
                                               << "ups-1.main";
    QTest::newRow("space") << "my ups"
                           << "\"my ups\"";
    QTest::newRow("tab") << "a\tb"
                         << "\"a\tb\"";
    // Read through the C++ escapes: the argument pa"ss is sent as "pa\"ss", with the outer quotes
    // added and the inner one escaped.
    QTest::newRow("quote") << "pa\"ss"
                           << "\"pa\\\"ss\"";
    QTest::newRow("backslash") << "a\\b"
                               << "\"a\\\\b\"";
    // Quotes alone are not enough for a hash: it gets a backslash too, so pw#1 goes out as
    // "pw\#1". The space, the tab and the equals sign are quoted but not escaped.
    QTest::newRow("hash would start a comment") << "pw#1"
                                                << "\"pw\\#1\"";
    QTest::newRow("equals is a word of its own") << "a=b"
                                                 << "\"a=b\"";
    // Sent bare, an empty argument would vanish and the command would be one word short; the pair
    // of quotes keeps its place.
    QTest::newRow("empty") << ""
                           << "\"\"";
    QTest::newRow("non-ASCII stays as it is") << "Zähler"
                                              << "Zähler";
}

void ProtocolTest::quotesArgumentsAsUpsdParsesThem()
{
    QFETCH(QString, argument);
    QFETCH(QString, sent);
    QCOMPARE(NutProtocol::quoteArgument(argument), sent);
}

// No quoting helps against these characters, so quoteArgument has to throw instead of returning a
// text.
void ProtocolTest::refusesControlCharacters_data()
{
    QTest::addColumn<QString>("argument");
    // A line feed ends a command, so this argument would otherwise reach the server as two
    // commands, the second being LIST UPS.
    QTest::newRow("line feed") << "mon\nLIST UPS";
    QTest::newRow("carriage return") << "mon\r";
    // Built from a QChar because a plain literal would end at the NUL and reach the test as an
    // empty string, which is a valid argument.
    QTest::newRow("NUL") << QString(QChar(0)) + "x";
    QTest::newRow("escape") << "\x1b[0m";
}

void ProtocolTest::refusesControlCharacters()
{
    QFETCH(QString, argument);
    try {
        NutProtocol::quoteArgument(argument);
        // QFAIL does not throw a NUTClientError, so a missing error is reported here and does not
        // end up in the catch below.
        QFAIL("no error");
    } catch (const NUTClientError& error) {
        QCOMPARE(error.errorCase(), NUTClientError::Case::invalidArgument);
        // Only the start is compared, since the code point that follows differs from row to row.
        QVERIFY(error.localizedDescription().startsWith("Invalid argument: control character U+"));
    }
}

void ProtocolTest::parsesUpsLines_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Table>("expected");
    QTest::newRow("quoted description") << "UPS ups1 \"Back-UPS 1500\"\n" << table({{"ups1", "Back-UPS 1500"}});
    QTest::newRow("empty quotes") << "UPS ups1 \"\"\n" << table({{"ups1", ""}});
    // Runs of spaces between the words collapse, but spaces inside the quotes belong to the
    // description and stay.
    QTest::newRow("extra spaces keep description padding") << "UPS  ups1   \"  padded \"\n"
                                                           << table({{"ups1", "  padded "}});
    QTest::newRow("name only") << "UPS myups\n" << table({{"myups", ""}});
    QTest::newRow("unquoted words split at first space") << "UPS a b c\n" << table({{"a", "b c"}});
    // Without quotes, a later " UPS " in the line decides the split: what stands before it, "myups
    // Back", becomes the name and "Pro" the description. The row above has no such word and splits
    // at the first space after the name.
    QTest::newRow("unquoted split at last ' UPS '") << "UPS myups Back UPS Pro\n" << table({{"myups Back", "Pro"}});
    // On the wire the description reads "Acme \"Quoted\" Co"; the parser has to undo the escapes
    // and must not take the first inner quote for the closing one.
    QTest::newRow("escaped quotes as upsd sends them") << "UPS demo \"Acme \\\"Quoted\\\" Co\"\n"
                                                       << table({{"demo", "Acme \"Quoted\" Co"}});
    QTest::newRow("escaped backslash") << "UPS demo \"C:\\\\ups\"\n" << table({{"demo", "C:\\ups"}});
    QTest::newRow("unclosed quote takes the rest") << "UPS ups1 \"Smart UPS\n" << table({{"ups1", "Smart UPS"}});
    QTest::newRow("text after closing quote ignored") << "UPS ups1 \"desc\" trailing\n" << table({{"ups1", "desc"}});
    QTest::newRow("quote without name is skipped") << "UPS \"desc\"\n" << Table();
    QTest::newRow("whole reply, BEGIN/END ignored") << "BEGIN LIST UPS\nUPS a \"A\"\nUPS b \"B\"\nEND LIST UPS\n"
                                                    << table({{"a", "A"}, {"b", "B"}});
    QTest::newRow("only BEGIN and END") << "BEGIN LIST UPS\nEND LIST UPS\n" << Table();
    // The result is a map keyed by UPS name, so a repeated name overwrites the earlier description
    // and adds no second entry.
    QTest::newRow("later line wins") << "UPS a \"one\"\nUPS a \"two\"\n" << table({{"a", "two"}});
    QTest::newRow("lower-case prefix ignored") << "ups a \"A\"\n" << Table();
    // The carriage return has to go as well, or the second UPS would be named "b" plus an
    // invisible character.
    QTest::newRow("CR LF line ends") << "UPS a \"A\"\r\nUPS b\r\n" << table({{"a", "A"}, {"b", ""}});
    // The last line looks complete, but without its line feed nothing shows that more was not to
    // come, so only the first UPS counts.
    QTest::newRow("line without its line feed is not data") << "UPS a \"A\"\nUPS b \"B\"" << table({{"a", "A"}});
}

void ProtocolTest::parsesUpsLines()
{
    QFETCH(QString, reply);
    QFETCH(Table, expected);
    QCOMPARE(NutProtocol::parseUPSLines(reply), expected);
}

void ProtocolTest::parsesVarLines_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Table>("expected");
    QTest::newRow("status with space") << "VAR ups1 ups.status \"OL CHRG\"\n" << table({{"ups.status", "OL CHRG"}});
    QTest::newRow("number") << "VAR ups1 battery.charge \"100\"\n" << table({{"battery.charge", "100"}});
    // An empty value leaves no entry at all here, unlike in parseColonVariableLines, which keeps
    // the key with an empty string.
    QTest::newRow("empty value skipped") << "VAR ups1 ups.test.result \"\"\n" << Table();
    // The UPS name has a dot as well, so the first dotted word of the line cannot simply be taken
    // for the variable.
    QTest::newRow("UPS name with a dot") << "VAR ups.main battery.charge \"87\"\n" << table({{"battery.charge", "87"}});
    QTest::newRow("quoted UPS name with a space") << "VAR \"my ups\" ups.load \"12\"\n" << table({{"ups.load", "12"}});
    QTest::newRow("escaped quotes as upsd sends them") << "VAR demo ups.mfr \"Acme \\\"Quoted\\\" Co\"\n"
                                                       << table({{"ups.mfr", "Acme \"Quoted\" Co"}});
    QTest::newRow("escaped backslash") << "VAR demo ups.id \"a\\\\b\"\n" << table({{"ups.id", "a\\b"}});
    // Tokens are counted from 0 after the VAR prefix: token 0 is ups1, and with no dotted word to
    // go by, token 1, load, is the variable.
    QTest::newRow("no dotted token: token 1 is the name") << "VAR ups1 load \"5\"\n" << table({{"load", "5"}});
    // The value is put together from its words with single spaces, so the two spaces between OL
    // and CHRG become one.
    QTest::newRow("unquoted words joined") << "VAR ups1 ups.status OL  CHRG\n" << table({{"ups.status", "OL CHRG"}});
    QTest::newRow("too few tokens") << "VAR ups1 ups.status\n" << Table();
    QTest::newRow("whole reply") << "BEGIN LIST VAR ups1\nVAR ups1 a.b \"1\"\nVAR ups1 c.d \"2\"\nEND LIST VAR ups1\n"
                                 << table({{"a.b", "1"}, {"c.d", "2"}});
    QTest::newRow("ERR reply gives nothing") << "ERR UNKNOWN-UPS\n" << Table();
    // A value cut after its first digit would read as a charge of 5 when the full value might be
    // 57. The open line is dropped, and the finished one before it still counts.
    QTest::newRow("line without its line feed is not data")
        << "VAR ups1 a.b \"1\"\nVAR ups1 battery.charge \"5" << table({{"a.b", "1"}});
}

void ProtocolTest::parsesVarLines()
{
    QFETCH(QString, reply);
    QFETCH(Table, expected);
    QCOMPARE(NutProtocol::parseVariableLines(reply), expected);
}

void ProtocolTest::parsesColonLines_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<Table>("expected");
    // The Init line has no colon and so drops out without a rule of its own.
    QTest::newRow("upsc style with Init line")
        << "Init SSL without certificate database\nbattery.charge: 100\nups.status: OL\n"
        << table({{"battery.charge", "100"}, {"ups.status", "OL"}});
    // Only the first colon separates: the key is ups.time and 12:30:00 stays in one piece.
    QTest::newRow("value keeps later colons") << "ups.time: 12:30:00\n" << table({{"ups.time", "12:30:00"}});
    QTest::newRow("empty value kept") << "ups.test.result:\n" << table({{"ups.test.result", ""}});
    // Error and Warning have the shape of a plain key like status_1 below, so they must be skipped
    // by name or they would show up as variables.
    QTest::newRow("Error and Warning lines skipped") << "Error: x\nWarning: y\nups.load: 3\n"
                                                     << table({{"ups.load", "3"}});
    QTest::newRow("plain key allowed") << "  status_1 :  OL  \n" << table({{"status_1", "OL"}});
    // A space in the part before the colon marks it as prose when it has no dot either; the row
    // above shows that a missing dot alone is no reason to skip.
    QTest::newRow("key with space and no dot skipped") << "some text: value\n" << Table();
    QTest::newRow("no colon skipped") << "nothing here\n" << Table();
    QTest::newRow("empty key skipped") << ": value\n" << Table();
}

void ProtocolTest::parsesColonLines()
{
    QFETCH(QString, reply);
    QFETCH(Table, expected);
    QCOMPARE(NutProtocol::parseColonVariableLines(reply), expected);
}

void ProtocolTest::choosesColonParserOnlyForColonReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("colon");
    QTest::newRow("colon lines") << "battery.charge: 100\n" << true;
    // A colon somewhere in the reply is not enough to choose the colon parser: here it is part of
    // a quoted value in a VAR line.
    QTest::newRow("VAR lines with a colon in a value") << "VAR u ups.time \"12:30\"\n" << false;
    QTest::newRow("ERR reply") << "ERR UNKNOWN-UPS\n" << false;
}

void ProtocolTest::choosesColonParserOnlyForColonReplies()
{
    QFETCH(QString, reply);
    QFETCH(bool, colon);
    QCOMPARE(NutProtocol::looksLikeColonFormat(reply), colon);
}

// Each row gives the variables, the JSON key to look at and the value expected there. A number
// that cannot be read in full leaves its field out; it neither becomes 0 nor keeps the part that
// could be read.
void ProtocolTest::buildsStatusFromVariables_data()
{
    QTest::addColumn<Table>("variables");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected"); // "absent" or the value as text

    QTest::newRow("charge integer") << table({{"battery.charge", "100"}}) << "batteryCharge"
                                    << "100";
    QTest::newRow("charge decimal") << table({{"battery.charge", "87.5"}}) << "batteryCharge"
                                    << "87.5";
    // The decimal sign is a point whatever the locale; reading 87,5 as 87 would pass off a wrong
    // charge as a real one.
    QTest::newRow("charge decimal comma") << table({{"battery.charge", "87,5"}}) << "batteryCharge"
                                          << "absent";
    QTest::newRow("charge leading space") << table({{"battery.charge", " 87"}}) << "batteryCharge"
                                          << "absent";
    QTest::newRow("charge trailing space") << table({{"battery.charge", "87 "}}) << "batteryCharge"
                                           << "absent";
    QTest::newRow("charge with unit") << table({{"battery.charge", "87%"}}) << "batteryCharge"
                                      << "absent";
    QTest::newRow("charge empty") << table({{"battery.charge", ""}}) << "batteryCharge"
                                  << "absent";
    // Exponents are accepted: 1.36e1 is 1.36 times 10, hence 13.6.
    QTest::newRow("voltage exponent") << table({{"battery.voltage", "1.36e1"}}) << "batteryVoltage"
                                      << "13.6";
    QTest::newRow("load hex as strtod reads it") << table({{"ups.load", "0x10"}}) << "upsLoad"
                                                 << "16";
    QTest::newRow("runtime digits") << table({{"battery.runtime", "1800"}}) << "batteryRuntime"
                                    << "1800";
    QTest::newRow("runtime plus sign") << table({{"battery.runtime", "+60"}}) << "batteryRuntime"
                                       << "60";
    QTest::newRow("runtime minus sign") << table({{"battery.runtime", "-5"}}) << "batteryRuntime"
                                        << "-5";
    // The runtime is a whole number, a qint64 in the status, and a decimal form is refused even
    // where the fraction is zero.
    QTest::newRow("runtime decimal") << table({{"battery.runtime", "1800.00"}}) << "batteryRuntime"
                                     << "absent";
    QTest::newRow("runtime sign only") << table({{"battery.runtime", "+"}}) << "batteryRuntime"
                                       << "absent";
    // Twenty digits are more than a qint64 holds, whose largest value has nineteen; the field is
    // left out and does not wrap round or stop at the limit.
    QTest::newRow("runtime too big") << table({{"battery.runtime", "99999999999999999999"}}) << "batteryRuntime"
                                     << "absent";
    QTest::newRow("model fallback") << table({{"device.model", "Back-UPS XS"}}) << "upsModel"
                                    << "Back-UPS XS";
    QTest::newRow("ups.model wins") << table({{"ups.model", "A"}, {"device.model", "B"}}) << "upsModel"
                                    << "A";
    // The fallback goes by whether ups.model is in the table, not by whether it has text, so
    // device.model is not consulted here.
    QTest::newRow("empty ups.model still wins") << table({{"ups.model", ""}, {"device.model", "B"}}) << "upsModel"
                                                << "";
    QTest::newRow("status text as reported") << table({{"ups.status", "OB DISCHRG LB"}}) << "upsStatus"
                                             << "OB DISCHRG LB";
    QTest::newRow("description fallback") << table({{"device.description", "rack"}}) << "description"
                                          << "rack";
    QTest::newRow("serverName never from variables") << table({{"ups.status", "OL"}}) << "serverName"
                                                     << "absent";
}

void ProtocolTest::buildsStatusFromVariables()
{
    QFETCH(Table, variables);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // One time is used for every status built below; lastUpdated is part of the JSON, so separate
    // clock readings could make equal data differ.
    const QDateTime readAt = QDateTime::currentDateTimeUtc();
    const UPSStatus status = UPSStatus::fromVariables(variables, "ups1", readAt);
    QCOMPARE(status.name(), QString("ups1"));
    // The polls' one pass over the reply itself builds the status the reply's table builds.
    QString reply = QStringLiteral("BEGIN LIST VAR ups1\n");
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        QString value = it.value();
        // Backslashes must be doubled first. The other way round, a"b would become a\"b and then
        // a\\"b, where the quote is no longer escaped and ends the value early.
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        // The two-argument arg() fills both places in one pass, so a percent sign in a key or
        // value, as in the 87% row, is not searched for further placeholders.
        reply += QStringLiteral("VAR ups1 %1 \"%2\"\n").arg(it.key(), value);
    }
    reply += QStringLiteral("END LIST VAR ups1\n");
    // The comparison goes through parseVariableLines and not to the status above, because reply
    // lines with an empty value are skipped. For an empty ups.model beside device.model B, the
    // table gives an empty model while the reply gives B.
    QCOMPARE(UPSStatus::fromVariableLines(reply, "ups1", readAt).toJson(),
             UPSStatus::fromVariables(NutProtocol::parseVariableLines(reply), "ups1", readAt).toJson());
    const QJsonObject json = QJsonDocument::fromJson(status.toJson()).object();
    const QJsonValue value = json.value(field);
    // A field without a value has no key in the JSON, so absence shows as undefined and not as
    // null or an empty text.
    if (expected == "absent") {
        QVERIFY2(value.isUndefined(), qPrintable(field + " is present"));
    } else if (value.isDouble()) {
        // Compared as numbers, so how toJson spells them does not matter: the expected text 16
        // matches a 16.0.
        QCOMPARE(value.toDouble(), expected.toDouble());
    } else {
        QCOMPARE(value.toString(), expected);
    }
}

void ProtocolTest::statusEqualityIncludesLastUpdated()
{
    const Table variables = table({{"battery.charge", "90"}, {"ups.status", "OL"}});
    const QDateTime readAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    const UPSStatus first = UPSStatus::fromVariables(variables, "ups1", readAt);
    QCOMPARE(first.lastUpdated(), readAt);
    UPSStatus copy = first;
    // Taken before the setter runs, this shows that a plain copy is equal; the check after it
    // shows that one changed field is enough to end that.
    QVERIFY(copy == first);
    copy.setBatteryCharge(91);
    QVERIFY(!(copy == first));
    QCOMPARE(first.batteryCharge(), 90.0); // the snapshot the copy shared is not changed by its setter
    // The same variables read five milliseconds later make a different status, so equality cannot
    // be used to ask whether only the readings changed.
    QVERIFY(!(UPSStatus::fromVariables(variables, "ups1", readAt.addMSecs(5)) == first));

    // With no variables at all there is still a status: it has its name and time, and the optional
    // fields are empty.
    const UPSStatus empty = UPSStatus::fromVariables({}, "ups1", readAt);
    QVERIFY(!empty.description() && !empty.serverName() && !empty.batteryCharge() && !empty.upsStatus());
    QCOMPARE(empty.lastUpdated(), readAt);
}

void ProtocolTest::statusJsonRoundTripKeepsEveryField()
{
    // The values are picked to be awkward: quotes, a backslash and a non-ASCII letter in a text,
    // an empty text, and nan and inf, which JSON numbers cannot express.
    UPSStatus status = UPSStatus::fromVariables(table({{"ups.status", "OB \"quoted\" \\ é"},
                                                       {"battery.charge", "18.7"},
                                                       {"battery.runtime", "125"},
                                                       {"ups.load", "nan"},
                                                       {"input.voltage", "inf"},
                                                       {"ups.mfr", ""}}),
                                                "my ups", QDateTime::currentDateTimeUtc());
    status.setServerName("Basement");
    const QByteArray json = status.toJson();

    // Keys in declaration order, absent fields left out.
    QVERIFY(json.startsWith("{\"name\":\"my ups\",\"serverName\":\"Basement\",\"batteryCharge\":18.7,"));
    QVERIFY(!json.contains("batteryVoltage"));
    QVERIFY(json.endsWith("\"}"));

    const QJsonDocument document = QJsonDocument::fromJson(json);
    QVERIFY(document.isObject());
    const std::optional<UPSStatus> decoded = UPSStatus::fromJson(document.object());
    QVERIFY(decoded);
    QCOMPARE(decoded->upsStatus(), status.upsStatus());
    QCOMPARE(decoded->batteryRuntime(), std::optional<qint64>(125));
    // NaN is not equal even to itself, so comparing the two statuses or this field with QCOMPARE
    // on optionals would not do; the infinity below compares normally.
    QVERIFY(decoded->upsLoad() && std::isnan(*decoded->upsLoad()));
    QCOMPARE(decoded->inputVoltage(), status.inputVoltage());
    // An empty manufacturer must come back as a present, empty text and not as an absent field.
    QCOMPARE(decoded->upsManufacturer(), std::optional<QString>(""));
    // The time has to survive to the millisecond, since equality of two statuses depends on it.
    QCOMPARE(decoded->lastUpdated(), status.lastUpdated());

    // The time is valid here, so the missing name alone is what makes fromJson return nothing. The
    // next line turns it round, with a name and a time that cannot be read.
    QVERIFY(!UPSStatus::fromJson(QJsonObject{{"lastUpdated", "2026-01-01T00:00:00.000Z"}}));
    QVERIFY(!UPSStatus::fromJson(QJsonObject{{"name", "x"}, {"lastUpdated", "yesterday"}}));
}

// The texts are made while the rows are built, so the test itself only compares two strings. The
// wording counts to the letter, payload included.
void ProtocolTest::describesErrors_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    QTest::newRow("connectionFailed")
        << NUTClientError::connectionFailed("Invalid port number: 0").localizedDescription()
        << "Connection failed: Invalid port number: 0";
    QTest::newRow("authenticationFailed")
        << NUTClientError::authenticationFailed("monitor", "PASSWORD command failed: ERR ACCESS-DENIED")
               .localizedDescription()
        << "Authentication failed for user 'monitor'. Server response: PASSWORD command failed: ERR ACCESS-DENIED";
    QTest::newRow("listUPSFailed") << NUTClientError::listUPSFailed("ERR ACCESS-DENIED").localizedDescription()
                                   << "Failed to list UPS devices. Server response: ERR ACCESS-DENIED";
    QTest::newRow("timeout") << NUTClientError::timeout().localizedDescription() << "Connection timeout";
    QTest::newRow("notConnected") << NUTClientError::notConnected().localizedDescription() << "Not connected to server";
    QTest::newRow("accessDenied") << NUTClientError::accessDenied().localizedDescription()
                                  << "Access denied - authentication may be required";
    QTest::newRow("dataStale") << NUTClientError::dataStale().localizedDescription() << "Data is stale";
    QTest::newRow("driverNotConnected") << NUTClientError::driverNotConnected().localizedDescription()
                                        << "Driver not connected";
    // The debug form quotes its payload and escapes the quotes in it, giving
    // NUTClientError.connectionFailed("x \"y\""); a case without payload, as below, has no
    // parentheses either.
    QTest::newRow("type and case for reports") << NUTClientError::connectionFailed("x \"y\"").debugDescription()
                                               << "NUTClientError.connectionFailed(\"x \\\"y\\\"\")";
    QTest::newRow("case without payload") << NUTClientError::timeout().debugDescription() << "NUTClientError.timeout";
}

void ProtocolTest::describesErrors()
{
    QFETCH(QString, description);
    QFETCH(QString, expected);
    QCOMPARE(description, expected);
}

// A list reply is accepted when its frame and every line in it match the command that was sent, or
// when it is a single ERR line. Each refusal quotes what was wrong.
void ProtocolTest::acceptsOnlyTheReplyToTheRequest_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("refusal"); // empty when accepted
    QTest::newRow("LIST UPS") << "LIST UPS"
                              << "BEGIN LIST UPS\nUPS a \"A\"\nUPS b \"B\"\nEND LIST UPS\n"
                              << "";
    QTest::newRow("LIST VAR, CR LF peer") << "LIST VAR ups"
                                          << "BEGIN LIST VAR ups\r\nVAR ups ups.status \"OL\"\r\nEND LIST VAR ups\r\n"
                                          << "";
    QTest::newRow("an ERR line is a whole reply") << "LIST VAR ups"
                                                  << "ERR UNKNOWN-UPS\n"
                                                  << "";
    // Splitting into words drops the quotes and would turn E""""RR into ERR, so the check for an
    // error has to look at the line as it arrived.
    QTest::newRow("quotes that join up to ERR are neither an error nor a list")
        << "LIST VAR ups"
        << "E\"\"\"\"RR\n"
        << "Invalid response: Reply does not begin with \"BEGIN LIST VAR ups\": \"E\"\"\"\"RR\"";
    // The command escapes the hash and the reply does not, so the two are matched by their parsed
    // words: "my \#1" and "my #1" are the same name.
    QTest::newRow("a quoted UPS name")
        << R"(LIST VAR "my \#1")"
        << "BEGIN LIST VAR \"my #1\"\nVAR \"my #1\" ups.status OL\nEND LIST VAR \"my #1\"\n"
        << "";
    QTest::newRow("a line of another list")
        << "LIST UPS"
        << "BEGIN LIST UPS\nVAR ups ups.status \"OL\"\nEND LIST UPS\n"
        << "Invalid response: Line not about \"UPS\": \"VAR ups ups.status \"OL\"\"";
    QTest::newRow("a line that names nothing") << "LIST VAR ups"
                                               << "BEGIN LIST VAR ups\nVAR\nEND LIST VAR ups\n"
                                               << "Invalid response: Line not about \"VAR ups\": \"VAR\"";
    // Even an unfinished line counts as surplus: whatever follows the END line cannot belong to
    // this request.
    QTest::newRow("the start of a line after the end")
        << "LIST UPS"
        << "BEGIN LIST UPS\nEND LIST UPS\nUPS x"
        << "Invalid response: Data after the end of the reply: \"UPS x\"";
    QTest::newRow("no END line") << "LIST UPS"
                                 << "BEGIN LIST UPS\nUPS a \"A\"\n"
                                 << "Invalid response: Reply without \"END LIST UPS\"";
}

void ProtocolTest::acceptsOnlyTheReplyToTheRequest()
{
    QFETCH(QString, command);
    QFETCH(QString, reply);
    QFETCH(QString, refusal);
    // Stays empty when checkListReply returns without an error, which is what an empty refusal
    // column expects.
    QString refused;
    try {
        NutProtocol::checkListReply(reply, command);
    } catch (const NUTClientError& error) {
        refused = error.localizedDescription();
    }
    QCOMPARE(refused, refusal);
}

// Three outcomes have to be told apart in one text column: a value, which may be empty, an ERR
// reply and a refused reply.
void ProtocolTest::readsOnlyTheProbedVariable_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("value"); // "-" for an ERR reply, "!" when refused
    QTest::newRow("the value") << "VAR ups ups.status \"OB LB\"\n"
                               << "OB LB";
    // An empty value is a reading in its own right here, whereas parseVariableLines skips such a
    // line.
    QTest::newRow("an empty value") << "VAR ups ups.status \"\"\n"
                                    << "";
    QTest::newRow("ERR") << "ERR DATA-STALE\n"
                         << "-";
    // The line is well formed and even reports a low battery, but it names another UPS, so it must
    // not be taken as the answer for ups.
    QTest::newRow("another UPS") << "VAR evil ups.status \"OB LB\"\n"
                                 << "!";
    QTest::newRow("another variable") << "VAR ups battery.charge \"3\"\n"
                                      << "!";
    QTest::newRow("not a VAR line") << "OK\n"
                                    << "!";
}

void ProtocolTest::readsOnlyTheProbedVariable()
{
    QFETCH(QString, reply);
    QFETCH(QString, value);
    QString read;
    try {
        // An ERR reply gives an empty optional and does not throw, so value_or marks it with a
        // dash and only a refused reply reaches the catch.
        read = NutProtocol::getVarValue(reply, "ups", "ups.status").value_or("-");
    } catch (const NUTClientError&) {
        read = "!";
    }
    QCOMPARE(read, value);
}
