#include "StatusWindowTest.h"

#include "MonitorFixture.h"
#include "Screenshots.h"
#include "ScriptedNutServer.h"
#include "ui/StatusWindow.h"

#include <memory>
#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

using Variables = QList<QPair<QByteArray, QByteArray>>;

// A scripted UPS answering with the variables the test sets.
struct Ups
{
    explicit Ups(Variables initial) : variables(std::move(initial))
    {
        server.respond([this](QTcpSocket* peer, const QByteArray& line) {
            if (line.startsWith("LIST VAR")) {
                peer->write(ScriptedNutServer::listVarReply("ups1", variables));
            } else if (line.startsWith("GET VAR")) {
                QByteArray status;
                for (const auto& [name, value] : variables) {
                    if (name == "ups.status") {
                        status = value;
                    }
                }
                peer->write("VAR ups1 ups.status \"" + status + "\"\n");
            } else {
                peer->write("OK\n");
            }
        });
    }
    Variables variables;
    ScriptedNutServer server;
};

QStringList texts(const QWidget* window, const QString& objectName)
{
    QStringList result;
    for (const QLabel* label : window->findChildren<QLabel*>(objectName)) {
        result << label->text();
    }
    return result;
}

void showAt(QWidget& window, const QSize& size)
{
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
}

} // namespace

void StatusWindowTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void StatusWindowTest::emptyUntilTheMonitorHasStatuses()
{
    MonitorFixture fixture;
    fixture.addServer("Office", 1); // a server, but nothing monitored yet
    StatusWindow window(fixture.store->mainContext(), *fixture.coordinator);
    showAt(window, {400, 300});
    QCOMPARE(texts(&window, "emptyTitle"), QStringList{"No Active Monitors"});
    QCOMPARE(texts(&window, "emptyText"), QStringList{"Add a server and enable monitoring to see UPS status"});
    QCOMPARE(window.findChild<QAction*>("monitoringButton")->text(), "Start Monitoring");
    QVERIFY(saveScreenshot(&window, "status-window-empty"));
}

void StatusWindowTest::cardsFollowTheMonitor()
{
    MonitorFixture fixture;
    Ups office({{"ups.status", "OL CHRG"},
                {"ups.model", "Back-UPS 900"},
                {"battery.charge", "100"},
                {"battery.runtime", "2400"},
                {"battery.voltage", "13.6"},
                {"input.voltage", "231.0"},
                {"output.voltage", "230.0"},
                {"ups.load", "23"},
                {"ups.realpower", "210"},
                {"ups.temperature", "27.5"},
                {"battery.date", "2024-03-01"}});
    Ups rack({{"ups.status", "OB DISCHRG"},
              {"ups.model", "Smart-UPS 1500"},
              {"battery.charge", "45"},
              {"battery.runtime", "900"},
              {"ups.load", "62"},
              {"ups.power", "720"},
              {"ups.temperature", "34.0"}});
    Ups lab({{"ups.status", "OB LB OVER"},
             {"battery.charge", "9"},
             {"battery.runtime", "300"},
             {"ups.load", "96"},
             {"ups.temperature", "41.0"},
             {"battery.temperature", "43.5"}});
    fixture.addServer("Office", office.server.port());
    fixture.addServer("Rack", rack.server.port());
    fixture.addServer("Unreachable", 1);
    fixture.addServer("Lab", lab.server.port());

    StatusWindow window(fixture.store->mainContext(), *fixture.coordinator);
    showAt(window, {420, 900});
    window.findChild<QAction*>("monitoringButton")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(texts(&window, "cardName").size(), 3, 10000);
    // In store order; the server without a status has no card.
    QCOMPARE(texts(&window, "cardName"), (QStringList{"Office", "Rack", "Lab"}));
    QCOMPARE(texts(&window, "cardState"), (QStringList{"Online", "On Battery", "Overload"}));
    QCOMPARE(texts(&window, "cardModel"), (QStringList{"Back-UPS 900", "Smart-UPS 1500"}));
    QCOMPARE(window.findChild<QAction*>("monitoringButton")->text(), "Stop Monitoring");
    QVERIFY(saveScreenshot(&window, "status-window-online-on-battery-overload"));

    // A power change reaches the card without reopening the window.
    office.variables[0].second = "OB DISCHRG";
    QTRY_COMPARE_WITH_TIMEOUT(texts(&window, "cardState").value(0), "On Battery", 10000);

    // A lost server keeps its card, shown as offline.
    rack.server.closeConnections();
    rack.server.respond([](QTcpSocket* peer, const QByteArray&) { peer->abort(); });
    QTRY_COMPARE_WITH_TIMEOUT(texts(&window, "cardState").value(1), "Offline", 15000);
    QVERIFY(saveScreenshot(&window, "status-window-offline-server"));

    window.findChild<QAction*>("monitoringButton")->trigger();
    QTRY_COMPARE(texts(&window, "emptyTitle"), QStringList{"No Active Monitors"});
    QCOMPARE(window.findChild<QAction*>("monitoringButton")->text(), "Start Monitoring");
}
