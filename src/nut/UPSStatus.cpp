#include "nut/UPSStatus.h"

#include "nut/StatusWords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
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
struct FieldRef
{
    const char* key;
    Kind kind;
    const char* variable = nullptr;
    const char* fallback = nullptr;
    int index = 0; // of the Text or Number it is
};
using Text = UPSStatus::Text;
using Number = UPSStatus::Number;

const FieldRef fields[] = {
    {"name", Kind::Name},
    {"description", Kind::Text, "ups.description", "device.description", int(Text::description)},
    {"serverName", Kind::Text, nullptr, nullptr, int(Text::serverName)},
    {"batteryCharge", Kind::Number, "battery.charge", nullptr, int(Number::batteryCharge)},
    {"batteryRuntime", Kind::Integer, "battery.runtime"},
    {"batteryVoltage", Kind::Number, "battery.voltage", nullptr, int(Number::batteryVoltage)},
    {"batteryLow", Kind::Number, "battery.low", nullptr, int(Number::batteryLow)},
    {"batteryTemperature", Kind::Number, "battery.temperature", nullptr, int(Number::batteryTemperature)},
    {"batteryDate", Kind::Text, "battery.date", nullptr, int(Text::batteryDate)},
    {"batteryMfrDate", Kind::Text, "battery.mfr.date", nullptr, int(Text::batteryMfrDate)},
    {"inputVoltage", Kind::Number, "input.voltage", nullptr, int(Number::inputVoltage)},
    {"inputFrequency", Kind::Number, "input.frequency", nullptr, int(Number::inputFrequency)},
    {"inputVoltageNominal", Kind::Number, "input.voltage.nominal", nullptr, int(Number::inputVoltageNominal)},
    {"inputCurrent", Kind::Number, "input.current", nullptr, int(Number::inputCurrent)},
    {"outputVoltage", Kind::Number, "output.voltage", nullptr, int(Number::outputVoltage)},
    {"outputFrequency", Kind::Number, "output.frequency", nullptr, int(Number::outputFrequency)},
    {"outputCurrent", Kind::Number, "output.current", nullptr, int(Number::outputCurrent)},
    {"outputPower", Kind::Number, "output.power", nullptr, int(Number::outputPower)},
    {"outputRealPower", Kind::Number, "output.realpower", nullptr, int(Number::outputRealPower)},
    {"upsStatus", Kind::Text, "ups.status", nullptr, int(Text::upsStatus)},
    {"upsLoad", Kind::Number, "ups.load", nullptr, int(Number::upsLoad)},
    {"upsModel", Kind::Text, "ups.model", "device.model", int(Text::upsModel)},
    {"upsManufacturer", Kind::Text, "ups.mfr", "device.mfr", int(Text::upsManufacturer)},
    {"upsSerial", Kind::Text, "ups.serial", "device.serial", int(Text::upsSerial)},
    {"upsFirmware", Kind::Text, "ups.firmware", nullptr, int(Text::upsFirmware)},
    {"upsTemperature", Kind::Number, "ups.temperature", nullptr, int(Number::upsTemperature)},
    {"upsPower", Kind::Number, "ups.power", nullptr, int(Number::upsPower)},
    {"upsRealPower", Kind::Number, "ups.realpower", nullptr, int(Number::upsRealPower)},
    {"upsPowerNominal", Kind::Number, "ups.power.nominal", nullptr, int(Number::upsPowerNominal)},
    {"upsTestResult", Kind::Text, "ups.test.result", nullptr, int(Text::upsTestResult)},
    {"upsTestDate", Kind::Text, "ups.test.date", nullptr, int(Text::upsTestDate)},
    {"upsType", Kind::Text, "ups.type", nullptr, int(Text::upsType)},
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

struct UPSStatus::Data : QSharedData
{
    QString name;
    QDateTime lastUpdated;
    quint32 numbersPresent = 0; // bit i: Number i is there
    quint16 textsPresent = 0;   // bit i: Text i is there, at its place in `texts`
    bool runtimePresent = false;
    qint64 runtime = 0;
    std::array<double, size_t(Number::count)> numbers{};
    QList<QString> texts; // the texts that are there, in the order of Text

    qsizetype textPlace(Text which) const { return std::popcount(quint32(textsPresent) & ((1u << int(which)) - 1)); }
};

UPSStatus::UPSStatus() : d(new Data)
{
    static_assert(sizeof(Data) <= 300, "one snapshot's fixed part stays small: it is held once per UPS");
}
UPSStatus::~UPSStatus() = default;
UPSStatus::UPSStatus(const UPSStatus& other) = default;
UPSStatus& UPSStatus::operator=(const UPSStatus& other) = default;

// A moved-from status is still one, empty, as the fields it replaces were.
UPSStatus::UPSStatus(UPSStatus&& other) noexcept
    : d(std::exchange(other.d, QExplicitlySharedDataPointer<Data>(new Data)))
{}

UPSStatus& UPSStatus::operator=(UPSStatus&& other) noexcept
{
    d.swap(other.d);
    return *this;
}

const QString& UPSStatus::name() const
{
    return d->name;
}

void UPSStatus::setName(const QString& name)
{
    d.detach();
    d->name = name;
}

const QDateTime& UPSStatus::lastUpdated() const
{
    return d->lastUpdated;
}

void UPSStatus::setLastUpdated(const QDateTime& time)
{
    d.detach();
    d->lastUpdated = time;
}

std::optional<qint64> UPSStatus::batteryRuntime() const
{
    return d->runtimePresent ? std::optional<qint64>(d->runtime) : std::nullopt;
}

void UPSStatus::setBatteryRuntime(std::optional<qint64> seconds)
{
    d.detach();
    d->runtimePresent = seconds.has_value();
    d->runtime = seconds.value_or(0);
}

std::optional<QString> UPSStatus::text(Text which) const
{
    if (!(d->textsPresent & (1u << int(which)))) {
        return std::nullopt;
    }
    return d->texts.at(d->textPlace(which));
}

bool UPSStatus::hasFlag(QLatin1String flag) const
{
    return (d->textsPresent & (1u << int(Text::upsStatus))) &&
           hasStatusFlag(QStringView(d->texts.at(d->textPlace(Text::upsStatus))), flag);
}

void UPSStatus::setText(Text which, std::optional<QString> value)
{
    if (text(which) == value) {
        return; // a snapshot shared with others stays shared
    }
    d.detach();
    const quint16 bit = quint16(1u << int(which));
    const qsizetype place = d->textPlace(which);
    const bool present = d->textsPresent & bit;
    if (value && present) {
        d->texts[place] = std::move(*value);
    } else if (value) {
        d->texts.insert(place, std::move(*value));
        d->textsPresent |= bit;
    } else if (present) {
        d->texts.removeAt(place);
        d->textsPresent &= quint16(~bit);
    }
}

std::optional<double> UPSStatus::number(Number which) const
{
    if (!(d->numbersPresent & (1u << int(which)))) {
        return std::nullopt;
    }
    return d->numbers[size_t(which)];
}

void UPSStatus::setNumber(Number which, std::optional<double> value)
{
    d.detach();
    const quint32 bit = 1u << int(which);
    d->numbersPresent = value ? d->numbersPresent | bit : d->numbersPresent & ~bit;
    d->numbers[size_t(which)] = value.value_or(0);
}

qsizetype UPSStatus::heldBytes() const
{
    qsizetype bytes = qsizetype(sizeof(Data)) + d->name.capacity() * qsizetype(sizeof(QChar));
    bytes += d->texts.capacity() * qsizetype(sizeof(QString));
    for (const QString& text : d->texts) {
        bytes += text.capacity() * qsizetype(sizeof(QChar));
    }
    return bytes;
}

std::optional<double> parseNutNumber(QStringView value)
{
    // A literal strtod accepts is plain ASCII and short; anything else cannot convert completely.
    char buffer[64];
    if (value.isEmpty() || value.size() >= qsizetype(sizeof buffer) || value.front().isSpace()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == 0 || c > 0x7f) {
            return std::nullopt;
        }
        buffer[i] = char(c);
    }
    buffer[value.size()] = '\0';
    // strtod follows the process locale, which Qt sets from the environment; NUT numbers are C-locale.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const double number = strtod_l(buffer, &end, cLocale);
    if (end != buffer + value.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<qint64> parseNutInteger(QStringView value)
{
    qsizetype start = 0;
    if (!value.isEmpty() && (value.front() == QLatin1Char('+') || value.front() == QLatin1Char('-'))) {
        start = 1;
    }
    if (start == value.size()) {
        return std::nullopt;
    }
    for (qsizetype i = start; i < value.size(); ++i) {
        if (value[i] < QLatin1Char('0') || value[i] > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

namespace {

// A value found for a field: a view into the reply or the table it was read from, or a copy
// of its own when the reply's words had to be put together.
class FoundValue
{
public:
    FoundValue() = default;
    FoundValue(const FoundValue&) = delete; // a copy's view would still point into this one
    FoundValue& operator=(const FoundValue&) = delete;

    void set(QStringView value, bool lasting)
    {
        present_ = true;
        if (lasting) {
            view_ = value;
            owned_.clear();
        } else {
            owned_ = value.toString();
            view_ = owned_;
        }
    }
    bool isPresent() const { return present_; }
    QStringView view() const { return view_; }

private:
    bool present_ = false;
    QStringView view_;
    QString owned_;
};

// The values found for each field: [0] its own variable, [1] its fallback.
using FoundValues = std::array<std::array<FoundValue, 2>, std::size(fields)>;

// A text that many UPSes and every poll repeat ("OL", a model's name) is shared with the last
// snapshot that had it instead of copied again: a small cache of the texts last read, by hash. A
// text that finds its place taken (a serial number) takes it; nothing else depends on it.
QString sharedText(QStringView text)
{
    static constexpr qsizetype longest = 64;
    if (text.isEmpty() || text.size() > longest) {
        return text.toString();
    }
    thread_local std::array<QString, 64> recent;
    QString& place = recent[qHash(text) % recent.size()];
    if (place != text) {
        place = text.toString();
    }
    return place;
}

UPSStatus statusOf(const FoundValues& found, const QString& upsName, const QDateTime& readAt)
{
    UPSStatus status;
    status.setName(upsName);
    for (size_t i = 0; i < std::size(fields); ++i) {
        const FieldRef& field = fields[i];
        const FoundValue& value = found[i][0].isPresent() ? found[i][0] : found[i][1];
        if (!value.isPresent()) {
            continue;
        }
        // Only texts become strings of their own; numbers are read from the reply itself.
        switch (field.kind) {
        case Kind::Text:
            status.setText(Text(field.index), sharedText(value.view()));
            break;
        case Kind::Number:
            status.setNumber(Number(field.index), parseNutNumber(value.view()));
            break;
        case Kind::Integer:
            status.setBatteryRuntime(parseNutInteger(value.view()));
            break;
        case Kind::Name:
        case Kind::Date:
            break;
        }
    }
    // The moment the snapshot describes.
    status.setLastUpdated(readAt);
    return status;
}

} // namespace

UPSStatus UPSStatus::fromVariables(const VariableTable& variables, const QString& upsName, const QDateTime& readAt)
{
    FoundValues found;
    const std::vector<WantedVariable>& wanted = wantedVariables();
    auto want = wanted.begin();
    for (auto it = variables.begin(); it != variables.end() && want != wanted.end(); ++it) {
        while (want != wanted.end() && want->name < it.key()) {
            ++want;
        }
        if (want != wanted.end() && want->name == it.key()) {
            found[want->field][want->isFallback ? 1 : 0].set(it.value(), true);
            ++want;
        }
    }
    return statusOf(found, upsName, readAt);
}

UPSStatus UPSStatus::fromVariableLines(const QString& reply, const QString& upsName, const QDateTime& readAt)
{
    // One pass over the reply: only the texts a field takes become strings of their own; a later
    // line of the same variable wins, as in a table.
    FoundValues found;
    const std::vector<WantedVariable>& wanted = wantedVariables();
    const QChar* const replyBegin = reply.constData();
    const QChar* const replyEnd = replyBegin + reply.size();
    NutProtocol::forEachVariable(reply, [&](QStringView name, QStringView value) {
        const auto want =
            std::lower_bound(wanted.begin(), wanted.end(), name,
                             [](const WantedVariable& w, QStringView n) { return QStringView(w.name) < n; });
        if (want != wanted.end() && QStringView(want->name) == name) {
            // A value put together from several words lives only as long as its line.
            const std::less<const QChar*> before;
            const bool inReply = value.isEmpty() ||
                                 (!before(value.data(), replyBegin) && !before(replyEnd, value.data() + value.size()));
            found[want->field][want->isFallback ? 1 : 0].set(value, inReply);
        }
    });
    return statusOf(found, upsName, readAt);
}

QByteArray UPSStatus::toJson() const
{
    QStringList members;
    for (const FieldRef& field : fields) {
        const QString key = jsonString(QLatin1String(field.key)) + QLatin1Char(':');
        switch (field.kind) {
        case Kind::Name:
            members.append(key + jsonString(name()));
            break;
        case Kind::Text:
            if (const std::optional<QString> value = text(Text(field.index))) {
                members.append(key + jsonString(*value));
            }
            break;
        case Kind::Number:
            if (const std::optional<double> value = number(Number(field.index))) {
                members.append(key + jsonNumber(*value));
            }
            break;
        case Kind::Integer:
            if (const std::optional<qint64> runtime = batteryRuntime()) {
                members.append(key + QString::number(*runtime));
            }
            break;
        case Kind::Date:
            members.append(key + jsonString(lastUpdated().toUTC().toString(Qt::ISODateWithMs)));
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
        const bool present = !value.isUndefined() && !value.isNull();
        switch (field.kind) {
        case Kind::Name:
            if (!value.isString()) {
                return std::nullopt;
            }
            status.setName(value.toString());
            break;
        case Kind::Text:
            if (present) {
                status.setText(Text(field.index), value.toString());
            }
            break;
        case Kind::Number:
            if (present) {
                status.setNumber(Number(field.index), readJsonNumber(value));
            }
            break;
        case Kind::Integer:
            if (present && value.isDouble()) {
                status.setBatteryRuntime(value.toInteger());
            }
            break;
        case Kind::Date: {
            const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
            if (!time.isValid()) {
                return std::nullopt;
            }
            status.setLastUpdated(time.toUTC());
        } break;
        }
    }
    return status;
}

bool UPSStatus::operator==(const UPSStatus& other) const
{
    return d == other.d || (d->lastUpdated == other.d->lastUpdated && sameReadings(other));
}

bool UPSStatus::sameReadings(const UPSStatus& other) const
{
    if (d == other.d) {
        return true;
    }
    const Data& a = *d;
    const Data& b = *other.d;
    if (a.numbersPresent != b.numbersPresent || a.textsPresent != b.textsPresent || a.texts != b.texts ||
        a.name != b.name || batteryRuntime() != other.batteryRuntime()) {
        return false;
    }
    // As optionals compare: a NaN reading equals nothing, not even itself.
    for (size_t i = 0; i < a.numbers.size(); ++i) {
        if ((a.numbersPresent & (1u << i)) && !(a.numbers[i] == b.numbers[i])) {
            return false;
        }
    }
    return true;
}
