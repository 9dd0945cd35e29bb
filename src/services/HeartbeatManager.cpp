#include "services/HeartbeatManager.h"

#include "core/Detach.h"
#include "core/Log.h"
#include "model/AppSettings.h"

#include <chrono>
#include <QPointer>

namespace {

// Uptime-monitor URLs often carry a token in their user info, path, query or fragment: those never
// reach a log line or a report. Scheme and host stay, so the user can tell which monitor failed.
// The parts are taken from the text as the user typed it (escapes and all) and as Qt renders it.
QStringList secretsOf(const QString& text)
{
    QStringList secrets;
    auto add = [&secrets](const QString& part) {
        if (part.size() > 1 && !secrets.contains(part)) { // a bare "/" says nothing and would blot out every slash
            secrets << part;
        }
    };
    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    const qsizetype authorityStart = schemeEnd < 0 ? 0 : schemeEnd + 3;
    qsizetype authorityEnd = text.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = text.indexOf(stop, authorityStart);
        if (at >= 0) {
            authorityEnd = std::min(authorityEnd, at);
        }
    }
    const QString authority = text.mid(authorityStart, authorityEnd - authorityStart);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at > 0) {
        add(authority.left(at));
    }
    // Path, query and fragment as typed, each on its own.
    const QString rest = text.mid(authorityEnd);
    const qsizetype fragment = rest.indexOf(QLatin1Char('#'));
    const QString beforeFragment = rest.left(fragment < 0 ? rest.size() : fragment);
    const qsizetype query = beforeFragment.indexOf(QLatin1Char('?'));
    add(beforeFragment.left(query < 0 ? beforeFragment.size() : query));
    if (query >= 0) {
        add(beforeFragment.mid(query + 1));
    }
    if (fragment >= 0) {
        add(rest.mid(fragment + 1));
    }
    const QUrl url(text);
    for (const QUrl::ComponentFormattingOption form : {QUrl::PrettyDecoded, QUrl::FullyEncoded}) {
        add(url.userInfo(form));
        add(url.path(form));
        add(url.query(form));
        add(url.fragment(form));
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
    return redactSecrets(text, secretsOf(text));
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
    urlText_ = urlText;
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
        const HttpResponse response = co_await http_.send(request, secretsOf(urlText_) + secretsOf(url.toString()));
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
