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

std::chrono::milliseconds GridTicker::phaseOf(std::chrono::milliseconds period, quintptr spreadKey)
{
    const qint64 periodMs = std::max<qint64>(1, period.count());
    const qint64 phases = std::clamp<qint64>(periodMs / phaseStep.count(), 1, maxPhases);
    if (spreadKey == 0 || phases == 1) {
        return std::chrono::milliseconds(0);
    }
    // The key's bits mixed (splitmix64's finish), so that neighbouring addresses land apart.
    std::uint64_t mixed = spreadKey;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    mixed ^= mixed >> 31;
    return std::chrono::milliseconds(qint64(mixed % std::uint64_t(phases)) * (periodMs / phases));
}

GridTicker::Subscription GridTicker::subscribe(std::chrono::milliseconds period, std::function<void()> wake,
                                               quintptr spreadKey)
{
    const qint64 periodMs = std::max<qint64>(1, period.count());
    const GridKey key{periodMs, phaseOf(period, spreadKey).count()};
    std::unique_ptr<Grid>& grid = grids_[key];
    if (!grid) {
        grid = std::make_unique<Grid>();
        grid->timer.setSingleShot(true); // set again for the next grid point at each firing
        grid->timer.setTimerType(Qt::PreciseTimer);
        connect(&grid->timer, &QTimer::timeout, this, [this, key] { fire(key); });
    }
    if (!grid->timer.isActive()) {
        grid->timer.start(
            untilNextGridPoint(std::chrono::milliseconds(key.first), std::chrono::milliseconds(key.second)));
    }
    const Subscription subscription{key.first, key.second, next_++};
    grid->subscribers.emplace(subscription.id, std::move(wake));
    return subscription;
}

void GridTicker::cancel(Subscription subscription)
{
    const GridKey key{subscription.periodMs, subscription.phaseMs};
    const auto grid = grids_.find(key);
    if (!subscription || grid == grids_.end()) {
        return;
    }
    grid->second->subscribers.erase(subscription.id);
    dropIfUnused(key);
}

// Never while subscribers run: one of them may be in this grid's own timer signal. A grid left
// empty meanwhile (its subscribers moved to another period) goes in a later turn, or the grids of
// every period a monitor ever passed through would stay.
void GridTicker::dropIfUnused(GridKey key)
{
    const auto grid = grids_.find(key);
    if (grid == grids_.end() || !grid->second->subscribers.empty()) {
        return;
    }
    if (firing_ == 0) {
        grids_.erase(grid);
    } else {
        sweepWanted_ = true; // once the subscribers have run
    }
}

void GridTicker::dropEmptyGrids()
{
    sweepPosted_ = false;
    if (firing_ > 0) { // a subscriber runs an event loop of its own: after it
        sweepWanted_ = true;
        return;
    }
    std::erase_if(grids_, [](const auto& grid) { return grid.second->subscribers.empty(); });
}

void GridTicker::fire(GridKey key)
{
    Grid& grid = *grids_.at(key);
    if (grid.subscribers.empty()) {
        return; // emptied while another grid's subscribers ran: it waits for the next subscriber
    }
    grid.timer.start(untilNextGridPoint(std::chrono::milliseconds(key.first), std::chrono::milliseconds(key.second)));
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
    // Not now: this grid's own timer is still in its signal.
    if (firing_ == 0 && sweepWanted_ && !sweepPosted_) {
        sweepWanted_ = false;
        sweepPosted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { dropEmptyGrids(); }, Qt::QueuedConnection);
    }
}

void GridTicks::follow(std::chrono::milliseconds period, std::function<void()> wake, quintptr spreadKey)
{
    if (subscription_ && subscription_.periodMs == std::max<qint64>(1, period.count()) &&
        subscription_.phaseMs == GridTicker::phaseOf(period, spreadKey).count()) {
        return;
    }
    stop();
    subscription_ = GridTicker::instance().subscribe(period, std::move(wake), spreadKey);
}

void GridTicks::stop()
{
    if (subscription_ && theTicker) {
        theTicker->cancel(subscription_);
    }
    subscription_ = {};
}
