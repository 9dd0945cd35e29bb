#pragma once

#include "model/AlertChannel.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// One alert as every channel gets it: what happened, when, and the readings that go with it.
// Kept as JSON in the history file while a channel cannot take it.
struct AlertMessage
{
    AlertEvent event = AlertEvent::test;
    QDateTime at;
    QString title;
    QString text;
    QString server; // the record's name, empty for Orvik's own events
    QString ups;    // NUT's name of the UPS
    std::optional<double> charge;
    std::optional<qint64> runtime; // seconds

    bool critical() const { return AlertEvents::isCritical(event); }
    QJsonObject toJson() const;
    static std::optional<AlertMessage> fromJson(const QJsonObject& object);
    bool operator==(const AlertMessage&) const = default;
};

// The test every channel's "Send Test" and `orvik --test-channels` send.
AlertMessage testAlert(const QDateTime& at);

// The text as delivered at `now`: one that arrives more than a minute late says when it happened
// ("at 03:12, 14 min ago").
QString deliveredText(const AlertMessage& message, const QDateTime& now);
// "14 min", "2 h 5 min", "3 days".
QString spanText(qint64 seconds);

// A webhook's body: the template with each placeholder replaced by the field, escaped for a
// JSON string ({critical} is true or false, an absent reading an empty text).
QByteArray webhookBody(const QString& bodyTemplate, const AlertMessage& message, const QDateTime& now);
// Why the template does not make a JSON body, in words; empty when it does.
QString webhookTemplateProblem(const QString& bodyTemplate);
