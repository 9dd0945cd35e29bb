#include "nut/GridTicker.h"

#include "nut/ProbeBudget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace {
QPointer<GridTicker> theTicker;
} // namespace

struct GridTicker::Grid
{
    QTimer timer;
    std::map<std::uint64_t, std::function<void()>> subscribers; // by turn
};

GridTicker& GridTicker::instance()
{
    if (!theTicker) {
        theTicker = new GridTicker(QCoreApplication::instance());
    }
    return *theTicker;
}

GridTicker::GridTicker(QObject* parent) : QObject(parent) {}

GridTicker::~GridTicker() = default;

GridTicker::Subscription GridTicker::subscribe(std::chrono::milliseconds period, std::function<void()> wake)
{
    const qint64 periodMs = std::max<qint64>(1, period.count());
    std::unique_ptr<Grid>& grid = grids_[periodMs];
    if (!grid) {
        grid = std::make_unique<Grid>();
        grid->timer.setSingleShot(true); // set again for the next grid point at each firing
        grid->timer.setTimerType(Qt::PreciseTimer);
        connect(&grid->timer, &QTimer::timeout, this, [this, periodMs] { fire(periodMs); });
    }
    if (!grid->timer.isActive()) {
        grid->timer.start(untilNextGridPoint(std::chrono::milliseconds(periodMs)));
    }
    const Subscription subscription{periodMs, next_++};
    grid->subscribers.emplace(subscription.id, std::move(wake));
    return subscription;
}

void GridTicker::cancel(Subscription subscription)
{
    const auto grid = grids_.find(subscription.periodMs);
    if (!subscription || grid == grids_.end()) {
        return;
    }
    grid->second->subscribers.erase(subscription.id);
    dropIfUnused(subscription.periodMs);
}

// Never while subscribers run: one of them may be in this grid's own timer signal.
void GridTicker::dropIfUnused(qint64 periodMs)
{
    const auto grid = grids_.find(periodMs);
    if (firing_ == 0 && grid != grids_.end() && grid->second->subscribers.empty()) {
        grids_.erase(grid);
    }
}

void GridTicker::fire(qint64 periodMs)
{
    Grid& grid = *grids_.at(periodMs);
    if (grid.subscribers.empty()) {
        return; // emptied while another grid's subscribers ran: it waits for the next subscriber
    }
    grid.timer.start(untilNextGridPoint(std::chrono::milliseconds(periodMs)));
    ++firing_;
    // A subscriber may cancel itself or another, or subscribe anew: each is looked up in turn,
    // and one that subscribed during this pass waits for the next.
    const std::uint64_t last = next_ - 1;
    for (auto it = grid.subscribers.begin(); it != grid.subscribers.end() && it->first <= last;) {
        const std::uint64_t current = it->first;
        const std::function<void()> wake = it->second;
        wake();
        it = grid.subscribers.upper_bound(current);
    }
    --firing_;
}

void GridTicks::follow(std::chrono::milliseconds period, std::function<void()> wake)
{
    if (subscription_ && subscription_.periodMs == std::max<qint64>(1, period.count())) {
        return;
    }
    stop();
    subscription_ = GridTicker::instance().subscribe(period, std::move(wake));
}

void GridTicks::stop()
{
    if (subscription_ && theTicker) {
        theTicker->cancel(subscription_);
    }
    subscription_ = {};
}
