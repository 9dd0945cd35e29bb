#pragma once

#include "model/KeychainManager.h"
#include "model/Record.h"

#include <algorithm>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QPointer>

class ShutdownRule;

// One NUT server and the one UPS on it that is watched.
class NUTServer : public Record
{
    Q_OBJECT
public:
    NUTServer(QString name, QString host, int port, QString upsName);
    NUTServer(RestoreTag, QUuid id);
    // A record of the UPower UPS device `deviceKey` (see upowerDevice), which powers this
    // computer; its host is empty and its port 0.
    static NUTServer* forUPowerDevice(const QString& name, const QString& upsName, const QString& deviceKey);

    QString name() const { return name_; }
    void setName(const QString& value) { assign(name_, value); }
    QString host() const { return host_; }
    void setHost(const QString& value) { assign(host_, value); }
    int port() const { return port_; }
    void setPort(const int& value) { assign(port_, value); }
    QString upsName() const { return upsName_; }
    void setUpsName(const QString& value) { assign(upsName_, value); }
    // Legacy places of the credentials; they live in the system keyring now.
    std::optional<QString> username() const { return username_; }
    void setUsername(const std::optional<QString>& value) { assign(username_, value); }
    std::optional<QString> password() const { return password_; }
    void setPassword(const std::optional<QString>& value) { assign(password_, value); }
    bool isEnabled() const { return isEnabled_; }
    void setIsEnabled(const bool& value) { assign(isEnabled_, value); }
    // How many of this computer's power supplies the UPS feeds (NUT's power value); 0: the UPS is
    // only watched. A UPS that feeds one or more: Orvik logs in as a secondary (the primary waits
    // for it before cutting the power), and a critical state of the UPS shuts the computer down
    // when fewer supplies than the settings' `minimumSupplies` are left safe. Stored in the
    // column `powersThisComputer`, where 1 meant "powers this computer" before.
    int powerValue() const { return powerValue_; }
    void setPowerValue(const int& value) { assign(powerValue_, value); }
    bool powersThisComputer() const { return powerValue_ > 0; }
    // On: at least one supply (a value already above 1 stays); off: none.
    void setPowersThisComputer(bool value) { setPowerValue(value ? std::max(powerValue_, 1) : 0); }
    // TLS on the server's connections: "Off", "When offered" or "Required" (see TlsModes). Rows
    // from before TLS load as "Off", so what works goes on working; the editor proposes "When
    // offered" for a new server.
    QString tlsMode() const { return tlsMode_; }
    void setTlsMode(const QString& value) { assign(tlsMode_, value); }
    // A PEM file of CAs trusted for this server, besides the system's.
    std::optional<QString> tlsCAFile() const { return tlsCAFile_; }
    void setTlsCAFile(const std::optional<QString>& value) { assign(tlsCAFile_, value); }
    // The SHA-256 fingerprint of a certificate the user trusted as it is: lower-case hex, no colons.
    std::optional<QString> tlsPinnedSHA256() const { return tlsPinnedSHA256_; }
    void setTlsPinnedSHA256(const std::optional<QString>& value) { assign(tlsPinnedSHA256_, value); }
    // The server has spoken TLS with Orvik: in "When offered", a plain answer later is a downgrade.
    bool tlsWasOffered() const { return tlsWasOffered_; }
    void setTlsWasOffered(const bool& value) { assign(tlsWasOffered_, value); }
    // Where the UPS is read: "nut" (a NUT server's UPS, over the network) or "upower" (a UPS device
    // of this computer's UPower, which needs no host, port, credentials or TLS). Rows from before
    // the second kind load as "nut".
    static inline const QString nutKind = QStringLiteral("nut");
    static inline const QString upowerKind = QStringLiteral("upower");
    QString kind() const { return kind_; }
    void setKind(const QString& value) { assign(kind_, value); }
    bool isUPower() const { return kind_ == upowerKind; }
    // What finds a UPower device again after it is plugged in again: its serial number, else its
    // native path (never its object path, which changes with each plug).
    std::optional<QString> upowerDevice() const { return upowerDevice_; }
    void setUpowerDevice(const std::optional<QString>& value) { assign(upowerDevice_, value); }
    // The keyring item of the credentials when several records of one server share it (records
    // added together from one server, with one user); absent: the record's own item, under its id.
    std::optional<QString> credentialsAccount() const { return credentialsAccount_; }
    void setCredentialsAccount(const std::optional<QString>& value) { assign(credentialsAccount_, value); }
    // Where this record's credentials live in the keyring.
    QString keyringAccount() const { return credentialsAccount_.value_or(idText()); }
    // A shared item's account for records of host:port: made once, when they are added together.
    static QString sharedAccount(const QString& host, int port, const QUuid& group);
    // Battery care. The day the battery was put in, as the user said it or recorded a new one
    // ("2024-10-01"); absent: what the UPS reports (battery.date, else battery.mfr.date).
    std::optional<QString> batteryInstalledOn() const { return batteryInstalledOn_; }
    void setBatteryInstalledOn(const std::optional<QString>& value) { assign(batteryInstalledOn_, value); }
    // How long a battery lasts here: it is to be replaced this many months after it was put in.
    int batteryLifeMonths() const { return batteryLifeMonths_; }
    void setBatteryLifeMonths(const int& value) { assign(batteryLifeMonths_, value); }
    // The day the last replacement reminder was shown ("2028-09-01"): it comes again a month later.
    std::optional<QString> batteryReminderOn() const { return batteryReminderOn_; }
    void setBatteryReminderOn(const std::optional<QString>& value) { assign(batteryReminderOn_, value); }
    // A scheduled battery self-test: "off", "monthly" or "quarterly" (January, April, July,
    // October), on `selfTestDay` (1 to 28) at `selfTestHour` (0 to 23, local time).
    QString selfTestSchedule() const { return selfTestSchedule_; }
    void setSelfTestSchedule(const QString& value) { assign(selfTestSchedule_, value); }
    int selfTestDay() const { return selfTestDay_; }
    void setSelfTestDay(const int& value) { assign(selfTestDay_, value); }
    int selfTestHour() const { return selfTestHour_; }
    void setSelfTestHour(const int& value) { assign(selfTestHour_, value); }
    // When the scheduled test last ran (or was given up for its period).
    std::optional<QDateTime> selfTestLastRun() const { return selfTestLastRun_; }
    void setSelfTestLastRun(const std::optional<QDateTime>& value) { assign(selfTestLastRun_, value); }
    // The server's rules, oldest first. Changed through ShutdownRule::setServer.
    QList<ShutdownRule*> shutdownRules() const;
    bool hasShutdownRules() const;
    QDateTime createdAt() const { return createdAt_; }
    void setCreatedAt(const QDateTime& value) { assign(createdAt_, value); }
    QDateTime modifiedAt() const { return modifiedAt_; }
    void setModifiedAt(const QDateTime& value) { assign(modifiedAt_, value); }

    void clearLegacyCredentials();

    // Saves the credentials in the keyring under keyringAccount(); throws KeychainError.
    void storeCredentials(const std::optional<QString>& username, const std::optional<QString>& password,
                          KeychainManager& keychain) const;
    // Copies the legacy credentials of this record into the keyring (the record keeps them; the
    // caller clears them). Logs the outcome and never throws. Returns whether they are safe in the
    // keyring (true too when there was nothing to copy).
    bool migrateCredentials(KeychainManager& keychain) const;

private:
    friend class ShutdownRule;
    void attachRule(ShutdownRule* rule);
    void detachRule(ShutdownRule* rule);

    QString name_;
    QString host_;
    int port_ = 3493;
    QString upsName_;
    // The optional texts most records lack are kept on the heap: one pointer each when absent.
    HeapOptional<QString> username_;
    HeapOptional<QString> password_;
    bool isEnabled_ = true;
    int powerValue_ = 0;
    QString tlsMode_ = QStringLiteral("Off");
    HeapOptional<QString> tlsCAFile_;
    HeapOptional<QString> tlsPinnedSHA256_;
    bool tlsWasOffered_ = false;
    QString kind_ = nutKind;
    HeapOptional<QString> upowerDevice_;
    HeapOptional<QString> credentialsAccount_;
    HeapOptional<QString> batteryInstalledOn_;
    int batteryLifeMonths_ = 48;
    HeapOptional<QString> batteryReminderOn_;
    QString selfTestSchedule_ = QStringLiteral("off");
    int selfTestDay_ = 1;
    int selfTestHour_ = 10;
    std::optional<QDateTime> selfTestLastRun_;
    QList<QPointer<ShutdownRule>> shutdownRules_;
    QDateTime createdAt_;
    QDateTime modifiedAt_;
};
