#pragma once

#include "nut/NutProtocol.h"

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// One snapshot of a UPS as its NUT server reported it. Raw facts only: the NUT status flags stay
// inside `upsStatus` and every consumer tests that text itself.
struct UPSStatus
{
    QString name;
    std::optional<QString> description;
    std::optional<QString> serverName;
    std::optional<double> batteryCharge;
    std::optional<qint64> batteryRuntime; // seconds
    std::optional<double> batteryVoltage;
    std::optional<double> batteryLow;
    std::optional<double> batteryTemperature;
    std::optional<QString> batteryDate;
    std::optional<QString> batteryMfrDate;
    std::optional<double> inputVoltage;
    std::optional<double> inputFrequency;
    std::optional<double> inputVoltageNominal;
    std::optional<double> inputCurrent;
    std::optional<double> outputVoltage;
    std::optional<double> outputFrequency;
    std::optional<double> outputCurrent;
    std::optional<double> outputPower;
    std::optional<double> outputRealPower;
    std::optional<QString> upsStatus;
    std::optional<double> upsLoad;
    std::optional<QString> upsModel;
    std::optional<QString> upsManufacturer;
    std::optional<QString> upsSerial;
    std::optional<QString> upsFirmware;
    std::optional<double> upsTemperature;
    std::optional<double> upsPower;
    std::optional<double> upsRealPower;
    std::optional<double> upsPowerNominal;
    std::optional<QString> upsTestResult;
    std::optional<QString> upsTestDate;
    std::optional<QString> upsType;
    QDateTime lastUpdated; // UTC

    // Builds a snapshot from a LIST VAR table, read at `readAt`. Never fails: a missing variable,
    // or one whose value does not convert, leaves its field absent.
    static UPSStatus fromVariables(const VariableTable& variables, const QString& upsName, const QDateTime& readAt);

    // A JSON object whose keys are the field names in declaration order; absent fields are left out.
    // Non-finite numbers are written as the strings "nan", "inf" and "-inf" so that they survive.
    QByteArray toJson() const;
    // Reads what toJson() writes; nullopt when `name` or `lastUpdated` is missing or malformed.
    static std::optional<UPSStatus> fromJson(const QJsonObject& object);

    bool operator==(const UPSStatus& other) const;
};

// A complete C-locale floating-point literal as strtod reads it (including hex, inf and nan),
// with no surrounding white space.
std::optional<double> parseNutNumber(const QString& value);
// An optional single sign and decimal digits only, within 64 bits.
std::optional<qint64> parseNutInteger(const QString& value);
