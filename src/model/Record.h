#pragma once

#include <QObject>
#include <QUuid>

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
        Q_EMIT changed();
    }

private:
    QUuid id_;
};

// Passed to a record's constructor by the store when it rebuilds a record from a row.
struct RestoreTag
{};
