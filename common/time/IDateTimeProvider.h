#pragma once

#include "foundation/providers/DateTimeProvider.h"

/// The game's wall clock: the framework's contract (every value an instant; "local" ones name the
/// instant of a local reading).
using IDateTimeProvider = Quorvane::IDateTimeProvider;

/// The game's own system clock, a process-wide instance apart from the framework's.
class DateTimeProvider final : public Quorvane::DateTimeProvider {
public:
    static DateTimeProvider& Instance();
};

/// The instant of the local midnight that starts the day after the given instant's local date;
/// correct across daylight-saving changes.
IDateTimeProvider::TimePoint NextLocalMidnight(IDateTimeProvider::TimePoint instant);
/// The instant of the local midnight that starts the given instant's local date.
inline IDateTimeProvider::TimePoint LocalMidnightOf(IDateTimeProvider::TimePoint instant) {
    return Quorvane::DateTimeProvider::LocalMidnight(instant);
}
