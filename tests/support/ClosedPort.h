#pragma once

#include <QtGlobal>

// A loopback port that refuses every connection while this object lives: a socket is bound to it
// and never listens. No other test, and no outgoing connection, can be given the port meanwhile,
// as they could after a port found free had been let go.
class ClosedPort
{
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    // 0 when no port could be bound.
    quint16 port() const { return port_; }
    // Lets the port go, for a test that starts listening on it itself right after.
    void release();

private:
    int socket_ = -1;
    quint16 port_ = 0;
};
