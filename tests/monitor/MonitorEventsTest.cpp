/*
 * Checks how UPS status flags become monitor events, how those events are worded for the desktop
 * and for pushes, and which server the tray shows. The event and tray tests are table-driven: Qt
 * Test calls each _data function first, then runs the test of the same name once per row. Statuses
 * are built in memory from flag strings, so no server, connection or clock takes part. The last
 * test repeats the wording under a German translation, where the text depends on who it is meant
 * for.
 */
#include "MonitorEventsTest.h"

#include "monitor/MonitorEvents.h"
#include "monitor/TrayChoice.h"
#include "TestLanguage.h"

#include <QTest>

namespace {
// A null string leaves the status text unset, which is how a row describes a UPS that reported no
// status. The check is for null, not empty: "" would be set as a text.
UPSStatus withStatus(const QString& flags)
{
    UPSStatus status;
    if (!flags.isNull()) {
        status.setUpsStatus(flags);
    }
    return status;
}
} // namespace

// The expected lists are compared in order, so a row fixes the sequence of events as well as the
// set.
void MonitorEventsTest::statusChangesBecomeEvents_data()
{
    using E = MonitorEvent;
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<MonitorEvent>>("events");
    QTest::newRow("power fails") << "OL CHRG"
                                 << "OB DISCHRG" << QList<E>{E::powerFailure};
    QTest::newRow("still on battery") << "OB DISCHRG"
                                      << "OB DISCHRG" << QList<E>{};
    QTest::newRow("power returns") << "OB DISCHRG"
                                   << "OL CHRG" << QList<E>{E::powerRestored};
    // Losing OB is not enough for powerRestored: OL has to be there too. Here FSD appears without
    // OL, so the forced shutdown is the one event.
    QTest::newRow("OB gone but not OL yet") << "OB"
                                            << "FSD" << QList<E>{E::forcedShutdown};
    // One change can raise two events, and the power failure comes before the low battery.
    QTest::newRow("fails low at once") << "OL"
                                       << "OB LB" << QList<E>{E::powerFailure, E::lowBattery};
    QTest::newRow("battery and overload flags") << "OL"
                                                << "OL RB OVER" << QList<E>{E::replaceBattery, E::overload};
    QTest::newRow("from no status text") << QString() << "OB" << QList<E>{E::powerFailure};
    // Lower-case "ob" does not count as OB, so this change raises no power failure.
    QTest::newRow("flags are case-sensitive substrings") << "OL"
                                                         << "ol ob" << QList<E>{};
    // A server's first status ("first" stands for none before it).
    QTest::newRow("first status on a low battery") << "first"
                                                   << "OB LB" << QList<E>{E::powerFailure, E::lowBattery};
    // OL does not hide FSD, even on a first status.
    QTest::newRow("first status ordered to shut down") << "first"
                                                       << "FSD OL" << QList<E>{E::forcedShutdown};
    // The same flags raise replaceBattery and overload when they follow "OL", but a first status
    // that already carries them stays silent.
    QTest::newRow("first status on line power, old battery") << "first"
                                                             << "OL RB OVER" << QList<E>{};
}

// "first" is a marker, not a flag: it selects firstStatusEvents, which takes no previous status.
// Any other value goes to powerEvents as the earlier status, including the null one.
void MonitorEventsTest::statusChangesBecomeEvents()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<MonitorEvent>, events);
    const UPSStatus current = withStatus(after);
    QCOMPARE(before == "first" ? firstStatusEvents(current) : powerEvents(withStatus(before), current), events);
}

void MonitorEventsTest::eventsReadTheirTextsFromOneTable()
{
    // The numbers show the rounding: 18.7 % is cut to 18, not rounded to 19, and 125 s reads as "2
    // minutes" on the desktop but as "2m 5s" in the push.
    UPSStatus status = withStatus("OB LB");
    status.setBatteryCharge(18.7);
    status.setBatteryRuntime(125);
    const DesktopMessage low = desktopMessage(MonitorEvent::lowBattery, "Rack", &status);
    QCOMPARE(low.title, QString("🔴 Low Battery Warning"));
    QCOMPARE(low.body, QString("Rack battery is critically low at 18% (approximately 2 minutes remaining)"));
    QVERIFY(low.critical);
    QCOMPARE(pushMessage(MonitorEvent::powerFailure, "Rack", &status)->text,
             QString("UPS 'Rack' is running on battery power.\nBattery: 18% (2m 5s remaining)"));

    // Two ways of not pushing are kept apart: a low battery without a charge still yields a
    // message, with send false, while an overload yields no message at all.
    status.setBatteryCharge(std::nullopt);
    QVERIFY2(!pushMessage(MonitorEvent::lowBattery, "Rack", &status)->send, "no charge, nothing to push");
    QVERIFY(!pushMessage(MonitorEvent::overload, "Rack", &status));
    // A disconnection has no status to quote, so its text must come out with a null pointer.
    QCOMPARE(desktopMessage(MonitorEvent::serverDisconnected, "Rack", nullptr).body,
             QString("Lost connection to NUT server 'Rack'"));

    // Switching off the disconnect notice must leave pushes for a power failure allowed.
    AppSettings settings;
    settings.setNotifyOnServerDisconnect(false);
    QVERIFY(!pushAllowed(MonitorEvent::serverDisconnected, settings));
    QVERIFY(pushAllowed(MonitorEvent::powerFailure, settings));
}

void MonitorEventsTest::trayShowsThePreferredOrMostUrgentServer_data()
{
    // Flags of the servers Alpha, Bravo and Charlie ("-": no status yet); the preferred one by name.
    QTest::addColumn<QStringList>("flags");
    // An empty name matches none of the three servers, so no preference is passed on.
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no status at all") << QStringList{"-", "-", "-"} << ""
                                      << "";
    QTest::newRow("all online: first by name") << QStringList{"OL", "OL", "OL"} << ""
                                               << "Alpha";
    QTest::newRow("first by name among those with a status") << QStringList{"-", "OL", "OL"} << ""
                                                             << "Bravo";
    QTest::newRow("preferred wins over on battery") << QStringList{"OB", "OL", "OL"} << "Charlie"
                                                    << "Charlie";
    // A preferred server with no status cannot be shown, so the choice falls back to urgency and
    // Bravo, on battery, wins over Alpha.
    QTest::newRow("preferred without a status") << QStringList{"OL", "OB", "-"} << "Charlie"
                                                << "Bravo";
    QTest::newRow("on battery before online") << QStringList{"OL", "OL", "OB DISCHRG"} << ""
                                              << "Charlie";
    QTest::newRow("low battery before on battery") << QStringList{"OB", "OB LB", "OL"} << ""
                                                   << "Bravo";
    // LB outranks OB even on line power: Charlie with "OL LB" goes before Bravo with "OB".
    QTest::newRow("low battery online counts") << QStringList{"OL", "OB", "OL LB"} << ""
                                               << "Charlie";
    QTest::newRow("two on battery: by name") << QStringList{"OL", "OB", "OB"} << ""
                                             << "Bravo";
}

void MonitorEventsTest::trayShowsThePreferredOrMostUrgentServer()
{
    QFETCH(QStringList, flags);
    QFETCH(QString, preferred);
    QFETCH(QString, shown);
    const QStringList names{"Alpha", "Bravo", "Charlie"};
    // New ids each round, inserted in a different order: the choice may not depend on the hash's order.
    for (int round = 0; round < 20; ++round) {
        QHash<QUuid, UPSStatus> statuses;
        QHash<QUuid, QString> nameById;
        std::optional<QUuid> preferredId;
        for (int i = 0; i < names.size(); ++i) {
            // Rotates the insertion order: round 0 starts with Alpha, round 1 with Bravo, round 2
            // with Charlie, and round 3 with Alpha again.
            const int index = (i + round) % int(names.size());
            const QUuid id = QUuid::createUuid();
            nameById.insert(id, names[index]);
            // A server without a status is left out of the statuses but keeps its name, and can
            // still become preferredId below. That is how the row with a preferred server lacking
            // a status reaches chooseTrayServer.
            if (flags[index] != "-") {
                statuses.insert(id, withStatus(flags[index]));
            }
            if (names[index] == preferred) {
                preferredId = id;
            }
        }
        const std::optional<QUuid> chosen = chooseTrayServer(statuses, nameById, preferredId);
        // No choice becomes a null string, which QString treats as equal to the "" in the table.
        QCOMPARE(chosen ? nameById.value(*chosen) : QString(), shown);
    }
}

// A power event's words in German for the desktop, and in English for what goes to the channels
// and the log, while Orvik speaks German.
void MonitorEventsTest::theDesktopHearsTheUsersLanguageAndTheRecordEnglish()
{
    const TestLanguage german("de");
    // Checked first, so that a translation that did not load is reported here and not as a wrong
    // text further down.
    QVERIFY(german.isLoaded());
    UPSStatus status = withStatus("OB LB");
    status.setBatteryCharge(18);
    status.setBatteryRuntime(125);
    const DesktopMessage said = desktopMessage(MonitorEvent::lowBattery, "Rack", &status);
    QCOMPARE(said.title, "🔴 Warnung: Batterie schwach");
    QCOMPARE(said.body, "Die Batterie von Rack ist kritisch schwach bei 18 % (noch etwa 2 Minuten)");
    // Same event and status as above: the record audience alone turns the text back to English
    // while German is loaded.
    const DesktopMessage kept =
        desktopMessage(MonitorEvent::lowBattery, "Rack", &status, Translations::Audience::record);
    QCOMPARE(kept.title, "🔴 Low Battery Warning");
    QCOMPARE(kept.body, "Rack battery is critically low at 18% (approximately 2 minutes remaining)");
    DesktopMessage unplugged = desktopMessage(MonitorEvent::serverDisconnected, "Office", nullptr);
    // Rewrites the finished message in place, so it has to run after desktopMessage and on a
    // message that is not const.
    sayAsLocalDevice(MonitorEvent::serverDisconnected, "Office", unplugged);
    QCOMPARE(unplugged.title, "🔌 USV getrennt");
}
