/*
 * Converts between the clock's time points and the stored 64-bit ticks. The two hooks copy one way
 * each between `date` and `value`, so a date set later reaches `value` only at the next
 * OnBeforeSerialize.
 */
#include "foundation/json/SerializableDateTime.h"

#include "foundation/core/Exceptions.h"

namespace Quorvane::Serialization {

namespace {
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01
constexpr std::int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::int64_t UtcKind = 0x4000'0000'0000'0000;
}  // namespace

void SerializableDateTime::OnBeforeSerialize() {
    value = ToBinary(date);
}

void SerializableDateTime::OnAfterDeserialize() {
    date = FromBinary(value);
}

std::int64_t SerializableDateTime::ToBinary(TimePoint date) {
    // Floor moves to the earlier tick on both sides of 1970: 50 ns before the epoch becomes tick
    // -1, not 0.
    std::int64_t ticks = std::chrono::floor<Ticks>(date.time_since_epoch()).count() + UnixEpochTicks;
    return (ticks & TicksMask) | UtcKind;
}

SerializableDateTime::TimePoint SerializableDateTime::FromBinary(std::int64_t binary) {
    std::int64_t sinceEpoch = (binary & TicksMask) - UnixEpochTicks;
    constexpr std::int64_t limit = std::chrono::duration_cast<Ticks>(TimePoint::duration::max()).count();
    // Tested before the cast below, whose multiplication could overflow. On a 64-bit nanosecond
    // clock a stored 0, year 1, throws here.
    if (sinceEpoch > limit || sinceEpoch < -limit) {
        throw ArgumentOutOfRangeException("The stored date is outside the range of the clock.");
    }
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ticks(sinceEpoch)));
}

}  // namespace Quorvane::Serialization
