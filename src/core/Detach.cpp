/*
 * Rethrows a captured exception to learn its type, then logs one ERROR line with its message, or
 * without one for other types.
 */
#include "core/Detach.h"

#include "core/Log.h"

void detail::logDetachedFailure(const QString& what, std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        logLine(QStringLiteral("ERROR: %1 failed: %2").arg(what, QString::fromUtf8(exception.what())));
    } catch (...) {
        logLine(QStringLiteral("ERROR: %1 failed with an unknown error").arg(what));
    }
}
