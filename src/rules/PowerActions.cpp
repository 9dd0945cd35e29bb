#include "rules/PowerActions.h"

#include "core/Log.h"
#include "core/PlatformTexts.h"
#include "core/Utf8.h"

#include <QCoreApplication>
#include <QCoroProcess>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

namespace {
// The context of this file's texts in the translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(PowerActions)
};
} // namespace

AppleEventError::AppleEventError(Case errorCase, QString text) : case_(errorCase), text_(std::move(text))
{
    // The text is built once, here in the body, because describe() reads case_ and text_, which
    // must be set first.
    setDescription(describe());
}

QString AppleEventError::describe() const
{
    switch (case_) {
    case Case::createDescriptor:
        return QStringLiteral("Failed to create app descriptor: ") + text_;
    case Case::createEvent:
        return QStringLiteral("Failed to create %1: ").arg(PlatformTexts::powerRequest()) + text_;
    case Case::sendEvent:
        return QStringLiteral("Failed to send event: ") + text_;
    }
    return text_;
}

namespace {

// The first bytes of one output stream of a script, kept for the log; the rest is read and
// dropped as it comes, so a noisy script neither blocks on a full pipe nor fills our memory.
class StreamHead
{
public:
    static constexpr qsizetype limit = 64 * 1024;

    void take(const QByteArray& bytes)
    {
        // With 65,000 bytes kept and 1,000 arriving, room is 536: those are appended and the other
        // 464 only counted. Once the limit is reached room stays 0.
        const qsizetype room = std::max<qsizetype>(0, limit - head_.size());
        head_ += bytes.left(room);
        cut_ += bytes.size() - std::min(room, bytes.size());
    }
    // The kept text for the log, with what was cut said at its end; nothing when it is not UTF-8.
    std::optional<QString> logText() const
    {
        QByteArray head = head_;
        if (cut_ > 0) {
            // Without this a character split by the limit would make the strict decoding fail and
            // lose the whole text. The bytes chopped here are added to the count in the note
            // below.
            head.chop(incompleteTail(head)); // the cut may fall inside a character
        }
        std::optional<QString> text = decodeStrictUtf8(head);
        if (text && cut_ > 0) {
            *text += QStringLiteral(" [%1 more bytes cut]").arg(cut_ + qint64(head_.size() - head.size()));
        }
        return text;
    }

private:
    // Bytes at the end that begin a UTF-8 sequence without finishing it.
    static qsizetype incompleteTail(const QByteArray& bytes)
    {
        // A UTF-8 sequence has at most four bytes, so an unfinished one has at most three at the
        // end. For a tail of E2 82, the second byte back is a lead that announces 3 bytes with 2
        // present, so 2 is returned; with AC after them the sequence is complete and the result is
        // 0.
        for (qsizetype back = 1; back <= std::min<qsizetype>(3, bytes.size()); ++back) {
            const auto byte = uchar(bytes.at(bytes.size() - back));
            if ((byte & 0xC0) == 0x80) {
                continue; // a continuation byte: look further back for the lead
            }
            const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
        return 0;
    }

    QByteArray head_;
    qint64 cut_ = 0;
};

QString expandTilde(const QString& path)
{
    if (path == QLatin1String("~")) {
        return QDir::homePath();
    }
    if (path.startsWith(QLatin1String("~/"))) {
        // mid(1) drops the tilde and keeps the slash: "~/a.sh" becomes the home directory followed
        // by "/a.sh". A form such as "~name/a.sh" is returned unchanged.
        return QDir::homePath() + path.mid(1);
    }
    return path;
}

} // namespace

QCoro::Task<bool> PowerActions::performShutdown()
{
    co_return co_await requestPower({QStringLiteral("Shutting down %1 using %2..."), QStringLiteral("shutdown"),
                                     QStringLiteral("Shutdown"), QStringLiteral("Shutdown failed: ")},
                                    &PowerControl::powerOff);
}

QCoro::Task<bool> PowerActions::performSleep()
{
    co_return co_await requestPower({QStringLiteral("Putting %1 to sleep using %2..."), QStringLiteral("sleep"),
                                     QStringLiteral("Sleep"), QStringLiteral("Failed to sleep: ")},
                                    &PowerControl::suspend);
}

QCoro::Task<bool> PowerActions::requestPower(PowerRequestTexts texts, PowerRequest request)
{
    logLine(texts.starting.arg(PlatformTexts::computer(), PlatformTexts::powerService()));
    logLine(QStringLiteral("Sending %1 %2 to system...").arg(texts.request, PlatformTexts::powerRequest()));
    // The request is a pointer to a member of PowerControl, so the same steps serve powerOff and
    // suspend. Code 0 means the request was taken; any other code is treated as a refusal.
    const PowerRequestResult result = co_await (power_.*request)();
    if (result.code == 0) {
        logLine(QStringLiteral("✓ %1 initiated successfully via %2").arg(texts.outcome, PlatformTexts::powerService()));
        co_return true;
    }
    const AppleEventError error(AppleEventError::Case::sendEvent, QStringLiteral("OSErr %1").arg(result.code));
    logLine(QStringLiteral("✗ %1 failed: %2").arg(texts.outcome, error.localizedDescription()));
    logLine(QStringLiteral("  %1: %2").arg(PlatformTexts::powerService(), result.message));
    // The user reads the system's reason in words; the D-Bus error's name stays in the log.
    const qsizetype split = result.message.indexOf(QStringLiteral(": "));
    // Plain statements, not conditional expressions: g++ 12 destroys their temporaries twice in a
    // coroutine.
    QString reason = result.message;
    // A message "Some.Name: not allowed" is cut to "not allowed"; the 2 skips the colon and the
    // space. Without a separator the whole message is the reason, and an empty reason leaves the
    // error's own description in place.
    if (split >= 0) {
        reason = result.message.mid(split + 2);
    }
    QString said = error.localizedDescription();
    if (!reason.isEmpty()) {
        said = QStringLiteral("the system refused it (%1). OSErr %2").arg(reason).arg(result.code);
    }
    co_await sendErrorNotification(texts.notificationPrefix + said);
    co_return false;
}

QCoro::Task<QString> PowerActions::runScript(QString path)
{
    logLine(QStringLiteral("Executing script: ") + path);
    const QString expanded = expandTilde(path);
    if (!QFileInfo::exists(expanded)) {
        logLine(QStringLiteral("Error: Script not found at path: ") + expanded);
        co_await sendErrorNotification(Text::tr("Script not found: %1").arg(path));
        co_return QStringLiteral("script not found");
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    // Both pipes are drained as data arrives, so the script never blocks on a full pipe.
    StreamHead output;
    StreamHead errors;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&] { output.take(process.readAllStandardOutput()); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                     [&] { errors.take(process.readAllStandardError()); });
    const QStringList arguments{expanded};
    const bool started = co_await qCoro(process).start(QStringLiteral("/bin/bash"), arguments);
    if (!started) {
        logLine(QStringLiteral("Error executing script: ") + process.errorString());
        const QString reason = process.errorString();
        co_await sendErrorNotification(Text::tr("Failed to execute script: %1").arg(reason));
        co_return QStringLiteral("script could not start: ") + reason;
    }
    co_await qCoro(process).waitForFinished(-1);
    output.take(process.readAllStandardOutput());
    errors.take(process.readAllStandardError());
    const std::optional<QString> outputText = output.logText();
    const std::optional<QString> errorText = errors.logText();
    if (outputText && !outputText->isEmpty()) {
        logLine(QStringLiteral("Script output: ") + *outputText);
    }
    if (errorText && !errorText->isEmpty()) {
        logLine(QStringLiteral("Script error: ") + *errorText);
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (status == 0) {
        logLine(QStringLiteral("Script executed successfully"));
        co_return QStringLiteral("script exited with code 0");
    }
    logLine(QStringLiteral("Script exited with code: %1").arg(status));
    co_await sendErrorNotification(Text::tr("Script failed with exit code %1").arg(status));
    co_return status < 0 ? QStringLiteral("script crashed") : QStringLiteral("script exited with code %1").arg(status);
}

QCoro::Task<void> PowerActions::sendErrorNotification(QString message)
{
    LocalNotification notification;
    notification.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    notification.title = Text::tr("Orvik: Error");
    notification.body = message;
    co_await notifications_.post(notification); // a refusal is ignored
}
