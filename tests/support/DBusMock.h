#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariantList>

// Talks to a python-dbusmock object through its org.freedesktop.DBus.Mock interface.
class DBusMock
{
public:
    DBusMock(QDBusConnection bus, QString service, QString path) : bus_(std::move(bus)), service_(service), path_(path)
    {}
    static DBusMock notifications();
    static DBusMock logind();

    // The arguments of every call of `method` so far, oldest first.
    QList<QVariantList> calls(const QString& method) const;
    void clearCalls() const;
    void emitSignal(const QString& interface, const QString& name, const QString& signature,
                    const QVariantList& arguments) const;
    // Replaces `method` with one whose Python body is `code` (for example one that raises).
    void addMethod(const QString& interface, const QString& method, const QString& inSignature,
                   const QString& outSignature, const QString& code) const;

private:
    QDBusConnection bus_;
    QString service_;
    QString path_;
};
