#pragma once

#include <atomic>
#include <limits>

namespace Platform {

/// A sim's clock, moved by the frames, and the earliest moment at which the sim has something to do.
/// A frame that moves the clock short of that moment learns so without the sim's lock.
///
/// The sim sets the moment under its own lock whenever what waits changes. The clock's move and the
/// moment's change are sequentially consistent, so of a frame moving the clock and another thread adding
/// work that is due at once, at least one sees the other's write and the work is never left behind.
class DueClock {
public:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    double Now() const { return now.load(); }
    /// Moves the clock to `seconds`; whether something is due then.
    bool MoveTo(double seconds) {
        now.store(seconds);
        return seconds >= due.load();
    }
    /// Moves the clock forward to `seconds` (never back); whether something is due then.
    bool Advance(double seconds) {
        double seen = now.load();
        while (seen < seconds && !now.compare_exchange_weak(seen, seconds)) {
        }
        return now.load() >= due.load();
    }
    /// The earliest moment something waits for (Never: nothing waits).
    void DueAt(double seconds) { due.store(seconds); }
    /// The earliest `due` of the waiting items.
    template <class Items>
    void DueAtEarliestOf(const Items& items) {
        double earliest = Never;
        for (const auto& item : items)
            earliest = item.due < earliest ? item.due : earliest;
        DueAt(earliest);
    }

private:
    std::atomic<double> now{0};
    std::atomic<double> due{Never};
};

}  // namespace Platform
