/*
 * Binding to port 0 lets the kernel pick a port, getsockname reads back which one, and the open
 * descriptor keeps it reserved until release.
 */
#include "ClosedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

ClosedPort::ClosedPort()
{
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        return;
    }
    // No SO_REUSEADDR: with it, another socket could bind the same port while neither listens.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // port_ is still 0 here, which tells the caller of failure.
        release();
        return;
    }
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort()
{
    release();
}

void ClosedPort::release()
{
    if (socket_ >= 0) {
        ::close(socket_);
        // Makes the destructor's later call a no-op after an explicit release.
        socket_ = -1;
    }
}
