#pragma once

#include "core/Clock.h"
#include "core/Error.h"
#include "nut/NUTClient.h"
#include "services/HttpClient.h"

#include <QCoroTask>
#include <QString>

class HistoryStore;
class KeychainManager;
class ModelContext;
class NUTServer;

class ReportSubmissionError : public Error
{
public:
    enum class Case { noEndpoint, badURL, cannotEncode, badServerResponse };

    static ReportSubmissionError noEndpoint() { return ReportSubmissionError(Case::noEndpoint, 0); }
    static ReportSubmissionError badURL() { return ReportSubmissionError(Case::badURL, 0); }
    static ReportSubmissionError cannotEncode() { return ReportSubmissionError(Case::cannotEncode, 0); }
    // `status` 0: the answer was not HTTP.
    static ReportSubmissionError badServerResponse(int status)
    {
        return ReportSubmissionError(Case::badServerResponse, status);
    }

    Case errorCase() const { return case_; }
    QString category() const override { return QStringLiteral("ReportSubmissionError"); }

private:
    ReportSubmissionError(Case errorCase, int status);
    Case case_;
};

// What a report may carry beside the facts it always has.
struct DebugReportOptions
{
    // This computer's name and the servers' user names are replaced by "<left out>".
    bool leaveOutNames = true;
};

// The diagnostic report: the application, its settings, its servers and rules, a live connection test of
// each enabled server and the last log lines, as plain text, and its submission to the report endpoint. Passwords and
// the push token never appear in it: they are replaced by "***REDACTED***" wherever they would show, also inside what a
// server answered.
class DebugLogManager
{
public:
    static constexpr int recentEventCount = 20;

    // `endpoint`: where reports are posted (the build's setting in the application); empty: none.
    DebugLogManager(ModelContext& context, KeychainManager& keychain, HttpClient& http, Clock& clock, QString endpoint);

    // Where the recent events come from; none, and the report says `unavailable` instead.
    void setHistory(const HistoryStore* history, QString unavailable = {})
    {
        history_ = history;
        historyUnavailable_ = std::move(unavailable);
    }

    // The waits of the test clients; tests shorten them.
    void setClientTiming(const NUTClient::Timing& timing) { timing_ = timing; }

    // Whether this build has somewhere to post reports.
    bool canSubmit() const { return !endpoint_.trimmed().isEmpty(); }

    // Never fails: whatever goes wrong inside becomes a line of the report. Servers are tested one
    // after another, each with a client of its own.
    QCoro::Task<QString> generateDebugLog(DebugReportOptions options = {});
    // Posts the report with the user's e-mail address and concern as a form; returns the
    // confirmation. Throws ReportSubmissionError or HttpTransportError.
    QCoro::Task<QString> submitDebugLog(QString email, QString concern, QString report);

private:
    QString settingsSection() const;
    QString channelSection(QStringList& secrets) const;
    QString serverSection(const QList<NUTServer*>& servers, QStringList& secrets) const;
    QString recentEventsSection() const;
    QString rulesSection(const QList<NUTServer*>& servers) const;

    ModelContext& context_;
    KeychainManager& keychain_;
    HttpClient& http_;
    Clock& clock_;
    QString endpoint_;
    NUTClient::Timing timing_;
    const HistoryStore* history_ = nullptr;
    QString historyUnavailable_;
};
