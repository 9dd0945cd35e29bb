// How fast the windows open and follow the monitor with a large setup: 100 servers on the demo
// upsd (one real upsd, 100 clients), 300 rules, 100 live statuses. Each figure is the median of
// five runs, from creating the window to its first complete layout (target: each <= 50 ms),
// and from a change to the rows that show it (target: all rows in <= 100 ms). Closing a window
// is not counted.
//   orvik-windows-bench            (offscreen; needs upsd and dummy-ups, as the tests do)
#include "core/Clock.h"
#include "model/ShutdownRule.h"
#include "MonitorBenchSupport.h"
#include "ui/RulesWindow.h"
#include "ui/ServersWindow.h"
#include "ui/StatusWindow.h"
#include "UpsdFixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QCoroTask>
#include <QElapsedTimer>

namespace {

constexpr int serverCount = 100;
constexpr int rulesPerServer = 3;
constexpr int runs = 5;

// The window's layout and first paint, and nothing else: the monitor's own network events, which
// run in the same loop, are not counted as the window's time.
void settle(QWidget& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window.repaint();
}

// The median of five runs of `run`, which returns the milliseconds it measured.
double medianOf(const std::function<double()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(run());
    }
    std::sort(times.begin(), times.end());
    return times[runs / 2];
}

double medianMs(const std::function<void()>& work)
{
    return medianOf([&] {
        QElapsedTimer timer;
        timer.start();
        work();
        return double(timer.nsecsElapsed()) / 1e6;
    });
}

// Until `rows` rows of objectName `rowName` are in, a batch per turn of the loop, and laid out.
void allRowsIn(QWidget& window, const char* rowName, int rows)
{
    while (window.findChildren<QWidget*>(QString::fromLatin1(rowName)).size() < rows) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    }
    settle(window);
}

struct Timing
{
    double firstScreen = 0; // the window shows its first rows
    double complete = 0;    // every row is in (built a batch per turn of the loop meanwhile)
};

// Rows come in batches, one per turn of the event loop; `rows` of objectName `rowName` is all.
template <typename Window, typename... Arguments>
Timing openWindow(const char* rowName, int rows, Arguments&... arguments)
{
    Timing timing;
    // Until the window shows its rows: closing it afterwards is not part of opening it.
    const auto opened = [&](const std::function<void(QWidget&)>& until) {
        return medianOf([&] {
            QElapsedTimer timer;
            timer.start();
            Window window(arguments...);
            window.resize(700, 600);
            window.show();
            until(window);
            return double(timer.nsecsElapsed()) / 1e6;
        });
    };
    timing.firstScreen = opened([](QWidget& window) { settle(window); });
    timing.complete = opened([&](QWidget& window) { allRowsIn(window, rowName, rows); });
    return timing;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    UpsdFixture upsd;
    if (!upsd.isRunning()) {
        std::fprintf(stderr, "no upsd: %s\n", qPrintable(upsd.error()));
        return 1;
    }
    BenchMonitor monitor;
    ModelContext& context = monitor.store->mainContext();
    for (int i = 1; i <= serverCount; ++i) {
        monitor.addServer(QStringLiteral("UPS %1").arg(i, 3, 10, QLatin1Char('0')), upsd.host(), upsd.port(),
                          upsd.upsName());
    }
    const QList<NUTServer*> servers = context.fetch<NUTServer>();
    for (NUTServer* server : servers) {
        for (int r = 0; r < rulesPerServer; ++r) {
            auto* rule = new ShutdownRule(QStringLiteral("%1 rule %2").arg(server->name()).arg(r + 1),
                                          ShutdownConditionType::batteryCharge, ShutdownAction::shutdownDelayed,
                                          ComparisonOperator::lessThan);
            rule->setThresholdValue(20 + r * 10);
            rule->setServer(server);
            context.insert(rule);
        }
    }
    context.save();
    MonitoringCoordinator& coordinator = *monitor.coordinator;
    QCoro::waitFor(coordinator.startMonitoring());
    if (!waitUntil([&] { return coordinator.currentStatuses().size() == serverCount; }, 60000)) {
        std::fprintf(stderr, "only %d of %d statuses arrived\n", int(coordinator.currentStatuses().size()),
                     serverCount);
        return 1;
    }

    const Timing status = openWindow<StatusWindow>("statusCard", serverCount, context, coordinator, coordinator);
    const Timing serversWindow = openWindow<ServersWindow>("serverRow", serverCount, context, coordinator, coordinator,
                                                           monitor.keychain, Clock::system());
    Clock& clock = Clock::system();
    const Timing rules = openWindow<RulesWindow>("ruleRow", serverCount * rulesPerServer, context, coordinator, clock);

    // The open windows follow a change of one server with that server's card or row, and a change
    // of every server with all of them. Renames stand for any change: made with no turn of the
    // event loop before the timed rebuild, they are all still to be shown when it runs.
    StatusWindow window(context, coordinator, coordinator);
    ServersWindow serverList(context, coordinator, coordinator, monitor.keychain, Clock::system());
    for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&serverList)}) {
        shown->resize(700, 600);
        shown->show();
        allRowsIn(*shown, shown == &window ? "statusCard" : "serverRow", serverCount);
    }
    int renames = 0;
    const auto afterRenaming = [&](int count, QWidget& shown, const char* rowName,
                                   const std::function<void()>& rebuild) {
        return medianMs([&] {
            ++renames;
            for (int i = 0; i < count; ++i) {
                servers[(50 + i) % serverCount]->setName(QStringLiteral("Renamed %1 %2").arg(renames).arg(i));
            }
            rebuild();
            allRowsIn(shown, rowName, serverCount);
        });
    };
    const double oneCard = afterRenaming(1, window, "statusCard", [&] { window.rebuild(); });
    const double allCards = afterRenaming(serverCount, window, "statusCard", [&] { window.rebuild(); });
    const double oneRow = afterRenaming(1, serverList, "serverRow", [&] { serverList.rebuild(); });
    const double allRows = afterRenaming(serverCount, serverList, "serverRow", [&] { serverList.rebuild(); });

    std::printf("Windows with %d servers, %d rules, %d live statuses (median of %d runs, ms):\n", serverCount,
                serverCount * rulesPerServer, int(coordinator.currentStatuses().size()), runs);
    std::printf("%-34s%14s%14s\n", "", "first screen", "all rows in");
    std::printf("%-34s%14.1f%14.1f\n", "open the status window", status.firstScreen, status.complete);
    std::printf("%-34s%14.1f%14.1f\n", "open the servers window", serversWindow.firstScreen, serversWindow.complete);
    std::printf("%-34s%14.1f%14.1f\n", "open the rules window", rules.firstScreen, rules.complete);
    std::printf("%-34s%14s%14s\n", "", "one changed", "all changed");
    std::printf("%-34s%14.1f%14.1f\n", "status window follows", oneCard, allCards);
    std::printf("%-34s%14.1f%14.1f\n", "servers window follows", oneRow, allRows);
    std::printf("Target: the first screen <= 50 ms; all rows in, on opening and after a change, <= 100 ms\n");
    coordinator.stopMonitoring();
    QCoreApplication::processEvents();
    return 0;
}
