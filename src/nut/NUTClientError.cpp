/*
 * Turns a failure of the NUT exchange into the sentence a user reads and the longer form used in
 * reports. The constructor stores the case and its texts, then builds the sentence once from them,
 * so the description is fixed for the life of the error. An ERR code from the server is first put
 * into words by fromErrorReply(), which hands the finished sentence to that same constructor as
 * the payload.
 */
#include "nut/NUTClientError.h"

NUTClientError::NUTClientError(Case errorCase, QString payload, QString username)
    : case_(errorCase), payload_(std::move(payload)), subject_(std::move(username))
{
    // Runs in the body because describe() reads the members, which must be initialized first.
    setDescription(describe());
}

QString NUTClientError::describe() const
{
    switch (case_) {
    case Case::connectionFailed:
        return QStringLiteral("Connection failed: ") + payload_;
    case Case::authenticationFailed:
        return QStringLiteral("Authentication failed for user '") + subject_ + QStringLiteral("'. Server response: ") +
               payload_;
    case Case::invalidResponse:
        return QStringLiteral("Invalid response: ") + payload_;
    case Case::parseError:
        return QStringLiteral("Parse error: ") + payload_;
    case Case::listUPSFailed:
        return QStringLiteral("Failed to list UPS devices. Server response: ") + payload_;
    case Case::unknownUPS:
        return QStringLiteral("Unknown UPS: ") + payload_;
    case Case::varNotSupported:
        return QStringLiteral("Variable not supported: ") + payload_;
    case Case::cmdNotSupported:
        return QStringLiteral("Command not supported: ") + payload_;
    case Case::invalidArgument:
        return QStringLiteral("Invalid argument: ") + payload_;
    case Case::timeout:
        return QStringLiteral("Connection timeout");
    case Case::notConnected:
        return QStringLiteral("Not connected to server");
    case Case::accessDenied:
        return QStringLiteral("Access denied - authentication may be required");
    case Case::instcmdFailed:
        return QStringLiteral("Instant command failed");
    case Case::setFailed:
        return QStringLiteral("Set operation failed");
    case Case::readonly:
        return QStringLiteral("Variable is read-only");
    case Case::tooLong:
        return QStringLiteral("Value too long");
    case Case::featureNotSupported:
        return QStringLiteral("Feature not supported");
    case Case::featureNotConfigured:
        return QStringLiteral("Feature not configured");
    case Case::alreadySSLMode:
        return QStringLiteral("Already in SSL mode");
    case Case::driverNotConnected:
        return QStringLiteral("Driver not connected");
    case Case::dataStale:
        return QStringLiteral("Data is stale");
    case Case::serverError:
        // The payload is already a whole sentence from fromErrorReply(), so it gets no prefix.
        return payload_;
    }
    // Reached only for a value outside the enum; each declared case returns above.
    return {};
}

QString NUTClientError::caseName() const
{
    // Indexed by the enumerator's value, so the names must keep the order and number of Case:
    // timeout is value 9 and finds the tenth name. A case added in only one place shifts the names
    // or reads past the end.
    static const char* const names[] = {
        "connectionFailed", "authenticationFailed", "invalidResponse",      "parseError",      "listUPSFailed",
        "unknownUPS",       "varNotSupported",      "cmdNotSupported",      "invalidArgument", "timeout",
        "notConnected",     "accessDenied",         "instcmdFailed",        "setFailed",       "readonly",
        "tooLong",          "featureNotSupported",  "featureNotConfigured", "alreadySSLMode",  "driverNotConnected",
        "dataStale",        "serverError",
    };
    return QString::fromLatin1(names[int(case_)]);
}

QString NUTClientError::debugDescription() const
{
    auto quoted = [](const QString& text) {
        QString escaped = text;
        // Backslashes are doubled first; the other way round, those added before quotes would be
        // doubled too. The text a"b becomes "a\"b".
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    };
    QString text = typeName() + QLatin1Char('.') + caseName();
    if (case_ == Case::authenticationFailed) {
        // Both texts go in with one arg() call, so a "%2" inside the user name is not taken for a
        // placeholder.
        text += QStringLiteral("(username: %1, serverResponse: %2)").arg(quoted(subject_), quoted(payload_));
    } else if (case_ < Case::timeout || case_ == Case::serverError) {
        // Relies on the enum's order: cases declared before timeout carry a payload, and
        // serverError, the last, is named separately. The others print the bare name, as in
        // NUTClientError.timeout.
        text += QLatin1Char('(') + quoted(payload_) + QLatin1Char(')');
    }
    return text;
}

NUTClientError NUTClientError::fromErrorReply(const QString& code, const QString& upsName)
{
    if (code == QLatin1String("DATA-STALE")) {
        return dataStale();
    }
    if (code == QLatin1String("DRIVER-NOT-CONNECTED")) {
        return driverNotConnected();
    }
    const QString ups = QLatin1Char('\'') + upsName + QLatin1Char('\'');
    QString words;
    if (code == QLatin1String("UNKNOWN-UPS")) {
        words = QStringLiteral("The server has no UPS named %1").arg(ups);
    } else if (code == QLatin1String("ACCESS-DENIED")) {
        words = QStringLiteral("The server refused access to %1 (ACCESS-DENIED)").arg(ups);
    } else if (code == QLatin1String("USERNAME-REQUIRED") || code == QLatin1String("PASSWORD-REQUIRED")) {
        words = QStringLiteral("The server asks for a user name and password (%1)").arg(code);
    } else if (code == QLatin1String("VAR-NOT-SUPPORTED")) {
        words = QStringLiteral("The server does not know that variable of %1 (VAR-NOT-SUPPORTED)").arg(ups);
    } else if (code == QLatin1String("UNKNOWN-COMMAND")) {
        words = QStringLiteral("The server does not understand the request (UNKNOWN-COMMAND)");
    } else {
        // Also takes the empty code that errorCode() gives for a bare ERR line; the sentence then
        // ends after "ERR ".
        words = QStringLiteral("The server refused the request for %1: ERR %2").arg(ups, code);
    }
    // The code travels in subject_, where operator== compares it, though neither text form prints
    // it from there.
    return {Case::serverError, words, code};
}
