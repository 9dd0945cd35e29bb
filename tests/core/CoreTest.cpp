/*
 * Tests the core helpers without any server: how failures of detached coroutines are logged, how
 * log lines are stamped, how secrets are blanked out, how the language is chosen and how plurals
 * are translated. Apart from the first, the tests are tables, where a _data slot supplies the rows
 * and its partner makes one call and compares the result. Inputs such as the time and the
 * environment are passed in, so those results do not depend on the machine.
 */
#include "CoreTest.h"

#include "core/Detach.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Translations.h"
#include "TestLanguage.h"

#include <QCoroTimer>
#include <QTest>
#include <stdexcept>

namespace {
QCoro::Task<int> failLater()
{
    // The pause makes the exception come from the event loop, after detach() has returned, when no
    // caller is left to catch it.
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    throw std::runtime_error("the server went away");
}

QCoro::Task<void> succeedLater()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
}
} // namespace

void CoreTest::failingDetachedTaskLeavesALogLine()
{
    QStringList lines;
    // The sink writes to a local list by reference, so it has to be taken out again before the
    // function returns.
    setLogSink([&lines](const QString& line) { lines << line; });
    detach(failLater(), QStringLiteral("Poll of ups1"));
    detach(succeedLater(), QStringLiteral("Quiet work"));
    QTRY_COMPARE(lines, QStringList{"ERROR: Poll of ups1 failed: the server went away"});
    // Both tasks need about 10 ms. This leaves time for an unwanted second line, from the task
    // that succeeds, to show up.
    QTest::qWait(50);
    QCOMPARE(lines.size(), 1);
    setLogSink({});
}

void CoreTest::logLinesCarryTheLocalTime_data()
{
    QTest::addColumn<bool>("underJournal");
    QTest::addColumn<QString>("expected");
    QTest::newRow("terminal or file") << false << "2026-12-13 09:05:03.042 ✓ Power Restored";
    // Under the journal the line stays without a stamp, as the journal records the time of each
    // entry itself.
    QTest::newRow("systemd journal") << true << "✓ Power Restored";
}

void CoreTest::logLinesCarryTheLocalTime()
{
    QFETCH(bool, underJournal);
    QFETCH(QString, expected);
    // The single digits and the 42 ms show the padding: 9:5:3 and 42 become 09:05:03.042.
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 3, 42));
    QCOMPARE(stampedLine("✓ Power Restored", now, underJournal), expected);
}

void CoreTest::secretsAreRedactedInEveryForm_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("redacted");
    QTest::newRow("as it is") << "plainSecret99"
                              << "ERR ACCESS-DENIED wrong password plainSecret99"
                              << "ERR ACCESS-DENIED wrong password ***REDACTED***";
    // Inside a quoted NUT argument the characters " and # carry a backslash, so the secret is not
    // found in its plain form.
    QTest::newRow("quoted as a NUT argument") << "pa ss\"wd #1"
                                              << "PASSWORD \"pa ss\\\"wd \\#1\""
                                              << "PASSWORD \"***REDACTED***\"";
    // "_" is %5F or %5f when encoded, and both must go. The value of token= is replaced as well,
    // although "a" is not the secret: the parameter's name is enough.
    QTest::newRow("percent-encoded, either case") << "tok_en"
                                                  << "/x?token=a&t=tok%5Fen&u=tok%5fen"
                                                  << "/x?token=***REDACTED***&t=***REDACTED***&u=***REDACTED***";
    // "é" is the two UTF-8 bytes C3 A9, so three encoded bytes form one secret; the full stop
    // after them stays.
    QTest::newRow("every byte encoded") << "Aé"
                                        << "%41%C3%A9."
                                        << "***REDACTED***.";
    // The match is exact: another case or a missing last letter is left alone.
    QTest::newRow("others stay") << "secret"
                                 << "Secret and secre"
                                 << "Secret and secre";
}

void CoreTest::secretsAreRedactedInEveryForm()
{
    QFETCH(QString, secret);
    QFETCH(QString, text);
    QFETCH(QString, redacted);
    QCOMPARE(redactSecrets(text, {secret}), redacted);
}

using Environment = QMap<QString, QString>;

void CoreTest::languageFollowsTheDesktop_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("chosen");
    using Env = Environment;
    QTest::newRow("LANG") << Env{{"LANG", "de_DE.UTF-8"}} << "de";
    QTest::newRow("another country's German") << Env{{"LANG", "de_AT.UTF-8"}} << "de";
    QTest::newRow("a modifier") << Env{{"LANG", "de_DE.UTF-8@euro"}} << "de";
    QTest::newRow("LC_ALL over LANG") << Env{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "ja";
    QTest::newRow("LC_MESSAGES over LANG") << Env{{"LC_MESSAGES", "uk_UA.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "uk";
    // There is no "eo" among the available languages, so the next entry, "fr", is taken; LANG is
    // not reached.
    QTest::newRow("LANGUAGE's first with a translation")
        << Env{{"LANGUAGE", "eo:fr:de"}, {"LANG", "de_DE.UTF-8"}} << "fr";
    // English needs no translation, so it ends the search with an empty choice and does not fall
    // through to "de".
    QTest::newRow("English first in LANGUAGE") << Env{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}} << "";
    // In the C locale LANGUAGE has no say, as in gettext.
    QTest::newRow("LANGUAGE in the C locale") << Env{{"LANGUAGE", "de"}, {"LANG", "C"}} << "";
    QTest::newRow("C.UTF-8") << Env{{"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << "";
    // The only Portuguese on offer is Brazil's, which is preferred to none.
    QTest::newRow("Portugal's Portuguese") << Env{{"LANG", "pt_PT.UTF-8"}} << "pt_BR";
    QTest::newRow("Brazil's Portuguese") << Env{{"LANG", "pt_BR.UTF-8"}} << "pt_BR";
    QTest::newRow("Simplified Chinese") << Env{{"LANG", "zh_CN.UTF-8"}} << "zh_CN";
    QTest::newRow("an unknown language") << Env{{"LANG", "tlh_XX.UTF-8"}} << "";
    QTest::newRow("nothing set") << Env{} << "";
}

void CoreTest::languageFollowsTheDesktop()
{
    // The alias is needed because QFETCH is a macro: the comma in QMap<QString, QString> would
    // split its arguments.
    QFETCH(Environment, environment);
    QFETCH(QString, chosen);
    const QStringList available{"de", "fr", "ja", "pt_BR", "uk", "zh_CN"};
    // The lookup reads the row's map and not the real environment; a variable that the row leaves
    // out comes back as an empty string.
    const QStringList wanted =
        Translations::wantedLanguages([&](const char* name) { return environment.value(QString::fromLatin1(name)); });
    QCOMPARE(Translations::chooseLanguage(wanted, available), chosen);
}

void CoreTest::countsTakeTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Ukrainian has three forms: 1, 21 (one); 2-4, 22 (few); 5-20, 11, 25 (many).
    QTest::newRow("uk 1") << "uk" << 1 << "1 сервер";
    QTest::newRow("uk 2") << "uk" << 2 << "2 сервери";
    QTest::newRow("uk 5") << "uk" << 5 << "5 серверів";
    QTest::newRow("uk 11") << "uk" << 11 << "11 серверів";
    QTest::newRow("uk 21") << "uk" << 21 << "21 сервер";
    QTest::newRow("uk 22") << "uk" << 22 << "22 сервери";
    QTest::newRow("de 2") << "de" << 2 << "2 Server";
    // Japanese has one form for all counts.
    QTest::newRow("ja 5") << "ja" << 5 << "5 台のサーバー";
}

void CoreTest::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    // The compiled translation of the build, as the programs load it.
    QVERIFY2(Translations::availableIn(Translations::directory()).contains(language),
             qPrintable(Translations::directory()));
    const TestLanguage speaking(language);
    QVERIFY(speaking.isLoaded());
    // The count both selects the plural form and replaces %n. 11 ends in 1 but takes the third
    // Ukrainian form, while 21 takes the first.
    const QString said = QCoreApplication::translate("AppDelegate", "%n servers", nullptr, count);
    QCOMPARE(said, text);
}
