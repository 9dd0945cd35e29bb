#pragma once

// (moc cannot parse the standard coroutine header.)
#ifndef Q_MOC_RUN
#include <coroutine>
#endif
#include <cstdint>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

class QSocketNotifier;

// What the hub tells of a watched socket: the epoll event bits it saw (EPOLLIN, EPOLLOUT,
// EPOLLERR, EPOLLHUP). A connection watched by the hub is one.
class SocketEventHandler
{
public:
    virtual void handleEvents(std::uint32_t events) = 0;

protected:
    ~SocketEventHandler() = default;
};

// Watches every NUT connection of the process through one epoll set, so the event loop polls one
// descriptor however many servers are monitored, and reads them all into one scratch buffer.
//
// It also resumes the coroutines waiting for news of a connection: after the events of a pass
// have been read, and for the waits that ran out, from one timer set to the earliest deadline.
// A wait never needs an object or a timer of its own. Lives on the main thread.
class SocketHub : public QObject
{
    Q_OBJECT
public:
    // The process's hub, made on first use and owned by the application.
    static SocketHub& instance();
    // The hub if it still exists: connections that outlive the application's objects ask this.
    static SocketHub* existing();
    ~SocketHub() override;

    // Bytes read from a socket at once; also the most a connection keeps unread.
    static constexpr qsizetype scratchBytes = 64 * 1024;
    char* scratch() { return scratch_; }

    // Registers `fd` for `events` (EPOLLIN, EPOLLOUT); false (errno set) when the kernel refuses.
    bool add(SocketEventHandler* connection, int fd, std::uint32_t events);
    void modify(SocketEventHandler* connection, int fd, std::uint32_t events);
    void remove(SocketEventHandler* connection, int fd);

    // Resumes `waiter` once `connection` has news (resumeWaiterOf) or `deadline` passes. A
    // connection has one waiter at most.
    void waitFor(SocketEventHandler* connection, std::coroutine_handle<> waiter, QDeadlineTimer deadline);
    // Hands the waiter of `connection` (if any) to the next round of resumptions.
    void resumeWaiterOf(SocketEventHandler* connection);
    // The connection goes: its waiter is resumed later, and finds it gone.
    void forget(SocketEventHandler* connection);

private:
    explicit SocketHub(QObject* parent);
    void onReadable();
    void onDeadline();
    void armDeadlineTimer();
    void scheduleResume(std::coroutine_handle<> waiter);
    void resumeDue();

    struct Waiter
    {
        std::coroutine_handle<> handle;
        QDeadlineTimer deadline;
    };

    int epollFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::uint64_t nextId_ = 1;
    QHash<std::uint64_t, SocketEventHandler*> connections_;
    QHash<SocketEventHandler*, std::uint64_t> ids_;
    QHash<SocketEventHandler*, Waiter> waiters_;
    QList<std::coroutine_handle<>> due_;
    bool dispatching_ = false;
    bool resumePosted_ = false;
    QTimer deadlineTimer_;
    char scratch_[scratchBytes];
};
