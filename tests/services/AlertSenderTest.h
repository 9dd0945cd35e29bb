#pragma once

#include <QObject>

// Alerts through each kind of channel to loopback receivers: an HTTP(S) server and Python's mail
// server, with the test's own CA.
class AlertSenderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void webChannelsCarryTheEventsFields_data();
    void webChannelsCarryTheEventsFields();
    void mailGoesOverTlsWithTheEventsWords_data();
    void mailGoesOverTlsWithTheEventsWords();
    void failuresAreSaidInWords_data();
    void failuresAreSaidInWords();
    void noSecretInWhatIsSaid();
    void lateAlertsSayWhenAndBodiesStayJson();
};
