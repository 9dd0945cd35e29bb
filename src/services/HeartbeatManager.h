#pragma once

#include "core/Clock.h"
#include "services/HttpClient.h"

#include <optional>
#include <QObject>
#include <QString>
#include <QUrl>

// Tells an uptime monitor that Orvik is alive: a GET to the user's URL at once and then every N
// minutes (on the injectable clock). Fire and forget: the answer is only logged.
class HeartbeatManager : public QObject
{
    Q_OBJECT
public:
    HeartbeatManager(HttpClient& http, Clock& clock, QObject* parent = nullptr);

    // A URL text counts when it parses as an absolute http or https URL with a host.
    static bool isUsableUrl(const QString& text);
    // The URL as it may be shown or logged: user info, path and query replaced by "***REDACTED***"
    // (they often carry the monitor's token); scheme and host stay.
    static QString redactedUrlText(const QString& text);

    // Stops any running heartbeat, then starts one on a usable URL (and stays stopped otherwise).
    void startHeartbeat(const QString& urlText, int intervalMinutes);
    // Stops the period; the URL and interval keep their last values.
    void stopHeartbeat();
    // One GET to the URL now, if there is one.
    void sendHeartbeat();
    // The settings' say: started with the stored URL and interval when enabled and the URL is not
    // empty, stopped otherwise.
    void applyHeartbeatSettings(bool enabled, const std::optional<QString>& urlText, int intervalMinutes);

    bool isRunning() const { return running_; }
    std::optional<QUrl> url() const { return url_; }
    int intervalMinutes() const { return intervalMinutes_; }

private:
    QCoro::Task<void> runPeriod(int generation);
    QCoro::Task<void> send(QUrl url);

    HttpClient& http_;
    Clock& clock_;
    std::optional<QUrl> url_;
    QString urlText_; // as the user typed it: its escapes are secrets too
    int intervalMinutes_ = 5;
    bool running_ = false;
    // Each start or stop ends the period of the one before: at most one runs.
    int generation_ = 0;
};
