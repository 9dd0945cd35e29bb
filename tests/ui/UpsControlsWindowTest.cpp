/*
 * Drives the controls window over a loopback TCP connection to a scripted NUT server, and checks
 * both what the window shows and what the server received. Each test starts the server first,
 * because its port goes into the record and the connection, then moves the connection into the
 * window, shows it and waits for isLoaded() before using a control. Widgets are found by object
 * name, a prefix such as "run_", "edit_", "apply_" or "state_" followed by the command or
 * variable. Replies arrive through the event loop, so results that depend on the server are
 * awaited with the QTRY macros.
 */
#include "UpsControlsWindowTest.h"

#include "model/NUTServer.h"
#include "Screenshots.h"
#include "ScriptedUps.h"
#include "ui/UpsControlsWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// The row for this name must be on the page, as findChild returns null for a label that does not
// exist. The text is read anew at each call, which lets QTRY_COMPARE poll it.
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
    // Captured by reference below, so the same window is first refused and later allowed to cut
    // the power.
    bool answer = false;
    auto connection =
        std::make_unique<UpsControlsConnection>("127.0.0.1", server.port(), "ups1", QString("admin"), QString("secret"),
                                                TlsPolicy{}, Clock::system(), UpsControls::Timing{20ms, 3000ms});
    UpsControlsWindow window(record, std::move(connection),
                             {{}, [&](QMessageBox& question) {
                                  questions << question.text();
                                  // The question is already counted here, so 1 means the first
                                  // one; a repeat does not overwrite the picture.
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
    // 30 lies within the 10 to 90 checked above; a spin box clamps a value outside its range, and
    // the texts below would then differ.
    low->setValue(30);
    window.findChild<QPushButton*>("apply_battery.charge.low")->click();
    QTRY_COMPARE(stateOf(window, "battery.charge.low"), "battery.charge.low set to 30; the UPS now reads 30");
    // The editor holds a double, yet the value must go out as "30", without decimals.
    QVERIFY(server.received().contains("SET VAR ups1 battery.charge.low 30"));
    QVERIFY(saveScreenshot(&window, "ups-controls-success"));

    // Cutting the power is asked about first, naming what loses it; "Cancel" sends nothing.
    window.findChild<QPushButton*>("run_load.off")->click();
    QTRY_COMPARE(questions.size(), 1);
    QCOMPARE(questions.first(), "Run \"Turn off the load immediately\" (load.off) on the UPS ups1 of Rack?");
    // Checked while the answer is still false, since the next click is let through.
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
    // Being refused a setting says nothing about commands, so their box has to stay usable.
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
    // click() does nothing on a disabled button, so the count of 1 also proves that this one stays
    // enabled while both boxes are not.
    window.findChild<QPushButton*>("addCredentialsButton")->click();
    QCOMPARE(edits, 1);
    QVERIFY(saveScreenshot(&window, "ups-controls-no-credentials"));
}

void UpsControlsWindowTest::longListIsCappedAndBuiltBetweenTurns()
{
    // 90,000 commands in one LIST CMD reply, within the client's limit for a listing.
    const int listed = 90000;
    QByteArray list = "BEGIN LIST CMD u\n";
    for (int i = 0; i < listed; ++i) {
        // Base 36 keeps the names short: 1 to 4 characters, 312,012 in all. With 7 more per line
        // and 32 for the first and last lines the reply is 942,044 bytes, under the 1,048,576
        // checked below.
        list += "CMD u " + QByteArray::number(i, 36) + '\n';
    }
    list += "END LIST CMD u\n";
    QVERIFY(list.size() < 1024 * 1024);
    ScriptedNutServer server;
    server.respond([&list](QTcpSocket* peer, const QByteArray& line) {
        if (line == "LIST CMD u") {
            peer->write(list);
        } else if (line.startsWith("GET CMDDESC u ")) {
            // "GET CMDDESC u " is 14 characters long, so mid(14) is the command's name: "GET
            // CMDDESC u 2s" is answered for "2s".
            peer->write("CMDDESC u " + line.mid(14) + " \"A command of the UPS\"\n");
        } else if (line == "LIST RW u") {
            peer->write("BEGIN LIST RW u\nEND LIST RW u\n");
        } else {
            peer->write("OK\n");
        }
    });
    const NUTServer record("Crowded", "127.0.0.1", server.port(), "u");
    UpsControlsWindow window(record,
                             std::make_unique<UpsControlsConnection>("127.0.0.1", server.port(), "u", QString("admin"),
                                                                     QString("secret"), TlsPolicy{}, Clock::system()),
                             {});
    window.resize(640, 520);
    window.show();
    // What each turn of the event loop found made: a page's rows come a few at a time. (The
    // longest wait between two turns is printed, not judged: it depends on the machine.)
    const auto runButtons = [&window] { return window.findChildren<QPushButton*>(QRegularExpression("^run_")); };
    QList<qsizetype> seen;
    QElapsedTimer sinceTurn;
    qint64 longestWait = 0;
    QTimer turns;
    // A zero timer fires once per pass of the event loop, so each sample shows how many rows
    // existed when the window gave control back.
    connect(&turns, &QTimer::timeout, &window, [&] {
        longestWait = std::max(longestWait, sinceTurn.restart());
        seen << runButtons().size();
    });
    // Has to run before the first timeout, because restart() needs a timer that was started.
    sinceTurn.start();
    turns.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLoaded(), 60000);
    qInfo("Longest wait between two turns of the event loop while the list was shown: %lld ms", longestWait);
    const int page = UpsControlsWindow::rowsPerPage;
    // Rows made in one go would give samples of 0 or a full page only; one in between proves that
    // the loop ran while the page was being built.
    QVERIFY(std::any_of(seen.cbegin(), seen.cend(), [page](qsizetype made) { return made > 0 && made < page; }));

    // The first 2,000 are listed, a page at a time; the rest are said.
    const QString all = QLocale().toString(2000);
    QCOMPARE(runButtons().size(), page);
    QCOMPARE(window.findChild<QLabel*>("commandsPage")->text(), QString("1–%1 of %2 commands").arg(page).arg(all));
    // 90,000 listed less the 2,000 kept leaves 88,000, written with the locale's separators.
    QCOMPARE(window.findChild<QLabel*>("commandsNotShown")->text(),
             QLocale().toString(listed - 2000) + " more commands are not shown: only the first " + all + " are.");
    QVERIFY(!window.findChild<QPushButton*>("commandsPrevious")->isEnabled());
    window.findChild<QPushButton*>("commandsNext")->click();
    QTRY_COMPARE(window.findChild<QLabel*>("commandsPage")->text(),
                 QString("%1–%2 of %3 commands").arg(page + 1).arg(2 * page).arg(all));
    QCOMPARE(runButtons().size(), page);
    // Names count from 0, so the second page starts at the number equal to the page size: with 50
    // rows that would be "run_1e". The missing "run_0" shows that the old rows were replaced, not
    // added to.
    QVERIFY(window.findChild<QPushButton*>("run_" + QString::number(page, 36)));
    QVERIFY(!window.findChild<QPushButton*>("run_0"));
    QVERIFY(window.findChild<QPushButton*>("commandsPrevious")->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>("settingsNext")->isVisible()); // one page of none
    // The end of the list: where it is, and what was left out.
    auto* scroll = window.findChild<QScrollArea*>();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QVERIFY(saveScreenshot(&window, "ups-controls-long-list-capped"));
}
