/*
 * Turns the build's macros into strings and URLs: an empty version or build number becomes
 * "Unknown", an unusable link becomes an empty QUrl, and the report endpoint is handed on
 * unchecked.
 */
#include "core/BuildInfo.h"

namespace {

QString orUnknown(const char* value)
{
    const QString text = QString::fromUtf8(value);
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

// An absolute address, or none.
QUrl link(const char* value)
{
    // Strict mode refuses a malformed address instead of repairing it; one without a scheme is
    // relative and is dropped too.
    const QUrl url(QString::fromUtf8(value), QUrl::StrictMode);
    return url.isValid() && !url.isRelative() ? url : QUrl();
}

} // namespace

namespace BuildInfo {

QString version()
{
    return orUnknown(ORVIK_VERSION);
}

QString buildNumber()
{
    return orUnknown(ORVIK_BUILD_NUMBER);
}

QUrl website()
{
    return link(ORVIK_WEBSITE_URL);
}

QUrl pushAppLink()
{
    return link(ORVIK_PUSH_APP_URL);
}

QUrl pushDocsLink()
{
    return link(ORVIK_PUSH_DOCS_URL);
}

QString reportEndpoint()
{
    return QString::fromUtf8(ORVIK_REPORT_URL);
}

} // namespace BuildInfo
