#pragma once

// Pieces the monitor benchmark shares: a monitor wired to in-process stand-ins for the desktop
// (notifications are timed, not shown), NUT's upsmon run beside it, and process figures.
#include "model/KeychainManager.h"
#include "model/ModelContainerManager.h"
#include "monitor/MonitoringCoordinator.h"
#include "monitor/MonitorResponders.h"
#include "rules/ShutdownManager.h"
#include "services/TolvexPushManager.h"

#include <chrono>
#include <memory>
#include <QDateTime>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

// The programs a benchmark runs beside itself (scripted servers, Orvik, upsmon), stopped with it
// when it is interrupted: a benchmark stopped by SIGINT or SIGTERM would otherwise leave them
// running, since only the destructors of a benchmark that ends by itself stop them.
namespace ChildProcesses {
void add(QProcess* process);
void remove(QProcess* process);
// At SIGINT or SIGTERM: stops every program added and ends the benchmark. Call it once, after
// the application object exists.
void stopOnTermination();
} // namespace ChildProcesses

// Records when each notification was posted.
class TimedNotifications : public NotificationService
{
public:
    QCoro::Task<NotificationPermission> requestPermission() override { co_return NotificationPermission{true, {}}; }
    void setCategories(const QList<NotificationCategory>&) override {}
    QCoro::Task<std::optional<QString>> post(LocalNotification notification) override
    {
        posted.append({QDateTime::currentMSecsSinceEpoch(), notification.title});
        postedMicroseconds.append(microsecondsNow());
        co_return std::nullopt;
    }
    void withdraw(const QString&) override {}
    static qint64 microsecondsNow()
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    }
    QList<QPair<qint64, QString>> posted;
    QList<qint64> postedMicroseconds; // the same, finer
};

class NoSecrets : public SecretStore
{
public:
    Result add(const QString&, const QString&, const QByteArray&, const QString&) override
    {
        return {notAvailable, {}};
    }
    Lookup find(const QString&, const QString&) override { return {{itemNotFound, {}}, std::nullopt}; }
    Result remove(const QString&, const QString&) override { return {}; }
};

class NoPower : public PowerControl
{
public:
    QCoro::Task<PowerRequestResult> powerOff() override { co_return PowerRequestResult{}; }
    QCoro::Task<PowerRequestResult> suspend() override { co_return PowerRequestResult{}; }
};

class NoHttp : public HttpClient
{
public:
    QCoro::Task<HttpResponse> send(HttpRequest, QStringList) override { co_return HttpResponse{}; }
};

// Orvik's monitor with the application's timing, on a store of its own. With a keyring, the
// credentials of its servers go there and come back through the application's own path.
struct BenchMonitor
{
    // `powerDevices`: UPower's devices, for records of this computer's UPS.
    explicit BenchMonitor(SecretStore* keyring = nullptr, PowerDeviceSource* powerDevices = nullptr);
    void addServer(const QString& name, const QString& host, quint16 port, const QString& upsName);
    // A server that powers this computer: it logs in (LOGIN) with credentials kept in the keyring,
    // as upsmon does with a power value of 1.
    void addPoweringServer(const QString& name, const QString& host, quint16 port, const QString& upsName,
                           const QString& user, const QString& password);
    // A server whose UPS is only watched, with credentials kept in the keyring item `account`,
    // which the records of one server share.
    void addWatchedServer(const QString& name, const QString& host, quint16 port, const QString& upsName,
                          const QString& account, const QString& user, const QString& password);
    // A rule of the first server: on battery, no hold time, notify with the title "Orvik: <name>".
    void addOnBatteryRule(const QString& name);

    QTemporaryDir dataHome;
    std::unique_ptr<ModelContainerManager> store;
    TimedNotifications notifications;
    NoSecrets noSecrets;
    KeychainManager keychain;
    NoPower power;
    ShutdownManager shutdownManager;
    NoHttp http;
    TolvexPushManager push{http, QStringLiteral("http://127.0.0.1:9")};
    std::unique_ptr<MonitoringCoordinator> coordinator;
    std::unique_ptr<MonitorResponders> responders;
};

// NUT's own monitor on the same servers, its notifications timed through NOTIFYCMD.
class Upsmon
{
public:
    struct Monitor
    {
        QString ups; // ups@host:port
        QString user;
        QString password;
    };
    // `tls`: every connection with STARTTLS (FORCESSL), the certificate not verified (CERTVERIFY 0).
    explicit Upsmon(const QList<Monitor>& monitors, bool tls = false);
    ~Upsmon();
    bool isRunning() const { return process_.state() == QProcess::Running; }
    qint64 pid() const { return process_.processId(); }
    // (time in ms since the epoch, event) for each notification so far.
    QList<QPair<qint64, QString>> notifications() const;

private:
    QTemporaryDir dir_;
    QProcess process_;
};

// Runs the event loop for `ms`.
void waitMs(int ms);
// Runs the event loop until `done` holds or `limitMs` passes; false on time-out.
template <typename Done>
bool waitUntil(Done done, int limitMs)
{
    const qint64 end = QDateTime::currentMSecsSinceEpoch() + limitMs;
    while (!done()) {
        if (QDateTime::currentMSecsSinceEpoch() > end) {
            return false;
        }
        waitMs(10);
    }
    return true;
}

// Resident memory in kB and CPU time in ms of a process (0: this one).
qint64 residentKilobytes(qint64 pid = 0);
qint64 cpuMilliseconds(qint64 pid = 0);
// NUT's configuration quoting: backslash before \ " and #, in double quotes.
QString confQuote(QString value);
