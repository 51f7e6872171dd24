#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Time.h"

namespace Engine {

/// The wall clock every part of the game reads. Windowed runs read the system clock; headless runs
/// (and tests) read a start instant plus the engine's real time, so the same run gives the same times.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now() {
        if (!start)
            return std::chrono::system_clock::now();
        return *start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::duration<double>(Time::realtimeSinceStartupAsDouble()));
    }
    /// Makes the clock follow the engine's real time from the given instant on.
    static void Simulate(TimePoint startInstant) { start = startInstant; }
    /// Back to the system clock.
    static void UseSystemClock() { start.reset(); }
    static bool IsSimulated() { return start.has_value(); }

private:
    static inline std::optional<TimePoint> start;
};

}  // namespace Engine
