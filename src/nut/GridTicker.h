#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <QObject>
#include <utility>

class QTimer;

// Wakes the periodic work of many clients together, on grids of the monotonic clock (the
// multiples of a period, shifted by a phase, see untilNextGridPoint): one timer per grid in use,
// however many clients share it, instead of a timer and a QObject each. Subscribers are woken in
// the order they subscribed. Lives on the main thread.
//
// A period of half a second or more is split into phases (at most five, at least a quarter
// second apart), and the subscribers that give a spread key are spread over them by the key: a
// thousand servers' polls go out in five waves instead of one, which floods the network less and
// holds a fifth of the exchanges in memory at once (the peak that stays in the heap after). More
// waves cost more wake-ups for little more. Subscribers with the same key share a phase (the
// UPSes of one connection, whose requests go out and come back together).
class GridTicker : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds phaseStep{250};
    static constexpr int maxPhases = 5;

    // A subscriber's place: its grid and its turn in it (none: no place).
    struct Subscription
    {
        qint64 periodMs = 0;
        qint64 phaseMs = 0;
        std::uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    // The process's ticker, made on first use and owned by the application.
    static GridTicker& instance();
    ~GridTicker() override;

    // `wake` runs at every grid point of `period` until the subscription is cancelled: in phase 0
    // without a spread key, otherwise in the phase the key falls on.
    Subscription subscribe(std::chrono::milliseconds period, std::function<void()> wake, quintptr spreadKey = 0);
    void cancel(Subscription subscription);
    // The grids with a timer (for the tests).
    int gridCount() const { return int(grids_.size()); }
    // Where `spreadKey` falls within `period`, from the grid's points of phase 0.
    static std::chrono::milliseconds phaseOf(std::chrono::milliseconds period, quintptr spreadKey);

private:
    struct Grid;
    using GridKey = std::pair<qint64, qint64>; // period and phase, in milliseconds
    explicit GridTicker(QObject* parent);
    void fire(GridKey key);
    void dropIfUnused(GridKey key);
    void dropEmptyGrids();

    std::map<GridKey, std::unique_ptr<Grid>> grids_;
    std::uint64_t next_ = 1;
    int firing_ = 0;           // grids are not dropped while their subscribers run
    bool sweepWanted_ = false; // a grid was left empty while subscribers ran
    bool sweepPosted_ = false;
};

// One subscriber's place on the ticker, given up when it goes (or the ticker went first).
class GridTicks
{
public:
    GridTicks() = default;
    ~GridTicks() { stop(); }
    GridTicks(const GridTicks&) = delete;
    GridTicks& operator=(const GridTicks&) = delete;

    // `wake` runs on the grid of `period` (in the phase of `spreadKey`) from now on; following the
    // same grid again changes nothing (the wake of the first call stays).
    void follow(std::chrono::milliseconds period, std::function<void()> wake, quintptr spreadKey = 0);
    void stop();

private:
    GridTicker::Subscription subscription_;
};
