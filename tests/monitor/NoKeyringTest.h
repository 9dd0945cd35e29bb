#pragma once

#include <QObject>

// The monitor on a session with no keyring service: servers start at once, the absence is said
// once, and a keyring that appears later gives the servers their credentials.
class NoKeyringTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void serversStartAtOnceAndLogInWhenAKeyringAppears();
};
