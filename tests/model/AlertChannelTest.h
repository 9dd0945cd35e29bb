#pragma once

#include <QObject>

// The alert channels as stored and as they decide what they send.
class AlertChannelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void routesEventsAroundQuietHours_data();
    void routesEventsAroundQuietHours();
    void storedChannelsReadBackWithoutSecrets();
    void refusesWhatCannotBeSent_data();
    void refusesWhatCannotBeSent();
};
