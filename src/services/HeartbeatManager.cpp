#include "services/HeartbeatManager.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/AppSettings.h"

#include <chrono>
#include <QPointer>

namespace {

// Uptime-monitor URLs often carry a token in their user info, path or query: those never reach a
// log line. Scheme and host stay, so the user can tell which monitor failed.
QStringList secretsOf(const QUrl& url)
{
    QStringList secrets;
    for (const QString& part : {url.userInfo(), url.path(), url.query()}) {
        if (part.size() > 1) { // a bare "/" says nothing and would blot out every slash
            secrets << part;
        }
    }
    for (const QString& part :
         {url.userInfo(QUrl::FullyEncoded), url.path(QUrl::FullyEncoded), url.query(QUrl::FullyEncoded)}) {
        if (part.size() > 1 && !secrets.contains(part)) {
            secrets << part;
        }
    }
    // Longest first, so a path is taken out whole before any part of it.
    std::sort(secrets.begin(), secrets.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return secrets;
}

} // namespace

HeartbeatManager::HeartbeatManager(HttpClient& http, Clock& clock, QObject* parent)
    : QObject(parent), http_(http), clock_(clock)
{}

QString HeartbeatManager::redactedUrlText(const QString& text)
{
    return redactSecrets(text, secretsOf(QUrl(text)));
}

bool HeartbeatManager::isUsableUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return !text.isEmpty() && url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

void HeartbeatManager::startHeartbeat(const QString& urlText, int intervalMinutes)
{
    stopHeartbeat();
    if (!isUsableUrl(urlText)) {
        logLine(
            QStringLiteral("Heartbeat not started: \"%1\" is not an http or https URL").arg(redactedUrlText(urlText)));
        return;
    }
    url_ = QUrl(urlText, QUrl::StrictMode);
    intervalMinutes_ = SettingsBounds::clampedHeartbeatMinutes(intervalMinutes);
    if (intervalMinutes_ != intervalMinutes) {
        logLine(QStringLiteral("Heartbeat interval of %1 minutes is out of range (%2 to %3): using %4")
                    .arg(intervalMinutes)
                    .arg(SettingsBounds::minHeartbeatMinutes)
                    .arg(SettingsBounds::maxHeartbeatMinutes)
                    .arg(intervalMinutes_));
    }
    sendHeartbeat();
    running_ = true;
    detach(runPeriod(generation_), QStringLiteral("Heartbeat"));
}

void HeartbeatManager::stopHeartbeat()
{
    ++generation_;
    running_ = false;
}

void HeartbeatManager::applyHeartbeatSettings(bool enabled, const std::optional<QString>& urlText, int intervalMinutes)
{
    if (enabled && urlText && !urlText->isEmpty()) {
        startHeartbeat(*urlText, intervalMinutes);
    } else {
        stopHeartbeat();
    }
}

QCoro::Task<void> HeartbeatManager::runPeriod(int generation)
{
    QPointer<HeartbeatManager> self(this);
    const auto period = std::chrono::minutes(intervalMinutes_);
    // A period of no minutes would spin: the settings never give one, and nothing is sent then.
    if (period.count() <= 0) {
        co_return;
    }
    while (true) {
        co_await clock_.sleep(period, this);
        if (!self || self->generation_ != generation) {
            co_return;
        }
        sendHeartbeat();
    }
}

void HeartbeatManager::sendHeartbeat()
{
    if (url_) {
        detach(send(*url_), QStringLiteral("Heartbeat request"));
    }
}

QCoro::Task<void> HeartbeatManager::send(QUrl url)
{
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.timeoutMs = 10000;
    request.statusOnly = true; // an uptime monitor's answer says nothing more than its status
    try {
        const HttpResponse response = co_await http_.send(request, secretsOf(url));
        if (!response.statusCode) {
            co_return;
        }
        if (*response.statusCode >= 200 && *response.statusCode <= 299) {
            logLine(QStringLiteral("✓ Heartbeat sent successfully"));
        } else {
            logLine(QStringLiteral("Heartbeat response code: %1").arg(*response.statusCode));
        }
    } catch (const HttpTransportError& error) {
        logLine(QStringLiteral("Heartbeat failed: ") + error.localizedDescription());
    }
}
