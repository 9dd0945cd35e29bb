#include "core/Error.h"

#include <QRegularExpression>
#include <QUrl>

void Error::setDescription(const QString& description, const QStringList& secrets)
{
    description_ = secrets.isEmpty() ? description : redactSecrets(description, secrets);
    what_ = description_.toUtf8();
}

namespace {

// A secret as it may stand in a text: each character as itself, after a backslash (a NUT argument
// in quotes), or percent-encoded in either case (a URL), in any mix.
QRegularExpression secretPattern(const QString& secret)
{
    QString pattern;
    for (const char32_t codePoint : secret.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QString encoded;
        for (const char byte : character.toUtf8()) {
            encoded += QLatin1Char('%');
            for (const QChar digit : QString::number(uchar(byte), 16).rightJustified(2, QLatin1Char('0'))) {
                encoded += digit.isLetter() ? QStringLiteral("[%1%2]").arg(digit, digit.toUpper()) : QString(digit);
            }
        }
        pattern += QStringLiteral("(?:\\\\?%1|%2)").arg(QRegularExpression::escape(character), encoded);
    }
    return QRegularExpression(pattern);
}

} // namespace

QString redactSecrets(QString text, const QStringList& secrets)
{
    for (const QString& secret : secrets) {
        if (!secret.isEmpty()) {
            text.replace(secretPattern(secret), QStringLiteral("***REDACTED***"));
        }
    }
    // However a URL was rendered (decoded in part, or not at all), its token value goes too.
    static const QRegularExpression tokenValue(QStringLiteral("([?&]token=)[^&#\\s\"']*"));
    text.replace(tokenValue, QStringLiteral("\\1***REDACTED***"));
    return text;
}
