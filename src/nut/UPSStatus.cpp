/*
 * Turns a table of NUT variables into a snapshot, writes the snapshot as JSON, reads it back and
 * compares two of them, with loops over one static field table. Text and number members are
 * reached through the member pointers in that table, while the name, the runtime and the timestamp
 * are named directly in the code. Values from the server go through two strict parsers that give
 * nothing rather than part of a number, so a bad reading ends as an absent field. The JSON reader
 * uses the same number parser to bring back the strings that stand for non-finite values.
 */
#include "nut/UPSStatus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <vector>

namespace {

// One table drives building, encoding, decoding and comparing, so the four cannot drift apart.
// Each entry names the field, its NUT variables (the second is read only when the first is
// absent) and the member that holds it.
enum class Kind { Name, Text, Number, Integer, Date };
// A Text row must set `text` and a Number row must set `number`: the loops go through these
// pointers without testing them, and using a null member pointer is undefined behaviour.
struct FieldRef
{
    const char* key;
    Kind kind;
    // Null when no NUT variable feeds the field, as for `serverName`; fromVariables() then leaves
    // it absent.
    const char* variable = nullptr;
    const char* fallback = nullptr;
    std::optional<QString> UPSStatus::*text = nullptr;
    std::optional<double> UPSStatus::*number = nullptr;
};

// The row order is the key order of the JSON. In the initializers the text pointer comes fifth and
// the number pointer sixth, which is why Number rows carry one more nullptr.
const FieldRef fields[] = {
    {"name", Kind::Name},
    {"description", Kind::Text, "ups.description", "device.description", &UPSStatus::description},
    {"serverName", Kind::Text, nullptr, nullptr, &UPSStatus::serverName},
    {"batteryCharge", Kind::Number, "battery.charge", nullptr, nullptr, &UPSStatus::batteryCharge},
    {"batteryRuntime", Kind::Integer, "battery.runtime"},
    {"batteryVoltage", Kind::Number, "battery.voltage", nullptr, nullptr, &UPSStatus::batteryVoltage},
    {"batteryLow", Kind::Number, "battery.low", nullptr, nullptr, &UPSStatus::batteryLow},
    {"batteryTemperature", Kind::Number, "battery.temperature", nullptr, nullptr, &UPSStatus::batteryTemperature},
    {"batteryDate", Kind::Text, "battery.date", nullptr, &UPSStatus::batteryDate},
    {"batteryMfrDate", Kind::Text, "battery.mfr.date", nullptr, &UPSStatus::batteryMfrDate},
    {"inputVoltage", Kind::Number, "input.voltage", nullptr, nullptr, &UPSStatus::inputVoltage},
    {"inputFrequency", Kind::Number, "input.frequency", nullptr, nullptr, &UPSStatus::inputFrequency},
    {"inputVoltageNominal", Kind::Number, "input.voltage.nominal", nullptr, nullptr, &UPSStatus::inputVoltageNominal},
    {"inputCurrent", Kind::Number, "input.current", nullptr, nullptr, &UPSStatus::inputCurrent},
    {"outputVoltage", Kind::Number, "output.voltage", nullptr, nullptr, &UPSStatus::outputVoltage},
    {"outputFrequency", Kind::Number, "output.frequency", nullptr, nullptr, &UPSStatus::outputFrequency},
    {"outputCurrent", Kind::Number, "output.current", nullptr, nullptr, &UPSStatus::outputCurrent},
    {"outputPower", Kind::Number, "output.power", nullptr, nullptr, &UPSStatus::outputPower},
    {"outputRealPower", Kind::Number, "output.realpower", nullptr, nullptr, &UPSStatus::outputRealPower},
    {"upsStatus", Kind::Text, "ups.status", nullptr, &UPSStatus::upsStatus},
    {"upsLoad", Kind::Number, "ups.load", nullptr, nullptr, &UPSStatus::upsLoad},
    {"upsModel", Kind::Text, "ups.model", "device.model", &UPSStatus::upsModel},
    {"upsManufacturer", Kind::Text, "ups.mfr", "device.mfr", &UPSStatus::upsManufacturer},
    {"upsSerial", Kind::Text, "ups.serial", "device.serial", &UPSStatus::upsSerial},
    {"upsFirmware", Kind::Text, "ups.firmware", nullptr, &UPSStatus::upsFirmware},
    {"upsTemperature", Kind::Number, "ups.temperature", nullptr, nullptr, &UPSStatus::upsTemperature},
    {"upsPower", Kind::Number, "ups.power", nullptr, nullptr, &UPSStatus::upsPower},
    {"upsRealPower", Kind::Number, "ups.realpower", nullptr, nullptr, &UPSStatus::upsRealPower},
    {"upsPowerNominal", Kind::Number, "ups.power.nominal", nullptr, nullptr, &UPSStatus::upsPowerNominal},
    {"upsTestResult", Kind::Text, "ups.test.result", nullptr, &UPSStatus::upsTestResult},
    {"upsTestDate", Kind::Text, "ups.test.date", nullptr, &UPSStatus::upsTestDate},
    {"upsType", Kind::Text, "ups.type", nullptr, &UPSStatus::upsType},
    {"lastUpdated", Kind::Date},
};
// Equals the number of data members in UPSStatus. A new member needs a row and a new count here;
// without a row it would be missing from the JSON and the comparison with no error.
static_assert(std::size(fields) == 33);

// Every variable a field reads, sorted by name, so that one walk through the (sorted) table
// finds them all instead of a search per field.
struct WantedVariable
{
    QString name;
    size_t field;
    // Chooses the slot in fromVariables(), so the order of arrival does not matter: "device.model"
    // sorts before "ups.model", yet the latter still wins.
    bool isFallback;
};

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid. Names must be unique: the walk steps past an entry once it has matched, and a second
// field with the same name would get nothing.
const std::vector<WantedVariable>& wantedVariables()
{
    static const std::vector<WantedVariable> wanted = [] {
        std::vector<WantedVariable> list;
        for (size_t i = 0; i < std::size(fields); ++i) {
            if (fields[i].variable) {
                list.push_back({QString::fromLatin1(fields[i].variable), i, false});
            }
            if (fields[i].fallback) {
                list.push_back({QString::fromLatin1(fields[i].fallback), i, true});
            }
        }
        // Must be the same ordering that the walk in fromVariables() compares with, or matches
        // would be skipped.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return list;
    }();
    return wanted;
}

QString jsonString(const QString& text)
{
    // QJsonDocument escapes exactly as JSON requires; take the one element back out of "[...]".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Relies on the compact form having no spaces or line end around the brackets: for the text ab
    // the array takes 6 bytes, and the 4 bytes from index 1 are the text with its quotes.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString jsonNumber(double value)
{
    // JSON has no literal for NaN or infinity, so these go out quoted, in spellings that strtod
    // reads back.
    if (std::isnan(value)) {
        return QStringLiteral("\"nan\"");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("\"inf\"") : QStringLiteral("\"-inf\"");
    }
    // The shortest digits that still give the same double, so a value compares equal after a round
    // trip.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> readJsonNumber(const QJsonValue& value)
{
    if (value.isDouble()) {
        return value.toDouble();
    }
    if (value.isString()) {
        return parseNutNumber(value.toString());
    }
    return std::nullopt;
}

} // namespace

std::optional<double> parseNutNumber(const QString& value)
{
    // A literal strtod accepts is plain ASCII and short; anything else cannot convert completely.
    char buffer[64];
    // Empty text must stop here, since strtod would consume 0 of 0 characters and pass the final
    // check as 0. Leading white space must too, because strtod skips it. The size limit leaves
    // room for the terminator: at most 63 characters.
    if (value.isEmpty() || value.size() >= qsizetype(sizeof buffer) || value.front().isSpace()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        // Without the range test the cast below could turn one character into another: U+0131
        // would become the digit 1.
        if (c == 0 || c > 0x7f) {
            return std::nullopt;
        }
        buffer[i] = char(c);
    }
    buffer[value.size()] = '\0';
    // strtod follows the process locale, which Qt sets from the environment; NUT numbers are C-locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    // The locale is passed in, so the process locale stays untouched. Under one with a decimal
    // comma, plain strtod would stop in "230.5" at the dot.
    const double number = strtod_l(buffer, &end, cLocale);
    // The whole text must be consumed: "12.5V" stops after 4 of 5 characters and gives nothing.
    if (end != buffer + value.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> parseNutInteger(const QString& value)
{
    qsizetype start = 0;
    if (!value.isEmpty() && (value.front() == QLatin1Char('+') || value.front() == QLatin1Char('-'))) {
        start = 1;
    }
    // Catches both the empty text and a sign with no digits.
    if (start == value.size()) {
        return std::nullopt;
    }
    // Checked by hand because toLongLong() ignores surrounding white space. "12.0" fails here at
    // the dot.
    for (qsizetype i = start; i < value.size(); ++i) {
        if (value[i] < QLatin1Char('0') || value[i] > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok, 10);
    // With only digits left, failure means overflow: 9223372036854775808 is one too many and gives
    // nothing.
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

UPSStatus UPSStatus::fromVariables(const VariableTable& variables, const QString& upsName, const QDateTime& readAt)
{
    UPSStatus status;
    status.name = upsName;
    // found[field][0] is the field's own variable, found[field][1] its fallback.
    const QString* found[std::size(fields)][2] = {};
    const std::vector<WantedVariable>& wanted = wantedVariables();
    auto want = wanted.begin();
    // Merge walk over two sorted sequences: whichever side has the smaller name moves on, so each
    // is passed once. `found` keeps pointers into `variables`, which does not change during the
    // call.
    for (auto it = variables.begin(); it != variables.end() && want != wanted.end(); ++it) {
        while (want != wanted.end() && want->name < it.key()) {
            ++want;
        }
        if (want != wanted.end() && want->name == it.key()) {
            found[want->field][want->isFallback ? 1 : 0] = &it.value();
            ++want;
        }
    }
    for (size_t i = 0; i < std::size(fields); ++i) {
        const FieldRef& field = fields[i];
        // Presence decides, not content: an empty "ups.model" still hides "device.model".
        const QString* value = found[i][0] ? found[i][0] : found[i][1];
        if (!value) {
            continue;
        }
        switch (field.kind) {
        case Kind::Text:
            status.*field.text = *value;
            break;
        case Kind::Number:
            status.*field.number = parseNutNumber(*value);
            break;
        case Kind::Integer:
            // Integer rows have no member pointer and mean batteryRuntime here and in the JSON
            // code, so a second such row would need one.
            status.batteryRuntime = parseNutInteger(*value);
            break;
        case Kind::Name:
        case Kind::Date:
            break;
        }
    }
    // The moment the snapshot describes.
    status.lastUpdated = readAt;
    return status;
}

// Joined by hand because QJsonObject sorts its keys and would lose the order of the table.
QByteArray UPSStatus::toJson() const
{
    QStringList members;
    for (const FieldRef& field : fields) {
        const QString key = jsonString(QLatin1String(field.key)) + QLatin1Char(':');
        switch (field.kind) {
        case Kind::Name:
            members.append(key + jsonString(name));
            break;
        case Kind::Text:
            if (const auto& text = this->*field.text) {
                members.append(key + jsonString(*text));
            }
            break;
        case Kind::Number:
            if (const auto& number = this->*field.number) {
                members.append(key + jsonNumber(*number));
            }
            break;
        case Kind::Integer:
            if (batteryRuntime) {
                members.append(key + QString::number(*batteryRuntime));
            }
            break;
        case Kind::Date:
            members.append(key + jsonString(lastUpdated.toUTC().toString(Qt::ISODateWithMs)));
            break;
        }
    }
    return (QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}')).toUtf8();
}

std::optional<UPSStatus> UPSStatus::fromJson(const QJsonObject& object)
{
    UPSStatus status;
    for (const FieldRef& field : fields) {
        const QJsonValue value = object.value(QLatin1String(field.key));
        // An explicit null counts as a missing key.
        const bool present = !value.isUndefined() && !value.isNull();
        switch (field.kind) {
        case Kind::Name:
            if (!value.isString()) {
                return std::nullopt;
            }
            status.name = value.toString();
            break;
        case Kind::Text:
            if (present) {
                status.*field.text = value.toString();
            }
            break;
        case Kind::Number:
            if (present) {
                status.*field.number = readJsonNumber(value);
            }
            break;
        case Kind::Integer:
            if (present && value.isDouble()) {
                status.batteryRuntime = value.toInteger();
            }
            break;
        case Kind::Date:
            // A missing or non-string value becomes an empty text, which does not parse, so the
            // validity test covers those cases too.
            status.lastUpdated = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
            if (!status.lastUpdated.isValid()) {
                return std::nullopt;
            }
            status.lastUpdated = status.lastUpdated.toUTC();
            break;
        }
    }
    return status;
}

// The timestamp counts, so equal readings taken at different moments differ. An absent field
// differs from an empty text, and a NaN makes even a copy unequal, since NaN never equals itself.
bool UPSStatus::operator==(const UPSStatus& other) const
{
    for (const FieldRef& field : fields) {
        switch (field.kind) {
        case Kind::Text:
            if (this->*field.text != other.*field.text) {
                return false;
            }
            break;
        case Kind::Number:
            if (this->*field.number != other.*field.number) {
                return false;
            }
            break;
        case Kind::Name:
        case Kind::Integer:
        case Kind::Date:
            break;
        }
    }
    return name == other.name && batteryRuntime == other.batteryRuntime && lastUpdated == other.lastUpdated;
}
