#pragma once

#include <chrono>

/// The game's wall clock. Every value is an instant; "local" ones name the instant of a local
/// reading, so they compare and subtract with any other instant.
class IDateTimeProvider {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~IDateTimeProvider() = default;
    /// The current instant.
    virtual TimePoint UtcNow() const = 0;
    /// The current instant, for reading in local time.
    virtual TimePoint Now() const = 0;
    /// The instant today's local date began (local midnight).
    virtual TimePoint Today() const = 0;
};

/// The system clock.
class DateTimeProvider final : public IDateTimeProvider {
public:
    static DateTimeProvider& Instance();
    TimePoint UtcNow() const override;
    TimePoint Now() const override;
    TimePoint Today() const override;
};

/// The instant of the local midnight that starts the day after the given instant's local date;
/// correct across daylight-saving changes.
IDateTimeProvider::TimePoint NextLocalMidnight(IDateTimeProvider::TimePoint instant);
/// The instant of the local midnight that starts the given instant's local date.
IDateTimeProvider::TimePoint LocalMidnightOf(IDateTimeProvider::TimePoint instant);
