/*
 * Wires a coordinator and its responders to one set of services, then gives tests ways to add
 * records and to read back what happened. The store, the coordinator and the responders are built
 * in that order, as each needs the one before, and are taken down in reverse. Monitoring is not
 * started here; a test does that itself, usually after adding its servers. Results are read from
 * outside the monitor: from the calls the D-Bus mock recorded and from a file that a rule's script
 * writes.
 */
#include "MonitorFixture.h"

#include "core/Log.h"
#include "DBusMock.h"

#include <QFile>
#include <QTest>

// A negative step selects the system clock. Zero would not do, as it means a manual clock that
// moves only when the test moves it.
MonitorFixture::MonitorFixture(int tickMs) : MonitorFixture(tickMs, std::chrono::milliseconds(-1)) {}

// The shutdown manager stays on the system clock in both modes; the manual clock reaches only the
// coordinator and the responders.
MonitorFixture::MonitorFixture(int tickMs, std::chrono::milliseconds timePerTick)
    : shutdownManager(notificationService, power, Clock::system(), [] {}), push(http, pushService.origin())
{
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    setLogSink([this](const QString& line) { log << line; });
    store = std::make_unique<ModelContainerManager>(dataHome.path());
    const bool manual = timePerTick.count() >= 0;
    Clock& clock = manual ? static_cast<Clock&>(manualClock) : Clock::system();
    coordinator = std::make_unique<MonitoringCoordinator>(
        store->mainContext(), &menuBar,
        MonitoringCoordinator::Services{notificationService, shutdownManager, keychain, clock, &powerDevices});
    responders = std::make_unique<MonitorResponders>(
        *coordinator, *coordinator, store->mainContext(),
        MonitorResponders::Services{notificationService, shutdownManager, push, clock});
    if (manual) {
        // With ticks of 300 ms and a step of 10 s, three ticks take about a second and stand for
        // 30 s.
        QObject::connect(coordinator.get(), &MonitoringCoordinator::tickFinished, &manualClock,
                         [this, timePerTick] { manualClock.advance(timePerTick); });
    }
    if (tickMs > 0) {
        coordinator->setTickIntervalForTesting(std::chrono::milliseconds(tickMs));
    }
    coordinator->setLocalNutServerForTesting(QStringLiteral("127.0.0.1"), noLocalNut.port());
    notifyBase = DBusMock::notifications().calls("Notify").size();
    pushService.answer(204);
}

MonitorFixture::~MonitorFixture()
{
    // Ticks stop before anything they use goes away. The log sink captures this fixture, so it
    // must be cleared before the fixture is gone.
    coordinator->stopMonitoring();
    responders.reset();
    coordinator.reset();
    store.reset();
    setLogSink({});
}

bool MonitorFixture::waitForTicks(int count, int timeoutMs)
{
    // Counted from now: after 7 ticks, a count of 3 waits for the tenth. False means the timeout
    // came first.
    const int target = coordinator->tickCount() + count;
    return QTest::qWaitFor([&] { return coordinator->tickCount() >= target; }, timeoutMs);
}

NUTServer* MonitorFixture::addServer(const QString& name, quint16 port, const QString& upsName)
{
    auto* server = new NUTServer(name, "127.0.0.1", port, upsName);
    store->mainContext().insert(server);
    store->mainContext().save();
    return server;
}

NUTServer* MonitorFixture::addUPowerRecord(const QString& name, const QString& deviceKey, bool powersThisComputer)
{
    NUTServer* server = NUTServer::forUPowerDevice(name, "Model 1500", deviceKey);
    server->setPowersThisComputer(powersThisComputer);
    store->mainContext().insert(server);
    store->mainContext().save();
    return server;
}

ShutdownRule* MonitorFixture::addOnBatteryScriptRule(NUTServer* server, const QString& name)
{
    // The script has one path per fixture, so the runs of several such rules add up in the same
    // file.
    const QString script = dataHome.filePath("on-battery.sh");
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("echo ran >> '" + runsFile().toUtf8() + "'\n");
    file.close();
    auto* rule = new ShutdownRule(name, ShutdownConditionType::onBattery, ShutdownAction::executeScript,
                                  ComparisonOperator::equal);
    rule->setMinimumDuration(0);
    rule->setShowNotification(false);
    rule->setScriptPath(script);
    rule->setServer(server);
    store->mainContext().insert(rule);
    store->mainContext().save();
    return rule;
}

int MonitorFixture::scriptRuns() const
{
    QFile file(runsFile());
    // No file means that the script has not run yet. Each echo ends its line, so newlines count
    // runs.
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

QList<QPair<QString, QString>> MonitorFixture::notifications() const
{
    QList<QPair<QString, QString>> result;
    // Notify takes the summary as its fourth argument and the body as its fifth. Calls before
    // notifyBase were there before this fixture and are skipped.
    for (const QVariantList& call : DBusMock::notifications().calls("Notify").mid(notifyBase)) {
        result.append({call.at(3).toString(), call.at(4).toString()});
    }
    return result;
}

int MonitorFixture::countTitle(const QString& title) const
{
    int count = 0;
    for (const auto& [t, body] : notifications()) {
        count += t == title ? 1 : 0;
    }
    return count;
}
