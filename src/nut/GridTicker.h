#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <QObject>

class QTimer;

// Wakes the periodic work of every client at once, on the grid of the monotonic clock (the
// multiples of its period, see untilNextGridPoint): one timer per period in use, however many
// clients share it, instead of a timer and a QObject each. Subscribers are woken in the order
// they subscribed. Lives on the main thread.
class GridTicker : public QObject
{
    Q_OBJECT
public:
    // A subscriber's place: its grid and its turn in it (none: no place).
    struct Subscription
    {
        qint64 periodMs = 0;
        std::uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    // The process's ticker, made on first use and owned by the application.
    static GridTicker& instance();
    ~GridTicker() override;

    // `wake` runs at every grid point of `period` until the subscription is cancelled.
    Subscription subscribe(std::chrono::milliseconds period, std::function<void()> wake);
    void cancel(Subscription subscription);

private:
    struct Grid;
    explicit GridTicker(QObject* parent);
    void fire(qint64 periodMs);
    void dropIfUnused(qint64 periodMs);

    std::map<qint64, std::unique_ptr<Grid>> grids_; // by period, in milliseconds
    std::uint64_t next_ = 1;
    int firing_ = 0; // grids are not dropped while their subscribers run
};

// One subscriber's place on the ticker, given up when it goes (or the ticker went first).
class GridTicks
{
public:
    GridTicks() = default;
    ~GridTicks() { stop(); }
    GridTicks(const GridTicks&) = delete;
    GridTicks& operator=(const GridTicks&) = delete;

    // `wake` runs on the grid of `period` from now on; following the same period again changes
    // nothing (the wake of the first call stays).
    void follow(std::chrono::milliseconds period, std::function<void()> wake);
    void stop();

private:
    GridTicker::Subscription subscription_;
};
