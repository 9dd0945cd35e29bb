#include "HistoryTest.h"

#include "services/HistoryCsv.h"
#include "services/HistoryStore.h"
#include "services/HistoryText.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QUuid server = QUuid::fromString(QStringLiteral("{6c1e2f8e-3a59-4d4c-9a1c-0d7f1c2b3a4d}"));
// A multiple of both 3600 and 86400, so dayOne + 7200 starts an hour and whole days of minutes
// fill whole hours.
const qint64 dayOne = 1767225600; // 2026-01-01 00:00 UTC

UPSStatus reading(double charge, double load, const QString& status = QStringLiteral("OL"))
{
    UPSStatus ups;
    ups.setName(QStringLiteral("ups"));
    ups.setBatteryCharge(charge);
    ups.setUpsLoad(load);
    ups.setBatteryRuntime(qint64(charge * 10));
    ups.setUpsStatus(status);
    return ups;
}

// Every charge becomes one reading of the same sample, so {100, 90} is a minute with two readings
// and a mean of 95. The length is not set here, yet the CSV test expects 60 seconds from a sample
// built this way.
HistorySample minute(qint64 start, std::initializer_list<double> charges, const QString& status = QStringLiteral("OL"))
{
    HistorySample sample;
    sample.serverId = server;
    sample.start = start;
    for (double charge : charges) {
        sample.add(reading(charge, 20, status));
    }
    return sample;
}

} // namespace

// The worst flag in the string decides the number: OB with DISCHRG is 2, OB with LB is 3, and FSD
// before both makes it 4. An empty status ranks with on line at 0.
void HistoryTest::flagSeverity_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("severity");
    QTest::newRow("on line") << "OL CHRG" << 0;
    QTest::newRow("replace battery") << "OL RB" << 1;
    QTest::newRow("on battery") << "OB DISCHRG" << 2;
    QTest::newRow("low") << "OB LB" << 3;
    QTest::newRow("forced shutdown") << "FSD OB LB" << 4;
    QTest::newRow("unknown") << "" << 0;
}

void HistoryTest::flagSeverity()
{
    QFETCH(QString, status);
    QFETCH(int, severity);
    // The leading :: picks the free function; the bare name would find this test slot instead.
    QCOMPARE(::flagSeverity(status), severity);
}

void HistoryTest::spansFoldExactlyAndKeepGaps()
{
    // Two minutes of one hour, nothing in the next, one minute of the third: min, mean over
    // every reading (not a mean of means), max and the worst status.
    const QList<HistorySample> minutes{minute(dayOne, {100, 90}), minute(dayOne + 60, {60}, "OB DISCHRG"),
                                       minute(dayOne + 7200, {70})};
    const QList<HistorySample> hours = foldIntoSpans(minutes, 3600);
    // The hour without readings gives no span at all, so the third hour comes second in the list
    // and only its start shows the gap.
    QCOMPARE(hours.size(), 2);
    const MetricStats& charge = hours[0].stats(HistoryMetric::charge);
    QCOMPARE(charge.min, 60.0);
    QCOMPARE(charge.max, 100.0);
    // 100, 90 and 60 add up to 250 over three readings. A mean of the two minute means, 95 and 60,
    // would give 77.5.
    QCOMPARE(charge.mean(), 250.0 / 3);
    QCOMPARE(charge.count, 3);
    QCOMPARE(hours[0].worstStatus, "OB DISCHRG");
    // A span keeps its full length even when only two of its minutes have readings.
    QCOMPARE(hours[0].seconds, 3600);
    QCOMPARE(hours[1].start, dayOne + 7200);
    QVERIFY(hours[1].stats(HistoryMetric::inputVoltage).isEmpty());
}

void HistoryTest::writesCombineAndReadBack()
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath("History.sqlite"));
    // The same minute written twice (a restart inside it) combines.
    store.write({{minute(dayOne, {100})}, {}, {}});
    store.write({{minute(dayOne, {80}, "OB")}, {}, {}});
    const HistoryEvent event{QDateTime::fromSecsSinceEpoch(dayOne + 30, Qt::UTC), HistoryEvent::Kind::onBattery, server,
                             "Rack", "charge 80 %"};
    // The third value is the end, still empty, so the outage is open when it is first written.
    Outage outage{server, event.at, std::nullopt, event.at.addSecs(60), 80.0, qint64(800), false};
    store.write({{}, {event, {event.at.addSecs(1), HistoryEvent::Kind::orvikStopped, {}, {}, {}}}, {outage}});
    outage.end = event.at.addSecs(90);
    outage.lowestCharge = 75;
    // The second write has to update the outage already stored, since the query below expects
    // exactly one, with the new end and the lower charge.
    store.write({{}, {}, {outage}});
    // The file and its companions are the user's alone, like the store.
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // SQLite keeps -wal and -shm beside a database in write-ahead mode. They are looked at while
    // the store is open, because closing the last connection normally removes them.
    for (const QString suffix : {"", "-wal", "-shm"}) {
        const QString file = dir.filePath("History.sqlite" + suffix);
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        QVERIFY2(!(QFile::permissions(file) & others), qPrintable(file));
    }

    const QList<HistorySample> read = store.samples(server, dayOne, dayOne + 60);
    QCOMPARE(read.size(), 1);
    // 100 and 80 combine to a mean of 90 over two readings; had the second write replaced the
    // first, this would be 80 over one.
    QCOMPARE(read[0].stats(HistoryMetric::charge).mean(), 90.0);
    QCOMPARE(read[0].stats(HistoryMetric::charge).count, 2);
    QCOMPARE(read[0].worstStatus, "OB");
    const QDateTime from = QDateTime::fromSecsSinceEpoch(dayOne, Qt::UTC);
    // An empty server argument asks for the events of all servers and also finds the stop event,
    // which belongs to none. Asking for this server leaves one.
    const QList<HistoryEvent> all = store.events({}, from, from.addDays(1));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[0].kind, HistoryEvent::Kind::orvikStopped); // newest first
    QCOMPARE(all[1], event);
    QCOMPARE(store.events(server, from, from.addDays(1)).size(), 1);
    QCOMPARE(store.outages(server, from, from.addDays(1)), QList<Outage>{outage});
    QVERIFY(!store.openOutage(server));
    // The end is 90 s after the start, and 800 s of runtime are 13 min 20 s.
    QCOMPARE(outageSummary(outage), "after 1 min 30 s on battery, lowest charge 75 %, shortest runtime 13 min 20 s");
}

void HistoryTest::thirtyDaysRollUpAndPrune()
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath("History.sqlite"));
    // 30 days of minutes; the charge of a minute is its minute of the hour, so every hour has
    // min 0, max 59 and mean 29.5.
    const int days = 30;
    HistoryBatch batch;
    for (qint64 m = 0; m < days * 1440; ++m) {
        batch.samples << minute(dayOne + m * 60, {double(m % 60)});
    }
    const QDateTime from = QDateTime::fromSecsSinceEpoch(dayOne, Qt::UTC);
    batch.events << HistoryEvent{from, HistoryEvent::Kind::orvikStarted, {}, {}, {}};
    store.write(batch);
    const QDateTime now = from.addDays(days);
    store.rollUpAndPrune(now);

    // The cut falls on midnight 23 days after dayOne and so splits no hour: 23 * 24 = 552 hour
    // spans are expected before it and 7 * 1440 = 10080 minutes after it.
    const qint64 cut = now.toSecsSinceEpoch() - HistoryStore::minuteRetentionSeconds;
    const QList<HistorySample> old = store.samples(server, dayOne, cut);
    QCOMPARE(old.size(), (days - 7) * 24);
    for (const HistorySample& hour : old) {
        QCOMPARE(hour.seconds, 3600);
        const MetricStats& charge = hour.stats(HistoryMetric::charge);
        QCOMPARE(charge.min, 0.0);
        QCOMPARE(charge.max, 59.0);
        QCOMPARE(charge.mean(), 29.5);
        QCOMPARE(charge.count, 60);
    }
    const QList<HistorySample> recent = store.samples(server, cut, now.toSecsSinceEpoch());
    QCOMPARE(recent.size(), 7 * 1440);
    QVERIFY(std::all_of(recent.begin(), recent.end(), [](const HistorySample& s) { return s.seconds == 60; }));
    // A second roll-up changes nothing; a year later only what is younger than 400 days is left.
    store.rollUpAndPrune(now);
    QCOMPARE(store.samples(server, dayOne, cut).size(), (days - 7) * 24);
    // On day 410, keeping 400 days drops the first ten. The last seven days, still minutes until
    // now, are folded into hours by the same call, which leaves 20 * 24 = 480 spans.
    store.rollUpAndPrune(from.addDays(400 + 10));
    const QList<HistorySample> left = store.samples(server, 0, now.toSecsSinceEpoch());
    QCOMPARE(left.size(), 20 * 24); // days 10 to 30, all hours by now
    // The start event lies at day 0 and goes with the old samples; the range begins a year
    // earlier, so the event is not missed at its edge.
    QVERIFY(store.events({}, from.addYears(-1), now).isEmpty());
}

void HistoryTest::unusableFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folderIsAFile");
    QTest::newRow("not a database") << QByteArray("this is not SQLite\n").repeated(100) << false;
    QTest::newRow("folder is a file") << QByteArray() << true;
}

void HistoryTest::unusableFilesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, folderIsAFile);
    QTemporaryDir dir;
    QString path = dir.filePath("History.sqlite");
    if (folderIsAFile) {
        // Opening for writing creates an empty plain file called Orvik, so the path below it needs
        // a folder that cannot be made.
        QFile(dir.filePath("Orvik")).open(QIODevice::WriteOnly);
        path = dir.filePath("Orvik/History.sqlite");
    }
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        HistoryStore store(path);
        QFAIL("an unusable history was opened");
    } catch (const HistoryError& error) {
        QVERIFY2(!error.localizedDescription().isEmpty(), "the refusal says why");
    }
    // The row with the blocked folder has no content and wrote no file, so there is nothing to
    // compare.
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content); // what was there is left alone
    }
}

void HistoryTest::csvRoundTrip()
{
    // A locale with a decimal comma must not leak into the file.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    HistorySample sample = minute(dayOne, {99.5, 98.25});
    const QString samples = samplesCsv(QStringLiteral("Rack, \"main\""), {sample});
    // The line break inside the detail must stay within its quoted field: split there, the text
    // would give three rows instead of the header and one event.
    const QList<HistoryEvent> events{{QDateTime::fromSecsSinceEpoch(dayOne + 90, Qt::UTC),
                                      HistoryEvent::Kind::ruleTriggered, server, "Rack",
                                      "Shut down: script exited with code 1\nsecond line"}};
    const QString eventText = eventsCsv(events);
    // The default locale belongs to the whole process. It is put back before the first comparison,
    // since a failing QCOMPARE returns at once and would leave later tests with the German one.
    QLocale::setDefault(before);

    const QList<QStringList> sampleRows = parseCsv(samples);
    QCOMPARE(sampleRows.size(), 2);
    QCOMPARE(sampleRows[0].mid(0, 6),
             (QStringList{"server", "start", "seconds", "chargeMin", "chargeMean", "chargeMax"}));
    QCOMPARE(sampleRows[0].size(), sampleRows[1].size());
    // The mean of 99.5 and 98.25 is 98.875, written with a point. The comma and the quotes in the
    // server name come back unchanged.
    QCOMPARE(sampleRows[1].mid(0, 6),
             (QStringList{"Rack, \"main\"", "2026-01-01T00:00:00Z", "60", "98.25", "98.875", "99.5"}));
    QCOMPARE(sampleRows[1].last(), "OL");
    const QList<QStringList> eventRows = parseCsv(eventText);
    QCOMPARE(eventRows, (QList<QStringList>{{"time", "server", "kind", "detail"},
                                            {"2026-01-01T00:01:30Z", "Rack", "ruleTriggered", events[0].detail}}));
}

void HistoryTest::olderFileGainsTestMarksAndTheAlertQueue()
{
    // A file as Orvik wrote it before battery tests and alert channels: its outage reads back as a
    // real one, and the file takes test spells and queued alerts from then on.
    QTemporaryDir dir;
    const QString path = dir.filePath("History.sqlite");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "older-history");
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec("CREATE TABLE Outage(serverId TEXT NOT NULL, start REAL NOT NULL, end REAL, lastSeen REAL "
                           "NOT NULL, lowestCharge REAL, shortestRuntime INTEGER, computerShutDown INTEGER NOT NULL "
                           "DEFAULT 0, PRIMARY KEY(serverId, start))"));
        QVERIFY(query.exec("INSERT INTO Outage VALUES ('6F9619FF-8B86-D011-B42D-00C04FC964FF', 1700000000, "
                           "1700000600, 1700000600, 55, 300, 0)"));
        QVERIFY(query.exec("PRAGMA user_version = 1"));
        database.close();
    }
    QSqlDatabase::removeDatabase("older-history");
    HistoryStore history(path);
    const QUuid server = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    const QDateTime from = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    QList<Outage> outages = history.outages(server, from, to);
    QCOMPARE(outages.size(), 1);
    QVERIFY(!outages.first().test);
    const QDateTime test = QDateTime::fromSecsSinceEpoch(1700100000, Qt::UTC);
    history.write(
        HistoryBatch{{}, {}, {Outage{server, test, test.addSecs(60), test.addSecs(60), 97.0, {}, false, true}}});
    outages = history.outages(server, from, to);
    QCOMPARE(outages.size(), 2);
    QVERIFY(outages.last().test);
    const qint64 id = history.queueAlert(QUuid::createUuid(), R"({"event":"test"})", test);
    QCOMPARE(history.queuedAlerts().size(), 1);
    history.removeAlerts({id});
    QVERIFY(history.queuedAlerts().isEmpty());
}
