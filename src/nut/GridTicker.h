#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <QHash>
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
    using Subscription = std::uint64_t;

    // The process's ticker, made on first use and owned by the application.
    static GridTicker& instance();
    ~GridTicker() override;

    // `wake` runs at every grid point of `period` until the subscription is cancelled.
    Subscription subscribe(std::chrono::milliseconds period, std::function<void()> wake);
    void cancel(Subscription subscription);
    // Cancels `subscription` if it is one (not 0) and the ticker still exists, and sets it to 0.
    static void release(Subscription& subscription);

private:
    struct Grid;
    explicit GridTicker(QObject* parent);
    void fire(qint64 periodMs);
    void dropIfUnused(qint64 periodMs);

    std::map<qint64, std::unique_ptr<Grid>> grids_; // by period, in milliseconds
    QHash<Subscription, qint64> periods_;
    Subscription next_ = 1;
    int firing_ = 0; // grids are not dropped while their subscribers run
};
