/*
 * Implements how servers, shutdown rules and settings are created, linked and restored. A rule
 * points to its server and the server lists its rules; setServer is what keeps both ends in step,
 * through attachRule and detachRule. New records get a fresh id and UTC times, while the
 * RestoreTag constructors set the id alone and leave the fields to be filled from a row.
 */
#include "core/Log.h"
#include "model/AppSettings.h"
#include "model/KeychainManager.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"

#include <algorithm>

namespace {
QDateTime now()
{
    return QDateTime::currentDateTimeUtc();
}
} // namespace

// --- NUTServer ---

NUTServer::NUTServer(QString name, QString host, int port, QString upsName)
    : Record(QUuid::createUuid()), name_(std::move(name)), host_(std::move(host)), port_(port),
      upsName_(std::move(upsName)), createdAt_(now()), modifiedAt_(createdAt_)
{}

NUTServer* NUTServer::forUPowerDevice(const QString& name, const QString& upsName, const QString& deviceKey)
{
    // A UPower device has no network address, so host is empty and port is 0; the kind and the
    // device key identify it instead. The caller receives the new record through a bare pointer.
    auto* server = new NUTServer(name, QStringLiteral(""), 0, upsName);
    server->setKind(upowerKind);
    server->setUpowerDevice(deviceKey);
    server->setPowersThisComputer(true);
    return server;
}

NUTServer::NUTServer(RestoreTag, QUuid id) : Record(id) {}

QList<ShutdownRule*> NUTServer::shutdownRules() const
{
    QList<ShutdownRule*> rules;
    // Entries are QPointers, which turn null when a rule is destroyed, so nulls are passed over
    // here and in hasShutdownRules.
    for (const auto& rule : shutdownRules_) {
        if (rule) {
            rules.append(rule);
        }
    }
    return rules;
}

bool NUTServer::hasShutdownRules() const
{
    return std::any_of(shutdownRules_.cbegin(), shutdownRules_.cend(), [](const auto& rule) { return !rule.isNull(); });
}

void NUTServer::clearLegacyCredentials()
{
    setUsername(std::nullopt);
    setPassword(std::nullopt);
}

void NUTServer::storeCredentials(const std::optional<QString>& username, const std::optional<QString>& password,
                                 KeychainManager& keychain) const
{
    // A shared item names the server, not one of its UPSes.
    const QString label = credentialsAccount_ ? host_ + QLatin1Char(':') + QString::number(port_) : name_;
    // With a shared account, host "nas" and port 3493 give the label "nas:3493"; otherwise the
    // server's own name is the label.
    keychain.saveCredentials(username, password, keyringAccount(), KeychainManager::itemLabel(label, username));
}

QString NUTServer::sharedAccount(const QString& host, int port, const QUuid& group)
{
    return QStringLiteral("server:%1:%2:%3").arg(host).arg(port).arg(uuidText(group));
}

bool NUTServer::migrateCredentials(KeychainManager& keychain) const
{
    // Nothing to move counts as success. On the other paths the fields stay filled even after a
    // successful save, since clearLegacyCredentials is a separate step.
    if (!username_ && !password_) {
        return true;
    }
    try {
        storeCredentials(username_, password_, keychain);
        logLine(QStringLiteral("Migrated credentials for server '%1' to the keyring").arg(name_));
        return true;
    } catch (const KeychainError& error) {
        logLine(QStringLiteral("ERROR: Failed to migrate credentials for server '%1': %2")
                    .arg(name_, error.localizedDescription()));
        return false;
    }
}

void NUTServer::attachRule(ShutdownRule* rule)
{
    // Nulls must go first, because the comparison below dereferences each entry it meets. Of rules
    // with equal creation times, the one attached later comes after.
    shutdownRules_.removeAll(nullptr);
    // Kept in creation order, so a server's rules always come back the same way.
    const auto position = std::upper_bound(
        shutdownRules_.begin(), shutdownRules_.end(), rule,
        [](ShutdownRule* a, const QPointer<ShutdownRule>& b) { return a->createdAt() < b->createdAt(); });
    shutdownRules_.insert(position, rule);
    markChanged();
}

void NUTServer::detachRule(ShutdownRule* rule)
{
    // A rule that was not listed causes no change notice.
    if (shutdownRules_.removeAll(rule) > 0) {
        markChanged();
    }
}

// --- ShutdownRule ---

ShutdownRule::ShutdownRule(QString name, ShutdownConditionType conditionType, ShutdownAction action,
                           ComparisonOperator comparisonOperator)
    : Record(QUuid::createUuid()), name_(std::move(name)), conditionType_(conditionType),
      comparisonOperator_(comparisonOperator), action_(action), createdAt_(now()), modifiedAt_(createdAt_)
{}

ShutdownRule::ShutdownRule(RestoreTag, QUuid id) : Record(id) {}

ShutdownRule::~ShutdownRule()
{
    // QPointers to this rule are cleared only later, in the QObject destructor, so the server can
    // still find the entry by its address.
    if (server_) {
        server_->detachRule(this);
    }
}

NUTServer* ShutdownRule::server() const
{
    return server_;
}

void ShutdownRule::setServer(NUTServer* server)
{
    if (server_ == server) {
        return;
    }
    if (server_) {
        server_->detachRule(this);
    }
    // Set before attachRule, whose change notice may lead a listener to ask the rule for its
    // server.
    server_ = server;
    if (server) {
        server->attachRule(this);
    }
    markChanged();
}

// --- AppSettings ---

AppSettings::AppSettings() : Record(QUuid::createUuid()), modifiedAt_(now()) {}

AppSettings::AppSettings(RestoreTag, QUuid id) : Record(id) {}
