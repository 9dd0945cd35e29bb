/*
 * Turns readiness of one epoll descriptor into calls on the connections behind it, and resumes
 * coroutines that wait for them. A waiting handle moves from `waiters_` to `due_` when its
 * connection has news or its deadline passes, and resumeDue() runs what is in `due_`. That happens
 * after a pass of events, after the deadline timer, or from a queued call, so a handler or a
 * caller closing a connection is not re-entered by the coroutine it wakes.
 */
#include "nut/SocketHub.h"

#include <cerrno>
#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <sys/epoll.h>
#include <unistd.h>

namespace {
// Becomes null by itself when the application deletes the hub, which is what existing() reports.
QPointer<SocketHub> theHub;
constexpr int eventsPerPass = 256;
} // namespace

SocketHub& SocketHub::instance()
{
    if (!theHub) {
        theHub = new SocketHub(QCoreApplication::instance());
    }
    return *theHub;
}

SocketHub* SocketHub::existing()
{
    return theHub.data();
}

SocketHub::SocketHub(QObject* parent) : QObject(parent), epollFd_(::epoll_create1(EPOLL_CLOEXEC))
{
    if (epollFd_ >= 0) {
        notifier_ = new QSocketNotifier(epollFd_, QSocketNotifier::Read, this);
        QObject::connect(notifier_, &QSocketNotifier::activated, this, &SocketHub::onReadable);
    }
    deadlineTimer_.setSingleShot(true);
    deadlineTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadlineTimer_, &QTimer::timeout, this, &SocketHub::onDeadline);
}

SocketHub::~SocketHub()
{
    // Left to the QObject destructor, the notifier would outlive the descriptor it watches, which
    // is closed below.
    delete notifier_;
    if (epollFd_ >= 0) {
        ::close(epollFd_);
    }
}

bool SocketHub::add(SocketEventHandler* connection, int fd, std::uint32_t events)
{
    if (epollFd_ < 0) {
        errno = EBADF;
        return false;
    }
    // Ids are not reused, unlike descriptors and addresses, so a late event cannot reach a newer
    // connection.
    const std::uint64_t id = nextId_++;
    epoll_event event{};
    event.events = events;
    event.data.u64 = id;
    if (::epoll_ctl(epollFd_, EPOLL_CTL_ADD, fd, &event) != 0) {
        return false;
    }
    connections_.insert(id, connection);
    ids_.insert(connection, id);
    return true;
}

void SocketHub::modify(SocketEventHandler* connection, int fd, std::uint32_t events)
{
    const auto id = ids_.constFind(connection);
    if (id == ids_.constEnd()) {
        return;
    }
    epoll_event event{};
    event.events = events;
    event.data.u64 = *id;
    ::epoll_ctl(epollFd_, EPOLL_CTL_MOD, fd, &event);
}

void SocketHub::remove(SocketEventHandler* connection, int fd)
{
    const auto id = ids_.find(connection);
    if (id == ids_.end()) {
        return;
    }
    ::epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
    // An event of this pass still in hand finds no connection under the id, even if the kernel
    // gives the descriptor number to a new socket meanwhile.
    connections_.remove(*id);
    ids_.erase(id);
}

void SocketHub::onReadable()
{
    // A handler may run an event loop that enters here again. The inner pass then leaves the
    // resumptions to the outer one.
    const bool outer = !dispatching_;
    dispatching_ = true;
    epoll_event events[eventsPerPass];
    int count = 0;
    do {
        // The zero timeout keeps this from blocking. A full batch may have left more behind: 300
        // ready sockets come as 256 and 44. An error gives -1, which skips the handlers and ends
        // the loop.
        count = ::epoll_wait(epollFd_, events, eventsPerPass, 0);
        for (int i = 0; i < count; ++i) {
            // Looked up for each event: handling one may close another.
            if (SocketEventHandler* connection = connections_.value(events[i].data.u64)) {
                connection->handleEvents(events[i].events);
            }
        }
    } while (count == eventsPerPass);
    if (outer) {
        dispatching_ = false;
        resumeDue();
    }
}

void SocketHub::waitFor(SocketEventHandler* connection, std::coroutine_handle<> waiter, QDeadlineTimer deadline)
{
    // A second wait on the same connection would replace the first handle, which would then never
    // be resumed.
    waiters_.insert(connection, Waiter{waiter, deadline});
    const qint64 remainingMs = deadline.remainingTime();
    // The timer is only ever moved earlier here. A wait without limit has -1 remaining and leaves
    // a running timer alone.
    if (!deadlineTimer_.isActive() || (remainingMs >= 0 && remainingMs < deadlineTimer_.remainingTime())) {
        deadlineTimer_.start(std::max<qint64>(0, remainingMs));
    }
}

void SocketHub::resumeWaiterOf(SocketEventHandler* connection)
{
    const auto waiter = waiters_.find(connection);
    if (waiter != waiters_.end()) {
        const std::coroutine_handle<> handle = waiter->handle;
        waiters_.erase(waiter);
        scheduleResume(handle);
    }
}

void SocketHub::forget(SocketEventHandler* connection)
{
    resumeWaiterOf(connection);
}

void SocketHub::onDeadline()
{
    for (auto waiter = waiters_.begin(); waiter != waiters_.end();) {
        if (waiter->deadline.hasExpired()) {
            // Expired handles are collected first, because a resumed coroutine may wait again and
            // change the table under this iterator.
            due_.append(waiter->handle);
            waiter = waiters_.erase(waiter);
        } else {
            ++waiter;
        }
    }
    armDeadlineTimer();
    resumeDue();
}

void SocketHub::armDeadlineTimer()
{
    qint64 earliest = -1;
    for (const Waiter& waiter : std::as_const(waiters_)) {
        const qint64 remainingMs = waiter.deadline.remainingTime();
        // Waits without limit (-1) are passed over: of 5000, -1 and 1200 ms, the timer gets 1200.
        if (remainingMs >= 0 && (earliest < 0 || remainingMs < earliest)) {
            earliest = remainingMs;
        }
    }
    if (earliest >= 0) {
        deadlineTimer_.start(earliest);
    } else {
        deadlineTimer_.stop();
    }
}

void SocketHub::scheduleResume(std::coroutine_handle<> waiter)
{
    due_.append(waiter);
    // Never inside the caller's own stack (a close, a send): from the loop, like any other news.
    if (!dispatching_ && !resumePosted_) {
        // One queued call serves every handle added before it runs. During a pass none is needed,
        // as onReadable() ends with resumeDue().
        resumePosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                resumePosted_ = false;
                resumeDue();
            },
            Qt::QueuedConnection);
    }
}

void SocketHub::resumeDue()
{
    // A resumed coroutine may queue more (it closes another connection); they run in this round.
    while (!due_.isEmpty()) {
        // The batch is taken out first, so handles appended by a resumed coroutine go to a fresh
        // list and not the one being walked.
        const QList<std::coroutine_handle<>> due = std::exchange(due_, {});
        for (const std::coroutine_handle<> waiter : due) {
            waiter.resume();
        }
    }
}
