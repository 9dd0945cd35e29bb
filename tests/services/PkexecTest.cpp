#include "PkexecTest.h"

#include "AsyncTest.h"
#include "services/NutSetupRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString pkexec = QStringLiteral("/usr/bin/pkexec");
const QString helper = QStringLiteral(ORVIK_BUILT_NUT_SETUP);

// The action of Orvik's polkit policy, as built: its id and what an active session needs.
struct PolicyAction
{
    QString id;
    QString allowActive;
};

PolicyAction policyAction()
{
    QFile file(QStringLiteral(ORVIK_BUILT_POLICY));
    PolicyAction action;
    if (!file.open(QIODevice::ReadOnly)) {
        return action;
    }
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("action")) {
            action.id = xml.attributes().value("id").toString();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("allow_active")) {
            action.allowActive = xml.readElementText();
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return action;
}

// A call of the mock's own interface on the private system bus; its error, if any.
QString mock(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.PolicyKit1"),
                                                       QStringLiteral("/org/freedesktop/PolicyKit1/Authority"),
                                                       QStringLiteral("org.freedesktop.DBus.Mock"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call, QDBus::Block, 10000);
    return reply.type() == QDBusMessage::ErrorMessage ? reply.errorMessage() : QString();
}

// polkitd's CheckAuthorization answering as the mock's code says.
QString answerCheck(const QString& code)
{
    return mock(QStringLiteral("AddMethod"),
                {QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("CheckAuthorization"),
                 QStringLiteral("(sa{sv})sa{ss}us"), QStringLiteral("(bba{ss})"), code});
}

QString outcomeMessage(const QByteArray& plan)
{
    const auto outcome = awaitTask(NutSetupRequest::run(pkexec, helper, plan), 60000);
    return outcome.value ? outcome.value->message : QStringLiteral("<no answer>");
}

} // namespace

void PkexecTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORVIK_POLKIT_LOG"), "run through tests/support/with-polkit-mock");
}

void PkexecTest::pkexecAnswersInWords()
{
    const PolicyAction action = policyAction();
    QCOMPARE(action.id, QStringLiteral("org.orvik.Orvik.nut-setup"));
    QCOMPARE(action.allowActive, QStringLiteral("auth_admin_keep")); // one password for a set-up and its fix
    // polkitd knows the action by the helper's path, as it knows it from the installed policy.
    const QString actions = QStringLiteral("ret = [('%1', 'd', 'm', 'Orvik', '', '', 2, 2, 3, "
                                           "{'org.freedesktop.policykit.exec.path': '%2'})]")
                                .arg(action.id, helper);
    QCOMPARE(mock(QStringLiteral("AddMethod"),
                  {QStringLiteral("org.freedesktop.PolicyKit1.Authority"), QStringLiteral("EnumerateActions"),
                   QStringLiteral("s"), QStringLiteral("a(ssssssuuua{ss})"), actions}),
             QString());
    // A UPS that is not plugged in: the helper, as root, reads sysfs and stops before any file.
    const QByteArray absent =
        NutSetupRequest::plan(UsbUps{"9-9", "ffff", "0001", "", "", "Nothing", ""}, {"nothing", false, false, false});

    QVERIFY2(outcomeMessage(absent).contains("not authorised"), qPrintable(outcomeMessage(absent)));

    QCOMPARE(mock(QStringLiteral("SetAllowed"), {QStringList{action.id}}), QString());
    const QString ran = outcomeMessage(absent);
    QVERIFY2(ran.contains("failed at \"device\": No USB device ffff:0001 is plugged in"), qPrintable(ran));
    QVERIFY2(outcomeMessage("{\"upsName\":\"../x\"}").contains("refused the request"), "a hostile plan");
    QFile log(qEnvironmentVariable("ORVIK_POLKIT_LOG"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("\"" + action.id.toUtf8() + "\"")); // the action of the policy was asked

    QCOMPARE(answerCheck(QStringLiteral("ret = (False, False, {'polkit.dismissed': 'true'})")), QString());
    QVERIFY2(outcomeMessage(absent).contains("the administrator's password was not given"),
             qPrintable(outcomeMessage(absent)));
}
