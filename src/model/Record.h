#pragma once

#include "core/HeapOptional.h"

#include <QObject>
#include <QUuid>

class Record;

// Who keeps track of what changed: the store context, told before the `changed` signal goes out.
// An interface rather than a connection, so that a record costs no signal-slot connection.
class RecordTracker
{
public:
    virtual void recordChanged(Record* record) = 0;

protected:
    ~RecordTracker() = default;
};

// Base of the persistent records. A record is identified by its `id`, fixed at creation; every
// setter that changes a field emits `changed()`, which the windows redraw from and the store
// context uses to know what to save.
class Record : public QObject
{
    Q_OBJECT
public:
    QUuid id() const { return id_; }
    // The identifier as text: canonical, 36 characters, upper-case (credential accounts, logs).
    QString idText() const { return uuidText(id_); }
    static QString uuidText(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toUpper(); }
    // Told of every change from now on (none: nobody is).
    void setTracker(RecordTracker* tracker) { tracker_ = tracker; }

Q_SIGNALS:
    void changed();

protected:
    explicit Record(QUuid id) : id_(id) {}

    template <typename T>
    void assign(T& field, const T& value)
    {
        if (field == value) {
            return;
        }
        field = value;
        markChanged();
    }
    template <typename T>
    void assign(HeapOptional<T>& field, const std::optional<T>& value)
    {
        if (field == value) {
            return;
        }
        field = value;
        markChanged();
    }
    void markChanged()
    {
        if (tracker_) {
            tracker_->recordChanged(this);
        }
        Q_EMIT changed();
    }

private:
    QUuid id_;
    RecordTracker* tracker_ = nullptr;
};

// Passed to a record's constructor by the store when it rebuilds a record from a row.
struct RestoreTag
{};
