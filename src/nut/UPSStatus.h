#pragma once

#include "nut/NutProtocol.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>
#include <QJsonObject>
#include <QList>
#include <QString>

// One snapshot of a UPS as its NUT server reported it. Raw facts only: the NUT status flags stay
// inside `upsStatus` and every consumer tests that text itself.
//
// A value that is shared, not copied: every copy (the client's, the monitor's table, a signal's
// argument, a rule being evaluated) points at the same packed snapshot, which a setter copies
// first if anyone else still sees it. The snapshot holds which readings are there (a mask), the
// numbers side by side, and the texts that are there in one list.
class UPSStatus
{
public:
    // The texts and numbers a snapshot may hold, in the order of toJson().
    enum class Text : quint8 {
        description,
        serverName,
        batteryDate,
        batteryMfrDate,
        upsStatus,
        upsModel,
        upsManufacturer,
        upsSerial,
        upsFirmware,
        upsTestResult,
        upsTestDate,
        upsType,
        count
    };
    enum class Number : quint8 {
        batteryCharge,
        batteryVoltage,
        batteryLow,
        batteryTemperature,
        inputVoltage,
        inputFrequency,
        inputVoltageNominal,
        inputCurrent,
        outputVoltage,
        outputFrequency,
        outputCurrent,
        outputPower,
        outputRealPower,
        upsLoad,
        upsTemperature,
        upsPower,
        upsRealPower,
        upsPowerNominal,
        count
    };

    UPSStatus();
    ~UPSStatus();
    UPSStatus(const UPSStatus& other);
    UPSStatus(UPSStatus&& other) noexcept;
    UPSStatus& operator=(const UPSStatus& other);
    UPSStatus& operator=(UPSStatus&& other) noexcept;

    const QString& name() const;
    void setName(const QString& name);
    // The moment the snapshot describes (UTC).
    const QDateTime& lastUpdated() const;
    void setLastUpdated(const QDateTime& time);
    std::optional<qint64> batteryRuntime() const; // seconds
    void setBatteryRuntime(std::optional<qint64> seconds);
    std::optional<QString> text(Text which) const;
    // Whether ups.status holds the flag `flag` as a word ("OB", "LB"), without copying the text:
    // every status of every UPS is looked at this way.
    bool hasFlag(QLatin1String flag) const;
    void setText(Text which, std::optional<QString> value);
    std::optional<double> number(Number which) const;
    void setNumber(Number which, std::optional<double> value);

    std::optional<QString> description() const { return text(Text::description); }
    void setDescription(std::optional<QString> value) { setText(Text::description, std::move(value)); }
    std::optional<QString> serverName() const { return text(Text::serverName); }
    void setServerName(std::optional<QString> value) { setText(Text::serverName, std::move(value)); }
    std::optional<QString> batteryDate() const { return text(Text::batteryDate); }
    void setBatteryDate(std::optional<QString> value) { setText(Text::batteryDate, std::move(value)); }
    std::optional<QString> batteryMfrDate() const { return text(Text::batteryMfrDate); }
    void setBatteryMfrDate(std::optional<QString> value) { setText(Text::batteryMfrDate, std::move(value)); }
    std::optional<QString> upsStatus() const { return text(Text::upsStatus); }
    void setUpsStatus(std::optional<QString> value) { setText(Text::upsStatus, std::move(value)); }
    std::optional<QString> upsModel() const { return text(Text::upsModel); }
    void setUpsModel(std::optional<QString> value) { setText(Text::upsModel, std::move(value)); }
    std::optional<QString> upsManufacturer() const { return text(Text::upsManufacturer); }
    void setUpsManufacturer(std::optional<QString> value) { setText(Text::upsManufacturer, std::move(value)); }
    std::optional<QString> upsSerial() const { return text(Text::upsSerial); }
    void setUpsSerial(std::optional<QString> value) { setText(Text::upsSerial, std::move(value)); }
    std::optional<QString> upsFirmware() const { return text(Text::upsFirmware); }
    void setUpsFirmware(std::optional<QString> value) { setText(Text::upsFirmware, std::move(value)); }
    std::optional<QString> upsTestResult() const { return text(Text::upsTestResult); }
    void setUpsTestResult(std::optional<QString> value) { setText(Text::upsTestResult, std::move(value)); }
    std::optional<QString> upsTestDate() const { return text(Text::upsTestDate); }
    void setUpsTestDate(std::optional<QString> value) { setText(Text::upsTestDate, std::move(value)); }
    std::optional<QString> upsType() const { return text(Text::upsType); }
    void setUpsType(std::optional<QString> value) { setText(Text::upsType, std::move(value)); }
    std::optional<double> batteryCharge() const { return number(Number::batteryCharge); }
    void setBatteryCharge(std::optional<double> value) { setNumber(Number::batteryCharge, value); }
    std::optional<double> batteryVoltage() const { return number(Number::batteryVoltage); }
    void setBatteryVoltage(std::optional<double> value) { setNumber(Number::batteryVoltage, value); }
    std::optional<double> batteryLow() const { return number(Number::batteryLow); }
    void setBatteryLow(std::optional<double> value) { setNumber(Number::batteryLow, value); }
    std::optional<double> batteryTemperature() const { return number(Number::batteryTemperature); }
    void setBatteryTemperature(std::optional<double> value) { setNumber(Number::batteryTemperature, value); }
    std::optional<double> inputVoltage() const { return number(Number::inputVoltage); }
    void setInputVoltage(std::optional<double> value) { setNumber(Number::inputVoltage, value); }
    std::optional<double> inputFrequency() const { return number(Number::inputFrequency); }
    void setInputFrequency(std::optional<double> value) { setNumber(Number::inputFrequency, value); }
    std::optional<double> inputVoltageNominal() const { return number(Number::inputVoltageNominal); }
    void setInputVoltageNominal(std::optional<double> value) { setNumber(Number::inputVoltageNominal, value); }
    std::optional<double> inputCurrent() const { return number(Number::inputCurrent); }
    void setInputCurrent(std::optional<double> value) { setNumber(Number::inputCurrent, value); }
    std::optional<double> outputVoltage() const { return number(Number::outputVoltage); }
    void setOutputVoltage(std::optional<double> value) { setNumber(Number::outputVoltage, value); }
    std::optional<double> outputFrequency() const { return number(Number::outputFrequency); }
    void setOutputFrequency(std::optional<double> value) { setNumber(Number::outputFrequency, value); }
    std::optional<double> outputCurrent() const { return number(Number::outputCurrent); }
    void setOutputCurrent(std::optional<double> value) { setNumber(Number::outputCurrent, value); }
    std::optional<double> outputPower() const { return number(Number::outputPower); }
    void setOutputPower(std::optional<double> value) { setNumber(Number::outputPower, value); }
    std::optional<double> outputRealPower() const { return number(Number::outputRealPower); }
    void setOutputRealPower(std::optional<double> value) { setNumber(Number::outputRealPower, value); }
    std::optional<double> upsLoad() const { return number(Number::upsLoad); }
    void setUpsLoad(std::optional<double> value) { setNumber(Number::upsLoad, value); }
    std::optional<double> upsTemperature() const { return number(Number::upsTemperature); }
    void setUpsTemperature(std::optional<double> value) { setNumber(Number::upsTemperature, value); }
    std::optional<double> upsPower() const { return number(Number::upsPower); }
    void setUpsPower(std::optional<double> value) { setNumber(Number::upsPower, value); }
    std::optional<double> upsRealPower() const { return number(Number::upsRealPower); }
    void setUpsRealPower(std::optional<double> value) { setNumber(Number::upsRealPower, value); }
    std::optional<double> upsPowerNominal() const { return number(Number::upsPowerNominal); }
    void setUpsPowerNominal(std::optional<double> value) { setNumber(Number::upsPowerNominal, value); }

    // Builds a snapshot from a LIST VAR table, read at `readAt`. Never fails: a missing variable,
    // or one whose value does not convert, leaves its field absent.
    static UPSStatus fromVariables(const VariableTable& variables, const QString& upsName, const QDateTime& readAt);
    // The same from a LIST VAR reply itself, in one pass without a table (the steady polls).
    static UPSStatus fromVariableLines(const QString& reply, const QString& upsName, const QDateTime& readAt);

    // A JSON object whose keys are the field names in declaration order; absent fields are left out.
    // Non-finite numbers are written as the strings "nan", "inf" and "-inf" so that they survive.
    QByteArray toJson() const;
    // Reads what toJson() writes; nullopt when `name` or `lastUpdated` is missing or malformed.
    static std::optional<UPSStatus> fromJson(const QJsonObject& object);

    bool operator==(const UPSStatus& other) const;
    // Equal but perhaps for the moment they describe: the same readings read again.
    bool sameReadings(const UPSStatus& other) const;

    // The bytes one snapshot holds, whoever shares it (for the benchmarks).
    qsizetype heldBytes() const;

private:
    struct Data;
    QExplicitlySharedDataPointer<Data> d;
};

// A complete C-locale floating-point literal as strtod reads it (including hex, inf and nan),
// with no surrounding white space.
std::optional<double> parseNutNumber(QStringView value);
// An optional single sign and decimal digits only, within 64 bits.
std::optional<qint64> parseNutInteger(QStringView value);
