#pragma once

#include <QObject>

// The push client against a loopback HTTP server standing in for the push service.
class PushClientTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksTokenThenTarget();
    void sendsTokenOnlyInTheQueryAndACompactBody();
    void judgesResponses_data();
    void judgesResponses();
    void transportErrorNeverShowsTheToken();
    void answersAreReadOnlyUpToTheLimit_data();
    void answersAreReadOnlyUpToTheLimit();
    void pushWithAHugeAnswerFails();
};
