/*
 * Opens windows, editors and dialogs in German, Japanese and a pseudo-language and saves a
 * screenshot of each. In the pseudo-language it also gathers texts that escaped translation and
 * texts too wide for their widget, and fails if there are any: shownTexts() feeds untranslated(),
 * which lets the words in dataTexts pass, while cut() measures the widgets itself. The language is
 * loaded before the first window is made. Both lists are checked only after the last window was
 * looked at, so one run names the findings of them all.
 */
#include "LanguagesTest.h"

#include "AsyncTest.h"
#include "core/Translations.h"
#include "FakeMonitor.h"
#include "model/ShutdownRule.h"
#include "monitor/HistoryRecorder.h"
#include "ScriptedUps.h"
#include "services/HistoryStore.h"
#include "SettingsFixture.h"
#include "TestLanguage.h"
#include "ui/ChannelEditor.h"
#include "ui/HistoryWindow.h"
#include "ui/LocalUpsDialog.h"
#include "ui/RuleEditor.h"
#include "ui/RulesWindow.h"
#include "ui/ServerEditor.h"
#include "ui/ServersWindow.h"
#include "ui/StatusWindow.h"
#include "ui/UpsControlsWindow.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

namespace {

// What the test's own records say, the examples of a channel's fields and what the scripted UPS
// says of its commands and settings: shown as they are in every language.
const QStringList dataTexts{"Office UPS",
                            "ups1",
                            "127.0.0.1",
                            "Smart-UPS 1500",
                            "Maker",
                            "On battery at 20%",
                            "Orvik",
                            "NUT",
                            "UPSes",
                            "UPS",
                            "upsd.users",
                            "upsmon",
                            "TLS",
                            "SHA-256",
                            "https://ntfy.sh",
                            "ups-alerts",
                            "ntfy",
                            "Disable the UPS beeper",
                            "Turn off the load immediately",
                            "Start a quick battery test",
                            "Remaining battery level when UPS switches to LB (percent)",
                            "Input power sensitivity",
                            "UPS system identifier",
                            "beeper.disable",
                            "load.off",
                            "test.battery.start.quick",
                            "battery.charge.low",
                            "input.sensitivity",
                            "ups.id"};

UPSStatus liveStatus()
{
    // The values go in as text under NUT's variable names. Model and maker also stand in
    // dataTexts; any further name a window would show needs an entry there too, or the
    // pseudo-language row reports it as untranslated.
    return UPSStatus::fromVariables({{"ups.status", "OL CHRG"},
                                     {"battery.charge", "87"},
                                     {"battery.runtime", "1800"},
                                     {"battery.voltage", "27.1"},
                                     {"input.voltage", "230.4"},
                                     {"output.voltage", "229.8"},
                                     {"ups.load", "23"},
                                     {"ups.model", "Smart-UPS 1500"},
                                     {"ups.mfr", "Maker"}},
                                    QStringLiteral("ups1"), QDateTime::currentDateTimeUtc());
}

// The texts a user reads on `window`'s visible widgets, as plain text.
QStringList shownTexts(const QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show along with `window`, so hidden pages
        // and rows are left out.
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label may hold rich text, and its tags must not be taken for words.
            texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A dialog's standard buttons say Qt's own words, from Qt's translations.
            const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
            // NoButton means the button was added to the box with a text of the program's own,
            // which has to be translated like any other. standardButton() takes a non-const
            // pointer, hence the cast.
            if (!box || box->standardButton(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::NoButton) {
                texts << QString(button->text()).remove(QLatin1Char('&'));
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // Only the hint is read, not the content, which is data and not a text to translate.
            texts << edit->placeholderText();
        }
    }
    return texts;
}

// The texts that escaped the pseudo-language's translation.
QStringList untranslated(const QWidget* window)
{
    QStringList found;
    for (const QString& text : shownTexts(window)) {
        if (escapesPseudoLanguage(text, dataTexts)) {
            found << text;
        }
    }
    return found;
}

// A one-line label or a button narrower than its text: the end of the text is not shown.
QStringList cut(const QWidget* window)
{
    QStringList found;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->width() <= 0) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        // A wrapped label can continue on the next line, so its width proves nothing. Of a text
        // with several lines only the first is measured.
        if (label && !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull()) {
            // A label with a buddy shows its accelerator underlined, not its "&".
            QString line = label->text().split('\n').first();
            if (label->buddy()) {
                // Takes out each "&" that is not followed by another: "&Name" is measured as
                // "Name" and "A && B" as "A & B".
                line.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            }
            if (label->contentsRect().width() < label->fontMetrics().horizontalAdvance(line)) {
                found << label->objectName() + QStringLiteral(": ") + label->text();
            }
        }
        // sizeHint() includes the frame and padding of the style, so a button can be reported a
        // little before its bare text would no longer fit.
        if (button && !button->text().isEmpty() && button->width() < button->sizeHint().width()) {
            found << button->objectName() + QStringLiteral(": ") + button->text();
        }
    }
    return found;
}

} // namespace

void LanguagesTest::initTestCase()
{
    // Only the presence of the variable is checked. When this fails, Qt Test runs none of the test
    // functions.
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_MOCK_LOGS"), "run through tests/support/with-dbus-mocks");
}

void LanguagesTest::windowsInEachLanguage_data()
{
    // The German and Japanese rows open the windows and save screenshots; the checks for
    // untranslated and cut texts act on the value "pseudo" alone.
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "ja";
    QTest::newRow("pseudo-language") << "pseudo";
}

void LanguagesTest::windowsInEachLanguage()
{
    QFETCH(QString, language);
    // Declared first and so destroyed last: it stays alive for as long as any window below.
    const TestLanguage speaking(language);
    QVERIFY2(speaking.isLoaded(), qPrintable("no orvik_" + language + ".qm in " + Translations::directory()));

    // Windows made after the translator came: they speak its language.
    SettingsFixture settings;
    ModelContext& context = settings.monitor.store->mainContext();
    auto* server = new NUTServer("Office UPS", "127.0.0.1", 3493, "ups1");
    server->setPowersThisComputer(true);
    context.insert(server);
    // This name and the server's above also stand in dataTexts; renaming one here needs the same
    // change there.
    auto* rule = new ShutdownRule("On battery at 20%", ShutdownConditionType::batteryCharge,
                                  ShutdownAction::shutdownDelayed, ComparisonOperator::lessThan);
    rule->setThresholdValue(20);
    rule->setServer(server);
    context.insert(rule);
    context.save();
    FakeMonitor monitor;
    // Monitoring runs and a reading is set before the windows are built, so they open with a live
    // UPS to show.
    awaitTask(monitor.startMonitoring());
    monitor.setStatus(server->id(), liveStatus());
    ManualClock clock;
    HistoryStore history(settings.monitor.dataHome.filePath("History.sqlite"));
    // The recorder is given the clock and the history, which are declared ahead of it and so
    // outlive it.
    HistoryRecorder recorder(history, clock, context);

    StatusWindow status(context, monitor, monitor, &recorder);
    ServersWindow servers(context, monitor, monitor, settings.monitor.keychain, clock);
    RulesWindow rules(context, monitor, clock);
    HistoryWindow historyWindow(context, recorder, clock);
    AlertChannel channel;
    channel.name = "ntfy";
    // The callback finishes at once with a default answer, so it reaches no alert service.
    ChannelEditor channelEditor(
        channel, {}, [](AlertChannel, AlertChannelSecret) -> QCoro::Task<AlertAnswer> { co_return AlertAnswer{}; });
    const QList<std::pair<QWidget*, QString>> windows{{&status, "status-window"},
                                                      {&servers, "servers-window"},
                                                      {&rules, "rules-window"},
                                                      {&historyWindow, "history-window"},
                                                      {&channelEditor, "channel-editor"}};
    for (const auto& [window, name] : windows) {
        // What cut() finds depends on the widths the layout hands out, so a different size here
        // can change its result.
        window->resize(820, 720);
        window->show();
    }
    ScriptedNutServer nut;
    scriptUps(nut);
    const NUTServer rack("Office UPS", "127.0.0.1", nut.port(), "ups1");
    // Connects over a real socket to the scripted server's port, hence the system clock and not
    // the manual one. The callback answers each message box with false, so nothing asked there is
    // confirmed.
    UpsControlsWindow controls(rack,
                               std::make_unique<UpsControlsConnection>("127.0.0.1", nut.port(), "ups1",
                                                                       QString("admin"), QString("secret"), TlsPolicy{},
                                                                       Clock::system()),
                               {{}, [](QMessageBox&) { return false; }});
    controls.resize(820, 720);
    controls.show();
    // The commands and settings come over that connection; a look before they are loaded would
    // miss their texts.
    QTRY_VERIFY(controls.isLoaded());
    QWidget* serverEditor = servers.openEditor(nullptr);
    QWidget* ruleEditor = rules.openEditor(nullptr);
    // Lets pending layout events run, so the widths are settled before they are measured.
    QCoreApplication::processEvents();

    QStringList escaped;
    QStringList cutShort;
    // A failing QVERIFY leaves only this lambda: the failure is recorded, and the windows that
    // follow are still looked at.
    const auto look = [&](QWidget* window, const QString& name) {
        QVERIFY(saveScreenshot(window, language + "/" + name));
        if (language == "pseudo") {
            for (const QString& text : untranslated(window)) {
                escaped << name + ": " + text;
            }
            for (const QString& text : cut(window)) {
                cutShort << name + ": " + text;
            }
        }
    };
    for (const auto& [window, name] : windows) {
        look(window, name);
    }
    look(&controls, "ups-controls");
    look(serverEditor, "server-editor-new");
    // The server editor is closed before the next dialog of the same window opens; `serverEditor`
    // must not be used after this.
    servers.editor()->reject();
    QWidget* localUps = servers.openLocalUpsDialog(nullptr);
    // The label is filled while the event loop runs, so the wait keeps an unfinished dialog out of
    // the screenshot and the text check.
    QTRY_VERIFY(!child<QLabel>(localUps, "upowerEmptyText")->text().isEmpty());
    look(localUps, "add-this-computers-ups");
    look(ruleEditor, "rule-editor-new");
    QWidget* page = child<QWidget>(settings.view.get(), "settingsPage");
    settings.view->show();
    look(page, "settings");
    // Joined into one message, so a failure lists each text with its window's name. In the other
    // languages both lists stay empty and pass.
    QVERIFY2(escaped.isEmpty(), qPrintable("Not translated:\n" + escaped.join('\n')));
    QVERIFY2(cutShort.isEmpty(), qPrintable("Cut short:\n" + cutShort.join('\n')));
}
