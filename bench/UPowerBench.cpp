// From UPower's PropertiesChanged to Orvik's desktop notification, for the UPS of this computer.
// Run it under tests/support/with-dbus-mocks (a private system bus): python-dbusmock's UPower
// serves one UPS, which switches between discharging and charging CHANGES times (default 40).
// Each change is timed from the moment the signal reaches a listener of the bench's own, on a
// thread of its own (the earliest anybody in the process can know of it), to the notification
// Orvik posts. UPower itself notifies
// nothing: its own policy acts only at its action level (PercentageAction).
//
//   orvik-upower-bench [CHANGES]
#include "core/Log.h"
#include "model/NUTServer.h"
#include "MonitorBenchSupport.h"
#include "platform/UPowerWatcher.h"
#include "UPowerMock.h"

#include <algorithm>
#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QDBusConnection>
#include <QMutex>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

namespace {

// Notes when each PropertiesChanged of the device arrives, on a thread of its own: it is not held
// up by the monitor's work on the main thread, which gets the same signal at the same moment.
class SignalClock : public QObject
{
    Q_OBJECT
public:
    qint64 last() const
    {
        const QMutexLocker lock(&mutex_);
        return arrivals_.isEmpty() ? 0 : arrivals_.last();
    }
    qsizetype count() const
    {
        const QMutexLocker lock(&mutex_);
        return arrivals_.size();
    }
public Q_SLOTS:
    void changed()
    {
        const QMutexLocker lock(&mutex_);
        arrivals_.append(TimedNotifications::microsecondsNow());
    }

private:
    mutable QMutex mutex_;
    QList<qint64> arrivals_;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

int run(int changes)
{
    if (!qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS")) {
        std::fprintf(stderr, "run it under tests/support/with-dbus-mocks\n");
        return 2;
    }
    UPowerMock upower;
    if (!upower.start() || !upower.addDevice("ups_hiddev0", UPowerMock::ups("AB12", 1, 90))) {
        std::fprintf(stderr, "UPower's mock did not start\n");
        return 1;
    }
    QThread listenerThread;
    listenerThread.start();
    auto* signals = new SignalClock;
    signals->moveToThread(&listenerThread);
    const auto stopListening = qScopeGuard([&] {
        listenerThread.quit();
        listenerThread.wait();
        delete signals;
    });
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.UPower"),
                                         UPowerMock::devicesPath + QStringLiteral("ups_hiddev0"),
                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                         QStringLiteral("PropertiesChanged"), signals, SLOT(changed()));

    UPowerWatcher watcher(QDBusConnection::systemBus());
    BenchMonitor orvik(nullptr, &watcher);
    orvik.store->mainContext().insert(
        NUTServer::forUPowerDevice(QStringLiteral("Desk UPS"), QStringLiteral("Model 1500"), QStringLiteral("AB12")));
    orvik.coordinator->startMonitoring();
    if (!QTest::qWaitFor([&] { return !orvik.coordinator->currentStatuses().isEmpty(); }, 10000)) {
        std::fprintf(stderr, "Orvik did not read the UPS\n");
        return 1;
    }
    QList<double> latencies;
    for (int change = 0; change < changes; ++change) {
        const bool onBattery = change % 2 == 0;
        const qsizetype postedBefore = orvik.notifications.posted.size();
        const qsizetype signalsBefore = signals->count();
        upower.setProperties("ups_hiddev0", onBattery ? "{'State': <uint32 2>}" : "{'State': <uint32 1>}");
        if (!QTest::qWaitFor([&] { return orvik.notifications.posted.size() > postedBefore; }, 10000) ||
            signals->count() <= signalsBefore) {
            std::fprintf(stderr, "change %d: no notification within 10 s\n", change + 1);
            return 1;
        }
        const double ms = double(orvik.notifications.postedMicroseconds.last() - signals->last()) / 1000.0;
        latencies << ms;
        std::printf("change %2d %-16s %6.2f ms\n", change + 1, qPrintable(orvik.notifications.posted.last().second),
                    ms);
        QTest::qWait(100);
    }
    std::printf("\nfrom UPower's PropertiesChanged to the desktop notification, %d changes\n", changes);
    std::printf("  orvik   median %6.2f ms   worst %6.2f ms   (target: median <= 50 ms)\n", median(latencies),
                *std::max_element(latencies.begin(), latencies.end()));
    std::printf("  upower  no notification; its own action comes only at PercentageAction\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    setLogSink([](const QString&) {}); // the monitor's own lines would drown the figures
    return run(app.arguments().value(1, QStringLiteral("40")).toInt());
}

#include "UPowerBench.moc"
