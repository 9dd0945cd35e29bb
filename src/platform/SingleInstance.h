#pragma once

#include <QObject>
#include <QString>

// One Orvik per user session: two monitors would run every rule twice. The first instance owns a
// well-known name on the session bus; a later one asks it to show its status window instead.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvik.Orvik")
public:
    static QString serviceName() { return QStringLiteral("org.orvik.Orvik"); }
    static QString objectPath() { return QStringLiteral("/org/orvik/Orvik"); }

    enum class Claim {
        First,          // this process owns the name now
        AlreadyRunning, // another instance owns it and was asked to show its status
        NoSessionBus,   // nothing to claim it on: the process runs alone and unchecked
    };

    explicit SingleInstance(QObject* parent = nullptr);
    // Takes the name, or hands over to the instance that has it. A short blocking exchange, made
    // once before the event loop runs.
    Claim claim();
    // Why the last claim ended as it did, for the log (empty for First).
    QString claimMessage() const { return claimMessage_; }

public Q_SLOTS:
    // Called by a later instance over the bus.
    Q_SCRIPTABLE void ShowStatus();

Q_SIGNALS:
    void showStatusRequested();

private:
    QString claimMessage_;
};
