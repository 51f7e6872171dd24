#pragma once

#include <chrono>

/// The bounds of every delay handed to the platform.
class NotificationUtils {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    /// The longest delay ever handed to the platform.
    static constexpr std::chrono::days yearLater{365};

    /// The seconds clamped to [0, 365 days].
    static double GetSafeTimeSpan(double seconds);
    /// The smaller of the seconds and 365 days; a negative delay stays negative.
    static double GetSafeMaxTimeSpan(double seconds);
    /// Persistent: clamped to [0, 365 days]; otherwise only capped at 365 days.
    static double GetSafeTimeSpan(double seconds, bool isPersistent);
    static TimeSpan GetSafeTimeSpan(TimeSpan time, bool isPersistent);
};
