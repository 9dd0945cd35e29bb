#include "core/Error.h"

#include <QRegularExpression>
#include <QUrl>

void Error::setDescription(const QString& description, const QStringList& secrets)
{
    description_ = secrets.isEmpty() ? description : redactSecrets(description, secrets);
    what_ = description_.toUtf8();
}

QString redactSecrets(QString text, const QStringList& secrets)
{
    for (const QString& secret : secrets) {
        if (secret.isEmpty()) {
            continue;
        }
        const QString forms[] = {QString::fromUtf8(QUrl::toPercentEncoding(secret)), secret};
        for (const QString& form : forms) {
            text.replace(form, QStringLiteral("***REDACTED***"));
        }
    }
    // However a URL was rendered (decoded in part, or not at all), its token value goes too.
    static const QRegularExpression tokenValue(QStringLiteral("([?&]token=)[^&#\\s\"']*"));
    text.replace(tokenValue, QStringLiteral("\\1***REDACTED***"));
    return text;
}
