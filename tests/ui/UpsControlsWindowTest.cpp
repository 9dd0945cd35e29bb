#include "UpsControlsWindowTest.h"

#include "model/NUTServer.h"
#include "Screenshots.h"
#include "ScriptedNutServer.h"
#include "ui/UpsControlsWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A UPS with a beeper, a battery test and its load behind commands, and three settings of three
// types; the driver carries out everything but load.off, and the user may not change ups.id.
void scriptUps(ScriptedNutServer& server)
{
    const QList<QPair<QByteArray, QByteArray>> replies{
        {"LIST CMD", "BEGIN LIST CMD ups1\nCMD ups1 beeper.disable\nCMD ups1 load.off\n"
                     "CMD ups1 test.battery.start.quick\nEND LIST CMD ups1"},
        {"GET CMDDESC ups1 beeper.disable", "CMDDESC ups1 beeper.disable \"Disable the UPS beeper\""},
        {"GET CMDDESC ups1 load.off", "CMDDESC ups1 load.off \"Turn off the load immediately\""},
        {"GET CMDDESC ups1 test.battery.start.quick", "CMDDESC ups1 test.battery.start.quick \"Start a quick "
                                                      "battery test\""},
        {"LIST RW", "BEGIN LIST RW ups1\nRW ups1 battery.charge.low \"20\"\nRW ups1 input.sensitivity \"medium\"\n"
                    "RW ups1 ups.id \"rack\"\nEND LIST RW ups1"},
        {"GET TYPE ups1 battery.charge.low", "TYPE ups1 battery.charge.low RW RANGE"},
        {"GET TYPE ups1 input.sensitivity", "TYPE ups1 input.sensitivity RW ENUM"},
        {"GET TYPE ups1 ups.id", "TYPE ups1 ups.id RW STRING:8"},
        {"GET DESC ups1 battery.charge.low", "DESC ups1 battery.charge.low \"Remaining battery level when UPS "
                                             "switches to LB (percent)\""},
        {"GET DESC ups1 input.sensitivity", "DESC ups1 input.sensitivity \"Input power sensitivity\""},
        {"GET DESC ups1 ups.id", "DESC ups1 ups.id \"UPS system identifier\""},
        {"LIST RANGE", "BEGIN LIST RANGE ups1 battery.charge.low\nRANGE ups1 battery.charge.low \"10\" \"90\"\n"
                       "END LIST RANGE ups1 battery.charge.low"},
        {"LIST ENUM", "BEGIN LIST ENUM ups1 input.sensitivity\nENUM ups1 input.sensitivity \"low\"\n"
                      "ENUM ups1 input.sensitivity \"medium\"\nENUM ups1 input.sensitivity \"high\"\n"
                      "END LIST ENUM ups1 input.sensitivity"},
        {"SET TRACKING ON", "OK"},
        {"INSTCMD ups1 beeper.disable", "OK TRACKING 1"},
        {"INSTCMD ups1 load.off", "OK TRACKING 2"},
        {"INSTCMD ups1 test.battery.start.quick", "OK TRACKING 3"},
        {"SET VAR ups1 battery.charge.low", "OK TRACKING 4"},
        {"SET VAR ups1 ups.id", "ERR ACCESS-DENIED"},
        {"GET TRACKING 2", "ERR UNKNOWN"},
        {"GET TRACKING", "SUCCESS"},
        {"GET VAR ups1 ups.test.result", "VAR ups1 ups.test.result \"Done and passed\""},
        {"GET VAR ups1 battery.charge.low", "VAR ups1 battery.charge.low \"30\""},
    };
    server.respond([replies](QTcpSocket* peer, const QByteArray& line) {
        for (const auto& [start, reply] : replies) {
            if (line.startsWith(start)) {
                peer->write(reply + '\n');
                return;
            }
        }
        peer->write("OK\n");
    });
}

QString stateOf(const QWidget& window, const QString& name)
{
    return window.findChild<QLabel*>("state_" + name)->text();
}

} // namespace

void UpsControlsWindowTest::commandsAndSettingsWithTheirResults()
{
    ScriptedNutServer server;
    scriptUps(server);
    const NUTServer record("Rack", "127.0.0.1", server.port(), "ups1");
    QStringList questions;
    bool answer = false;
    auto connection =
        std::make_unique<UpsControlsConnection>("127.0.0.1", server.port(), "ups1", QString("admin"), QString("secret"),
                                                TlsPolicy{}, Clock::system(), UpsControls::Timing{20ms, 3000ms});
    UpsControlsWindow window(record, std::move(connection),
                             {{}, [&](QMessageBox& question) {
                                  questions << question.text();
                                  if (questions.size() == 1) {
                                      question.adjustSize();
                                      saveScreenshot(&question, "ups-controls-cut-power-confirmation");
                                  }
                                  return answer;
                              }});
    window.resize(640, 760);
    window.show();
    QTRY_VERIFY(window.isLoaded());
    // An editor fitted to each type.
    auto* low = window.findChild<QDoubleSpinBox*>("edit_battery.charge.low");
    QVERIFY(low);
    QCOMPARE(low->minimum(), 10.0);
    QCOMPARE(low->maximum(), 90.0);
    auto* sensitivity = window.findChild<QComboBox*>("edit_input.sensitivity");
    QVERIFY(sensitivity);
    QCOMPARE(sensitivity->count(), 3);
    QCOMPARE(sensitivity->currentText(), "medium");
    QCOMPARE(window.findChild<QLineEdit*>("edit_ups.id")->maxLength(), 8);
    QVERIFY(saveScreenshot(&window, "ups-controls-commands-and-settings"));

    window.findChild<QPushButton*>("run_beeper.disable")->click();
    QTRY_COMPARE(stateOf(window, "beeper.disable"), "beeper.disable succeeded");
    window.findChild<QPushButton*>("run_test.battery.start.quick")->click();
    QTRY_COMPARE(stateOf(window, "test.battery.start.quick"),
                 "test.battery.start.quick succeeded; the UPS reports: Done and passed");
    low->setValue(30);
    window.findChild<QPushButton*>("apply_battery.charge.low")->click();
    QTRY_COMPARE(stateOf(window, "battery.charge.low"), "battery.charge.low set to 30; the UPS now reads 30");
    QVERIFY(server.received().contains("SET VAR ups1 battery.charge.low 30"));
    QVERIFY(saveScreenshot(&window, "ups-controls-success"));

    // Cutting the power is asked about first, naming what loses it; "Cancel" sends nothing.
    window.findChild<QPushButton*>("run_load.off")->click();
    QTRY_COMPARE(questions.size(), 1);
    QCOMPARE(questions.first(), "Run \"Turn off the load immediately\" (load.off) on the UPS ups1 of Rack?");
    QVERIFY(!server.received().contains("INSTCMD ups1 load.off"));
    answer = true;
    window.findChild<QPushButton*>("run_load.off")->click();
    QTRY_COMPARE(stateOf(window, "load.off"), "Failed: the driver did not carry it out and gave no reason");
    QVERIFY(saveScreenshot(&window, "ups-controls-failure"));

    // A refusal for want of rights disables the settings and says which line grants them.
    window.findChild<QLineEdit*>("edit_ups.id")->setText("rack-2");
    window.findChild<QPushButton*>("apply_ups.id")->click();
    QTRY_VERIFY(!window.findChild<QGroupBox*>("settingsBox")->isEnabled());
    const QString note = window.findChild<QLabel*>("settingsNote")->text();
    QVERIFY2(note.contains("\"actions = SET\" in the [admin] section of upsd.users"), qPrintable(note));
    QVERIFY(window.findChild<QGroupBox*>("commandsBox")->isEnabled());
    QVERIFY(saveScreenshot(&window, "ups-controls-no-rights"));
}

void UpsControlsWindowTest::withoutCredentialsEverythingIsDisabled()
{
    ScriptedNutServer server;
    scriptUps(server);
    const NUTServer record("Rack", "127.0.0.1", server.port(), "ups1");
    int edits = 0;
    UpsControlsWindow window(record,
                             std::make_unique<UpsControlsConnection>("127.0.0.1", server.port(), "ups1", std::nullopt,
                                                                     std::nullopt, TlsPolicy{}, Clock::system()),
                             {[&] { ++edits; }, {}});
    window.resize(640, 520);
    window.show();
    QTRY_VERIFY(window.isLoaded());
    QVERIFY(!window.findChild<QGroupBox*>("commandsBox")->isEnabled());
    QVERIFY(!window.findChild<QGroupBox*>("settingsBox")->isEnabled());
    window.findChild<QPushButton*>("addCredentialsButton")->click();
    QCOMPARE(edits, 1);
    QVERIFY(saveScreenshot(&window, "ups-controls-no-credentials"));
}
