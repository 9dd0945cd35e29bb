/*
 * Checks the functions behind the servers window and its server form without opening either. They
 * cover reading a port, building a row from a record and its status, what to offer after a TLS
 * test, the outcome of a connection test, naming several UPSes added together, and grouping
 * records by server. The functions get what they need as arguments, so the tests share no state
 * and need no order. Where a result has many parts, a test joins them into one string, so that a
 * table row shows the expected outcome at a glance and a failure prints all of it.
 */
#include "ServerFormsTest.h"

#include "ui/ServerForms.h"
#include "ui/ServerGroups.h"

#include <cmath>
#include <QTest>

using namespace ServerForms;

// Needed for columns of these types, because Qt Test keeps the values of a row in QVariants.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<UPSStatus>)
Q_DECLARE_METATYPE(Tone)
Q_DECLARE_METATYPE(ServerForms::TlsOffer)

void ServerFormsTest::portConversion_data()
{
    QTest::addColumn<QString>("text");
    // Wider than a port needs: the conversion only says whether the text is a whole number, so
    // 70000 and -1 come through as they are.
    QTest::addColumn<std::optional<qint64>>("port");
    QTest::newRow("plain") << "3493" << std::optional<qint64>(3493);
    QTest::newRow("plus sign") << "+3493" << std::optional<qint64>(3493);
    QTest::newRow("minus sign") << "-1" << std::optional<qint64>(-1);
    QTest::newRow("out of range is still a number") << "70000" << std::optional<qint64>(70000);
    // The largest signed 64-bit number, 2^63 - 1. The row below is one more and must give nothing
    // instead of wrapping round to a negative number.
    QTest::newRow("64-bit") << "9223372036854775807" << std::optional<qint64>(9223372036854775807LL);
    QTest::newRow("past 64 bits") << "9223372036854775808" << std::optional<qint64>();
    // Spaces are not trimmed, neither here nor at the end.
    QTest::newRow("leading space") << " 3493" << std::optional<qint64>();
    QTest::newRow("trailing space") << "3493 " << std::optional<qint64>();
    QTest::newRow("empty") << "" << std::optional<qint64>();
    // A sign needs at least one digit after it.
    QTest::newRow("sign alone") << "+" << std::optional<qint64>();
    QTest::newRow("two signs") << "+-1" << std::optional<qint64>();
    QTest::newRow("hex") << "0x10" << std::optional<qint64>();
    // Full-width digits are digits in Unicode, but only 0 to 9 are accepted.
    QTest::newRow("other digits") << "３４９３" << std::optional<qint64>();
}

void ServerFormsTest::portConversion()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, port);
    // An empty optional stands for "not a number", so it cannot be mistaken for a port such as 0
    // or -1.
    QCOMPARE(portNumber(text), port);
}

void ServerFormsTest::rows_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<std::optional<UPSStatus>>("status");
    QTest::addColumn<int>("state"); // a DataState
    QTest::addColumn<Tone>("dot");
    QTest::addColumn<QString>("details"); // charge|runtime|badge, "-" for none

    // Builds the status of a row from the three readings that its details show.
    auto status = [](const char* flags, double charge, qint64 runtime) {
        UPSStatus s;
        s.setName("ups");
        s.setUpsStatus(QString(flags));
        s.setBatteryCharge(charge);
        s.setBatteryRuntime(runtime);
        s.setLastUpdated(QDateTime(QDate(2026, 12, 13), QTime(4, 30), Qt::UTC));
        // Returned as an optional because a value put into a row must have exactly the type of its
        // column.
        return std::optional(s);
    };
    // Passed as an int and cast back in rows(), so DataState needs no metatype declaration.
    const int live = int(DataState::Live);
    // A server that has not reported yet has no details at all, which differs from details with
    // gaps.
    QTest::newRow("no status") << true << std::optional<UPSStatus>() << live << Tone::Gray << "-";
    // Both numbers are cut down, not rounded: 99.9 shows as 99%, and 59 seconds are 0 whole
    // minutes.
    QTest::newRow("online") << true << status("OL", 99.9, 59) << live << Tone::Green << "99%|0m|Online";
    QTest::newRow("on battery, low: red, badge says on battery")
        << true << status("OB LB", 12, 300) << live << Tone::Red << "12%|5m|On Battery";
    // Disabling changes only the dot; the last readings and the badge stay as they were.
    QTest::newRow("disabled keeps its details, grey")
        << false << status("OL", 80, 1800) << live << Tone::Gray << "80%|30m|Online";
    // Flags that are not understood are shown as they came, and the dot takes no side.
    QTest::newRow("unknown flags") << true << status("XYZ", 50, 60) << live << Tone::Gray << "50%|1m|XYZ";
    // Converting NaN to an integer is undefined in C++, so the charge has to be caught before it
    // is formatted. The dot stays green because it follows the flags and not the charge.
    QTest::newRow("non-finite charge") << true << status("OL", std::nan(""), 60) << live << Tone::Green
                                       << "N/A|1m|Online";
    // The state of the data comes before the flags: the last status said OL, but the badge says
    // Offline and the dot is grey.
    QTest::newRow("offline") << true << status("OL", 80, 60) << int(DataState::Offline) << Tone::Gray
                             << "80%|1m|Offline";
    QTest::newRow("stale") << true << status("OB", 80, 60) << int(DataState::Stale) << Tone::Gray << "80%|1m|Stale";
    // FSD outranks the OL beside it, in the dot as well as in the badge.
    QTest::newRow("forced shutdown") << true << status("FSD OL CHRG", 90, 600) << live << Tone::Red
                                     << "90%|10m|Forced Shutdown";
}

void ServerFormsTest::rows()
{
    QFETCH(bool, enabled);
    QFETCH(std::optional<UPSStatus>, status);
    QFETCH(int, state);
    QFETCH(Tone, dot);
    QFETCH(QString, details);
    // The facts are filled by position: host, port, UPS name, enabled, powers this computer, login
    // problem.
    const Row r =
        row({"ups.local", 3493, "office", enabled, false, std::nullopt}, status, Freshness{DataState(state), {}, {}});
    QCOMPARE(r.address, "ups.local:3493 • office");
    QCOMPARE(r.disabledBadge, !enabled);
    QCOMPARE(r.dot, dot);
    // Joined in the form the table uses, with "-" for a part that is missing or for a row without
    // details.
    const QString shown =
        r.hasDetails ? QStringList{r.charge.value_or("-"), r.runtime.value_or("-"), r.badge.value_or("-")}.join('|')
                     : "-";
    QCOMPARE(shown, details);
    // The row says when it was last updated only if its data is not live.
    QCOMPARE(r.updated.has_value(), DataState(state) != DataState::Live);
    if (r.badge == "On Battery") {
        QCOMPARE(r.badgeTone, Tone::Red); // the badge takes the dot's colour rule
    }
}

void ServerFormsTest::powersBadgeAndLoginProblem()
{
    const QString problem = "Not counted by the server as a protected computer: ...";
    // The badge says what the user chose; the problem is said only where it matters.
    const Row powering = row({"h", 1, "u", true, true, problem}, std::nullopt, {});
    QVERIFY(powering.powersBadge);
    QCOMPARE(powering.loginProblem, problem);
    // Turning the server off hides the problem but not the badge, which shows a choice of the
    // user's.
    const Row disabled = row({"h", 1, "u", false, true, problem}, std::nullopt, {});
    QVERIFY(disabled.powersBadge && !disabled.loginProblem);
    // Enabled, but not powering this computer: the same problem is handed in and must be left out.
    const Row watched = row({"h", 1, "u", true, false, problem}, std::nullopt, {});
    QVERIFY(!watched.powersBadge && !watched.loginProblem);
}

void ServerFormsTest::thisComputersUpsSaysWhereAndOffersNut()
{
    // A UPS read through UPower has no host or port, so these stay empty and the address is worded
    // from thisComputer.
    RowFacts facts{"", 0, "Model 1500", true, true, std::nullopt};
    facts.thisComputer = true;
    const Row plugged = row(facts, std::nullopt, {});
    QCOMPARE(plugged.address, "This computer (UPower) • Model 1500");
    // No NUT server is known to serve this UPS yet, so there is nothing to point out.
    QVERIFY(!plugged.nutTwinNote);
    // The name under which NUT serves the same UPS; the note quotes it.
    facts.nutTwin = "desk";
    QCOMPARE(row(facts, std::nullopt, {}).nutTwinNote,
             "A NUT driver has taken this UPS from UPower: the NUT server of this computer serves it as \"desk\".");
    // The twin is still set, so it is being disabled that takes the note away.
    facts.isEnabled = false;
    QVERIFY(!row(facts, std::nullopt, {}).nutTwinNote);
}

void ServerFormsTest::securityAndConnectionProblem()
{
    using K = ConnectionSecurity::Kind;
    // Plain and Unknown have no text, and their colour is the neutral grey.
    const QList<std::tuple<K, std::optional<QString>, Tone>> cases = {
        {K::Encrypted, "🔒 TLSv1.3", Tone::Green},
        {K::NotEncrypted, "Not encrypted", Tone::Orange},
        {K::Available, "Encryption available: edit to turn it on", Tone::Blue},
        {K::Plain, std::nullopt, Tone::Gray},
        {K::Unknown, std::nullopt, Tone::Gray},
    };
    for (const auto& [kind, text, tone] : cases) {
        // Each kind is given the same protocol name, but only Encrypted shows it. The connection
        // problem does not depend on the kind and must come through each time.
        const Row r = row({"h", 1, "u", true, false, std::nullopt, {kind, "TLSv1.3"}, "refused"}, std::nullopt, {});
        QCOMPARE(r.security, text);
        QCOMPARE(r.securityTone, tone);
        QCOMPARE(r.connectionProblem, std::optional<QString>("refused"));
    }
    // A disabled server is not connected: nothing to say about its connection.
    const Row disabled =
        row({"h", 1, "u", false, false, std::nullopt, {K::Encrypted, "TLSv1.3"}, "refused"}, std::nullopt, {});
    QVERIFY(!disabled.security && !disabled.connectionProblem);
}

void ServerFormsTest::tlsOffers_data()
{
    // An int because a row has to be able to say that there was no outcome at all, which none of
    // the Trust values does.
    QTest::addColumn<int>("trust"); // -1: no handshake
    QTest::addColumn<bool>("hasCertificate");
    QTest::addColumn<bool>("notOffered");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("wasOffered");
    QTest::addColumn<TlsOffer>("offer");

    using T = TlsOutcome::Trust;
    // A certificate that is merely unknown can be trusted by the user. The changed one below gets
    // an offer of its own, so that the two cases can be worded differently.
    QTest::newRow("unknown certificate") << int(T::Untrusted) << true << false << false << "When offered" << false
                                         << TlsOffer::TrustCertificate;
    QTest::newRow("changed certificate") << int(T::Changed) << true << false << false << "Required" << true
                                         << TlsOffer::TrustNewCertificate;
    QTest::newRow("expired: nothing to trust")
        << int(T::Expired) << true << false << false << "Required" << false << TlsOffer::None;
    // A handshake that broke off left no certificate, so there is nothing the user could trust.
    QTest::newRow("broken handshake") << int(T::HandshakeFailed) << false << false << false << "Required" << false
                                      << TlsOffer::None;
    // The server offered TLS before and now does not. With "When offered", going on without
    // encryption is put to the user as a choice.
    QTest::newRow("downgrade") << -1 << false << true << false << "When offered" << true
                               << TlsOffer::ConnectWithoutEncryption;
    // The same report as above, but "Required" rules out a connection without encryption, so no
    // way round is offered.
    QTest::newRow("required, no TLS") << -1 << false << true << false << "Required" << true << TlsOffer::None;
    // A test that succeeded leaves nothing to decide, even though a certificate is present.
    QTest::newRow("connected") << int(T::ByPin) << true << false << true << "When offered" << true << TlsOffer::None;
}

void ServerFormsTest::tlsOffers()
{
    QFETCH(int, trust);
    QFETCH(bool, hasCertificate);
    QFETCH(bool, notOffered);
    QFETCH(bool, succeeded);
    QFETCH(QString, mode);
    QFETCH(bool, wasOffered);
    QFETCH(TlsOffer, offer);
    TlsReport report;
    report.notOffered = notOffered;
    if (trust >= 0) {
        // The optional has to hold an outcome before its fields can be written through it. Without
        // a handshake it stays empty, as in a real report.
        report.outcome = TlsOutcome{};
        report.outcome->trust = TlsOutcome::Trust(trust);
        if (hasCertificate) {
            // An empty certificate will do, since the offer depends on there being one and not on
            // what it says.
            report.outcome->certificate = TlsCertificate{};
        }
    }
    QCOMPARE(tlsOffer(report, succeeded, mode, wasOffered), offer);
}

void ServerFormsTest::deviceSectionStates()
{
    // The flags are, in order: a new server, a test that succeeded, devices found. A new server
    // has no device to fall back on, so it must be tested first.
    QCOMPARE(deviceSection(true, false, false), DeviceSection::DiscoveryRequired);
    QCOMPARE(deviceSection(true, true, true), DeviceSection::Picker);
    QCOMPARE(deviceSection(false, true, false), DeviceSection::CurrentDevice);
    // An existing server stays on its current device after a failed test...
    QCOMPARE(deviceSection(false, false, false), DeviceSection::CurrentDevice);
    // ...and keeps the picker once devices were found.
    QCOMPARE(deviceSection(false, false, true), DeviceSection::Picker);
    // The one accepted call; each of the four below spoils a single argument of it, so a refusal
    // can only come from that argument.
    QVERIFY(canSave("Office", "ups.local", "3493", "office", true));
    QVERIFY(!canSave("Office", "ups.local", "3493", "office", false));
    QVERIFY(!canSave("", "ups.local", "3493", "office", true));
    QVERIFY(!canSave("Office", "ups.local", "", "office", true));
    QVERIFY(!canSave("Office", "ups.local", "3493", "", true));
}

void ServerFormsTest::connectionTestOutcomes()
{
    // Written with rack first, though the table is ordered by name. That is why office is the one
    // chosen in advance below.
    const UPSTable two{{"rack", "Rack \"B\" ⚡"}, {"office", ""}};
    const TestOutcome found = discoveryOutcome(two, "");
    QCOMPARE(found.text, "Found 2 UPSes");
    // One UPS takes the singular.
    QCOMPARE(discoveryOutcome({{"office", ""}}, "").text, "Found 1 UPS");
    QVERIFY(found.success && found.hasDiscoveredDevices);
    QCOMPARE(found.preselected, "office");
    // A chosen name stays, even when the server no longer lists it.
    QCOMPARE(discoveryOutcome(two, "gone").preselected, std::nullopt);
    // A login the server refuses: said, and no success; the UPS found can still be chosen.
    const UserRights refused{true, false, QString("ERR ACCESS-DENIED")};
    // Returns a new outcome and leaves "found" as it was, so the checks below can start from it
    // again.
    const TestOutcome uncounted = withRights(found, refused, "viewer", true);
    // The two flags are separate so that a refused login can fail the test without taking away the
    // list of devices.
    QVERIFY(!uncounted.success && uncounted.hasDiscoveredDevices);
    QVERIFY2(uncounted.text.endsWith("will not wait for this computer before cutting the power."),
             qPrintable(uncounted.text));
    // With the last flag off the refusal still counts as a failure.
    QVERIFY(!withRights(found, refused, "viewer", false).success);
    QCOMPARE(withRights(found, UserRights{}, "", false).text.count('\n'), 1); // no login: one line said
    // With the first flag on, a user name without a password is incomplete; with it off, empty
    // fields are fine.
    QVERIFY(!credentialsComplete(true, "viewer", ""));
    QVERIFY(credentialsComplete(false, "", ""));
    // The connection worked but there is nothing to watch, so this is not a success.
    const TestOutcome none = discoveryOutcome({}, "");
    QCOMPARE(none.text, "Connected, but no UPS devices found");
    QVERIFY(!none.success && !none.hasDiscoveredDevices);
    // The text of a failure is passed on unchanged, with no second "Connection failed" in front.
    QCOMPARE(failureOutcome("Connection failed: Connection refused").text, "Connection failed: Connection refused");
    QCOMPARE(invalidPortOutcome().text, "Invalid port number");
}

void ServerFormsTest::pickerAndKeyringTexts()
{
    const auto entries = pickerEntries({{"rack", "Rack \"B\" ⚡"}, {"office", ""}});
    QCOMPARE(entries.size(), 2);
    // The space after the bracket stays even when the description is empty. The second part of the
    // pair is the plain name, without the label's brackets.
    QCOMPARE(entries[0], (std::pair<QString, QString>{"[office] ", "office"}));
    QCOMPARE(entries[1], (std::pair<QString, QString>{"[rack] Rack \"B\" ⚡", "rack"}));
    // The advice comes first, and the original error follows in full after a blank line.
    QCOMPARE(keychainErrorMessage("Failed to save to the keyring: no Secret Service keyring is running"),
             "Failed to save credentials to the system keyring (Secret Service). Please check that a Secret Service "
             "keyring is running and unlocked.\n\nError: Failed to save to the keyring: no Secret Service keyring is "
             "running");
}

void ServerFormsTest::wholeServerNames_data()
{
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("taken");    // names of records already in the store
    QTest::addColumn<QStringList>("expected"); // "ups=record name", in the server's order
    QTest::addColumn<QString>("button");
    // The four UPSes of the server in wholeServerNames(); the rows check some or all of them.
    const QStringList all{"rack1", "rack2", "spare", "wall"};
    // Two of the checked UPSes are described as "Rack UPS", so both get their own name added. The
    // spare one has no description and goes by its name. With all four checked the button says
    // "All".
    QTest::newRow("every UPS") << all << QStringList{}
                               << QStringList{"rack1=Rack UPS (rack1)", "rack2=Rack UPS (rack2)", "spare=spare",
                                              "wall=Wall ⚡"}
                               << "Add All 4 UPSes";
    // rack1 has the same description but is not checked, so nothing clashes and rack2 needs no
    // addition.
    QTest::newRow("one of a shared description") << QStringList{"rack2", "wall"} << QStringList{}
                                                 << QStringList{"rack2=Rack UPS", "wall=Wall ⚡"} << "Add 2 UPSes";
    // A name clashes with records in the store too: "Wall ⚡" is taken, so the new one becomes
    // "Wall ⚡ (wall)".
    QTest::newRow("a name already taken") << QStringList{"rack1", "wall"} << QStringList{"Wall ⚡"}
                                          << QStringList{"rack1=Rack UPS", "wall=Wall ⚡ (wall)"} << "Add 2 UPSes";
    // A single UPS still gets its record name, but the button for several has no text.
    QTest::newRow("one is no group") << QStringList{"spare"} << QStringList{} << QStringList{"spare=spare"} << "";
}

void ServerFormsTest::wholeServerNames()
{
    QFETCH(QStringList, checked);
    QFETCH(QStringList, taken);
    QFETCH(QStringList, expected);
    QFETCH(QString, button);
    // The spaces around the second "Rack UPS" must be trimmed: otherwise the two descriptions
    // would seem different and both records would look alike in the list.
    const UPSTable devices{{"rack1", "Rack UPS"}, {"rack2", " Rack UPS "}, {"spare", ""}, {"wall", "Wall ⚡"}};
    QStringList records;
    for (const WholeServerRecord& record : wholeServerRecords(devices, checked, taken)) {
        records << record.upsName + "=" + record.recordName;
    }
    QCOMPARE(records, expected);
    // The size of the whole table is needed as well, to tell "All 4" from a mere count.
    QCOMPARE(addSeveralText(checked.size(), devices.size()), button);
}

void ServerFormsTest::recordsGroupedByServer_data()
{
    // Records as "name host port ups [upower] [off]", in the window's order; groups as
    // "title: members | summary | new UPSes" ("-" for no header).
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("expected");
    // The port is part of the server: nas:3494 serves only the wall UPS, which is watched already,
    // so no header is needed.
    QTest::newRow("one record, nothing new")
        << QStringList{"a nas 3494 wall"} << QStringList{"-nas:3494: a | 1 UPS | "};
    // One record is enough for a header when its server has more to offer: of the three UPSes
    // served only rack1 is watched, which leaves rack2 and wall.
    QTest::newRow("a new UPS on its server")
        << QStringList{"a nas 3493 rack1", "b other 3493 x"}
        << QStringList{"nas:3493: a | 1 UPS | rack2,wall", "-other:3493: b | 1 UPS | "};
    // "b" joins the group of "a" in spite of its capitals and of the record between them, and the
    // title keeps the first spelling. Its UPS is disabled but still counts as watched, so only
    // wall is new. The UPower record stands alone, without a title.
    QTest::newRow("host case and order") << QStringList{"a nas 3493 rack1", "u local 0 dev upower",
                                                        "b NAS 3493 rack2 off", "c nas 3494 wall"}
                                         << QStringList{"nas:3493: a,b | 1 of 2 UPSes enabled | wall",
                                                        "-: u | 1 UPS | ", "-nas:3494: c | 1 UPS | "};
    // Several records make a header even when nothing is new on the server.
    QTest::newRow("every UPS watched, all off")
        << QStringList{"a nas 3493 rack1 off", "b nas 3493 rack2 off", "c nas 3493 wall off"}
        << QStringList{"nas:3493: a,b,c | 3 UPSes, all disabled | "};
    // The brackets keep the colons of the address apart from the one before the port.
    QTest::newRow("IPv6") << QStringList{"a ::1 3493 rack1", "b ::1 3493 rack2"}
                          << QStringList{"[::1]:3493: a,b | 2 UPSes | wall"};
}

void ServerFormsTest::recordsGroupedByServer()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, expected);
    QList<ServerGroups::Member> members;
    // A group refers to its members by id only, so this map leads back to the names used in the
    // table.
    QHash<QUuid, QString> names;
    for (const QString& line : records) {
        // The first four words go by position, while "upower" and "off" are looked for in the
        // whole line. A record or UPS in the table must therefore not have one of these as its
        // name.
        const QStringList words = line.split(' ');
        const ServerGroups::Member member{QUuid::createUuid(),      words[1],
                                          words[2].toInt(),         words[3],
                                          words.contains("upower"), !words.contains("off")};
        members.append(member);
        names.insert(member.id, words[0]);
    }
    // nas:3493 serves three UPSes, nas:3494 one; the others were never asked.
    const auto served = [](const QString& host, int port) {
        // Has to come before the next test, which takes nas on any port. The host is put in lower
        // case because one record spells it NAS.
        if (host.toLower() == "nas" && port == 3494) {
            return UPSTable{{"wall", "Wall"}};
        }
        if (host.toLower() == "nas" || host == "::1") {
            return UPSTable{{"rack1", "Rack"}, {"rack2", "Rack"}, {"wall", "Wall"}};
        }
        // An empty table means that nothing is known of the server, so no new UPSes can be offered
        // for it.
        return UPSTable();
    };
    QStringList groups;
    for (const ServerGroups::Group& group : ServerGroups::group(members, served)) {
        QStringList memberNames;
        for (const QUuid& id : group.members) {
            memberNames << names.value(id);
        }
        // Puts a group into the form of the table. The keys of the new UPSes come out in name
        // order, so the expected text does not depend on how the table above was written.
        groups << (group.hasHeader() ? "" : "-") + group.title + ": " + memberNames.join(',') + " | " +
                      ServerGroups::summary(members, group) + " | " + group.newUpses.keys().join(',');
    }
    QCOMPARE(groups, expected);
}
