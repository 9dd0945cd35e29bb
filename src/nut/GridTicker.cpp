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
    std::map<Subscription, std::function<void()>> subscribers;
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
    const Subscription subscription = next_++;
    grid->subscribers.emplace(subscription, std::move(wake));
    periods_.insert(subscription, periodMs);
    return subscription;
}

void GridTicker::cancel(Subscription subscription)
{
    const auto period = periods_.constFind(subscription);
    if (period == periods_.cend()) {
        return;
    }
    const qint64 periodMs = *period;
    periods_.erase(period);
    grids_.at(periodMs)->subscribers.erase(subscription);
    dropIfUnused(periodMs);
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
    const Subscription last = next_ - 1;
    for (auto it = grid.subscribers.begin(); it != grid.subscribers.end() && it->first <= last;) {
        const Subscription current = it->first;
        const std::function<void()> wake = it->second;
        wake();
        it = grid.subscribers.upper_bound(current);
    }
    --firing_;
}

void GridTicks::follow(std::chrono::milliseconds period, std::function<void()> wake)
{
    if (subscription_ != 0 && period_ == period) {
        return;
    }
    stop();
    period_ = period;
    subscription_ = GridTicker::instance().subscribe(period, std::move(wake));
}

void GridTicks::stop()
{
    if (subscription_ != 0 && theTicker) {
        theTicker->cancel(subscription_);
    }
    subscription_ = 0;
}
