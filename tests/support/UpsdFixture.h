#pragma once

#include <QString>

// A real upsd with the dummy-ups driver on a free loopback port, started through
// tools/demo-nut-server in a temporary directory; stopped when the fixture goes (and by the
// script's own watchdog if this process dies first).
class UpsdFixture
{
public:
    // `secondUps`: the server also serves "backup" (on battery, 64.5 %).
    explicit UpsdFixture(bool secondUps = false);
    // A server that also speaks TLS: `tlsKind` "good", "wrong-host" or "expired" (see
    // tools/demo-nut-server); its CA's certificate is caFile().
    explicit UpsdFixture(const QString& tlsKind);
    ~UpsdFixture();
    UpsdFixture(const UpsdFixture&) = delete;
    UpsdFixture& operator=(const UpsdFixture&) = delete;

    // False (with error()) when the server could not be started: a missing peer fails the test.
    bool isRunning() const { return !port_.isEmpty(); }
    QString error() const { return error_; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return port_.toUShort(); }
    QString upsName() const { return upsName_; }
    QString username() const { return username_; }
    QString password() const;
    QString passwordFile() const { return passwordFile_; }
    QString directory() const { return directory_; }
    QString caFile() const { return caFile_; }

    // Changes UPS variables (name, value, name, value...) in one go; clients see the change within
    // about two seconds.
    template <typename... Texts>
    bool set(const QString& variable, const QString& value, const Texts&... more)
    {
        return run(QStringList{QStringLiteral("set"), directory_, variable, value, QString(more)...});
    }
    // Lines sent one by one on a connection of their own, and the reply line of each.
    QStringList converse(const QStringList& lines) const;
    // GET NUMLOGINS of the UPS: how many clients the server counts as powered by it (-1: no answer).
    int numLogins() const;
    // FSD as the administrator: the server's order to shut down every computer on the UPS.
    bool orderForcedShutdown() const;
    // SET VAR as the administrator: the driver takes the value at once, with no file to re-read.
    bool setAsAdmin(const QString& variable, const QString& value) const;
    bool stopDriver();
    bool startDriver();
    bool stopUpsd();
    bool startUpsd();

    static QString scriptPath();

private:
    bool run(const QStringList& arguments, QByteArray* output = nullptr);
    void start(const QStringList& options);

    QString port_;
    QString upsName_;
    QString username_;
    QString passwordFile_;
    QString directory_;
    QString caFile_;
    QString error_;
};
