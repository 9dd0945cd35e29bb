#pragma once

#include "core/Error.h"
#include "model/AppSettings.h"
#include "model/NUTServer.h"
#include "model/ShutdownRule.h"

#include <functional>
#include <optional>
#include <QCollator>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>

// A failed store operation; the description is SQLite's own text.
class StoreError : public Error
{
public:
    explicit StoreError(const QString& description) { setDescription(description); }
    QString category() const override { return QStringLiteral("StoreError"); }
};

class QSqlError;
// SQLite's own words for an error when it has them, Qt's otherwise.
QString sqlErrorText(const QSqlError& error);

// The one store context of the process: it holds every record as one object (so a change made
// in one window is seen by all, and in-memory fields such as conditionMetSince live in one place),
// and writes what changed to SQLite in one transaction on save().
class ModelContext : public QObject, private RecordTracker
{
    Q_OBJECT
public:
    template <typename T>
    using Filter = std::function<bool(const T&)>;
    template <typename T>
    using Order = std::function<bool(const T&, const T&)>;

    // Loads every record from an open database that has the schema. Throws StoreError.
    ModelContext(const QString& connectionName, QObject* parent = nullptr);
    ~ModelContext() override;

    // Records of one type: all of them (in load/insert order), or those passing `filter`, sorted by `order`.
    template <typename T>
    QList<T*> fetch(Filter<T> filter = {}, Order<T> order = {}) const;

    // Takes ownership of a new record; it is written at the next save().
    void insert(Record* record);
    // Deletes a record at the next save(); a server takes its rules with it.
    void deleteRecord(Record* record);
    // Writes every insertion, change and deletion in one transaction. On failure nothing is
    // written, the changes stay pending, and StoreError is thrown.
    void save();
    // save() for an edit the user made: a failure is logged as `failure` followed by its reason,
    // and the changes stay pending. Returns whether everything was written.
    bool saveOrLog(const QString& failure);
    bool hasChanges() const { return !dirty_.isEmpty() || !deleted_.isEmpty(); }
    // save() for the paths that must go on when the store fails (monitoring, rules): a failure is
    // logged with its reason, the same reason at most once a minute, and the changes stay pending
    // for the next save. `now` comes from the caller's clock. Returns whether everything was written.
    bool saveLoggingFailure(const QDateTime& now);

    // Set when the configuration on disk could not be opened and this context lives in memory:
    // the sentence the user is shown ("Your configuration could not be opened: ... Changes are
    // not saved."), and the folder that holds the file.
    struct StoreProblem
    {
        QString text;
        QString folder;
    };
    const std::optional<StoreProblem>& storeProblem() const { return storeProblem_; }
    void setStoreProblem(const QString& reason, const QString& folder);

    // The server with this id, without scanning them all.
    NUTServer* server(const QUuid& id) const { return serversById_.value(id); }
    // Another record keeps its credentials in the keyring item of `server` (UPSes of one server
    // added together share one).
    bool keyringItemShared(const NUTServer& server) const;

    // The settings record in use: the first one, or a new one with defaults (inserted, not saved).
    AppSettings* currentSettings();
    // The settings record when there is one, without making one.
    AppSettings* settingsRecord() const { return settings_.isEmpty() ? nullptr : settings_.first(); }

    // Orders by `name` as people read it in the user's language ("Server 10" after "server 9"
    // only when asked: `numeric`).
    template <typename T>
    static Order<T> byName(bool numeric = false);

Q_SIGNALS:
    // A record was inserted or deleted (field changes come from each record's own `changed`).
    void recordsChanged();

private:
    template <typename T>
    QList<T*>& listOf();
    template <typename T>
    const QList<T*>& listOf() const;
    template <typename T>
    void loadTable(const QHash<QString, NUTServer*>& servers);
    template <typename T>
    void writeRecord(T* record);
    void track(Record* record);
    void recordChanged(Record* record) override { dirty_.insert(record); }
    void execute(const QString& statement, const QVariantList& values = {});
    void releasePageCache();

    QString connectionName_;
    QList<NUTServer*> servers_;
    QList<ShutdownRule*> rules_;
    QList<AppSettings*> settings_;
    QHash<QUuid, NUTServer*> serversById_;
    QSet<Record*> dirty_;
    QString lastSaveFailure_;
    QDateTime lastSaveFailureLoggedAt_;
    QList<QPair<QString, QString>> deleted_; // table, id
    std::optional<StoreProblem> storeProblem_;
    bool recoverBeforeSave_ = false;
};

template <typename T>
QList<T*> ModelContext::fetch(Filter<T> filter, Order<T> order) const
{
    QList<T*> result;
    for (T* record : listOf<T>()) {
        if (!filter || filter(*record)) {
            result.append(record);
        }
    }
    if (order) {
        std::stable_sort(result.begin(), result.end(), [&](const T* a, const T* b) { return order(*a, *b); });
    }
    return result;
}

template <typename T>
ModelContext::Order<T> ModelContext::byName(bool numeric)
{
    auto collator = std::make_shared<QCollator>();
    // The C locale's collation compares code points and knows nothing of numbers.
    if (numeric && collator->locale().language() == QLocale::C) {
        collator->setLocale(QLocale(QLocale::English));
    }
    collator->setNumericMode(numeric);
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator](const T& a, const T& b) { return collator->compare(a.name(), b.name()) < 0; };
}
