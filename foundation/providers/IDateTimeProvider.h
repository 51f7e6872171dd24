#pragma once

#include <chrono>

namespace Quorvane {

/// The wall clock. Every value is an instant (a UTC time point); "local" ones are the instants that
/// local readings name, so they compare and subtract correctly with any other time point.
class IDateTimeProvider {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IDateTimeProvider() = default;
    /// The current instant.
    virtual TimePoint UtcNow() const = 0;
    /// The current instant, for reading in local time (the same instant as UtcNow).
    virtual TimePoint Now() const = 0;
    /// The instant the current local date began: local midnight of today.
    virtual TimePoint Today() const = 0;
};

}  // namespace Quorvane
