#pragma once

#include <chrono>
#include <cstdint>

namespace Quorvane::Serialization {

/// A date that the engine's asset serialization stores as one 64-bit number: the runtime's binary date
/// form, 100-nanosecond ticks since 0001-01-01 with the UTC kind in the top bits.
struct SerializableDateTime {
    using TimePoint = std::chrono::system_clock::time_point;

    /// The stored binary form.
    std::int64_t value = 0;

    SerializableDateTime() = default;
    SerializableDateTime(TimePoint date) : date(date) {}  // NOLINT(google-explicit-constructor)

    /// The date (UTC).
    TimePoint Value() const { return date; }
    void SetValue(TimePoint newDate) { date = newDate; }

    /// Stores the date's binary form in `value`.
    void OnBeforeSerialize();
    /// Rebuilds the date from `value`; throws ArgumentOutOfRangeException for a date the clock cannot hold.
    void OnAfterDeserialize();

    /// The binary form of a UTC date.
    static std::int64_t ToBinary(TimePoint date);
    /// The date of a binary form (its kind bits ignored: every stored date is UTC).
    static TimePoint FromBinary(std::int64_t binary);

private:
    TimePoint date{};
};

}  // namespace Quorvane::Serialization
