/*
 * Converts clock times to ISO 8601 text and back, counting in ticks of a ten-millionth of a
 * second. Writing splits the time into a calendar day and the ticks within it, then prints the
 * fields and a trimmed fraction. Reading moves one position through the text field by field,
 * checks the calendar values, removes the offset and tests the range before building a clock time.
 * The JSON entry points at the end add only the handling of null and of wrong value kinds.
 */
#include "foundation/json/IsoDateTimeConverter.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <limits>

namespace Quorvane::Serialization::Json::Converters {

namespace {

using namespace std::chrono;
constexpr std::int64_t TicksPerSecond = 10'000'000;  // seven fraction digits

// Reads exactly `count` digits. The position moves only on success, but `value` may hold a partial
// number after a failure, so callers must not use it then.
bool ReadDigits(std::string_view text, size_t& position, size_t count, int& value) {
    if (position + count > text.size())
        return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[position + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

bool Expect(std::string_view text, size_t& position, char c) {
    if (position >= text.size() || text[position] != c)
        return false;
    ++position;
    return true;
}

}  // namespace

std::string IsoDateTimeConverter::ToText(system_clock::time_point value) {
    // Anything finer than a tick is cut off here, so a clock with nanosecond precision loses its
    // last two digits in the text.
    auto ticks =
        duration_cast<duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(value.time_since_epoch());
    // Floor rather than truncation keeps the ticks of the day non-negative before 1970: one second
    // before the epoch falls on 1969-12-31 with 86399 seconds, giving 23:59:59.
    auto dayStart = floor<days>(ticks);
    year_month_day date{sys_days{dayStart}};
    std::int64_t ticksOfDay = (ticks - dayStart).count();
    std::int64_t secondsOfDay = ticksOfDay / TicksPerSecond;
    std::int64_t fraction = ticksOfDay % TicksPerSecond;
    const int yearValue = static_cast<int>(date.year());
    std::string text;
    // The fixed template has four places for the year, so a negative or longer year takes the
    // printf branch.
    if (yearValue >= 0 && yearValue <= 9999) {
        // Written digit by digit: saves hold many dates, and the formatted print is most of their cost.
        char buffer[] = "0000-00-00T00:00:00";
        // Fills a field from its last digit backwards, padding with zeros: put(5, 3, 2) writes
        // "03" at indexes 5 and 6. Digits beyond `width` would be dropped.
        auto put = [&buffer](int at, unsigned value, int width) {
            for (int i = at + width - 1; i >= at; --i, value /= 10)
                buffer[i] = static_cast<char>('0' + value % 10);
        };
        put(0, static_cast<unsigned>(yearValue), 4);
        put(5, static_cast<unsigned>(date.month()), 2);
        put(8, static_cast<unsigned>(date.day()), 2);
        put(11, static_cast<unsigned>(secondsOfDay / 3600), 2);
        put(14, static_cast<unsigned>(secondsOfDay / 60 % 60), 2);
        put(17, static_cast<unsigned>(secondsOfDay % 60), 2);
        text.assign(buffer, sizeof buffer - 1);
    } else {
        char buffer[64];
        std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02uT%02d:%02d:%02d", yearValue,
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                      static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay / 60 % 60),
                      static_cast<int>(secondsOfDay % 60));
        text = buffer;
    }
    if (fraction != 0) {
        // Seven digits of ticks, trailing zeros dropped.
        char digits[] = ".0000000";
        auto value = static_cast<std::uint64_t>(fraction);
        for (int i = 7; i >= 1; --i, value /= 10)
            digits[i] = static_cast<char>('0' + value % 10);
        // The length counts the dot and seven digits. A fraction of 2500000 ticks is first
        // ".2500000" and is cut to ".25"; the loop stops before the dot because a non-zero
        // fraction has a non-zero digit.
        std::size_t length = 8;
        while (digits[length - 1] == '0')
            --length;
        text.append(digits, length);
    }
    text += 'Z';
    return text;
}

system_clock::time_point IsoDateTimeConverter::FromText(std::string_view text) {
    auto invalid = [&] {
        return JsonReadException("\"" + std::string(text) + "\" is not an ISO 8601 date and time");
    };
    size_t p = 0;
    int yearValue, monthValue, dayValue, hour, minute, second;
    // The chain stops at the first mismatch, so the six fields are all set once it has passed.
    if (!ReadDigits(text, p, 4, yearValue) || !Expect(text, p, '-') || !ReadDigits(text, p, 2, monthValue) ||
        !Expect(text, p, '-') || !ReadDigits(text, p, 2, dayValue) || !Expect(text, p, 'T') ||
        !ReadDigits(text, p, 2, hour) || !Expect(text, p, ':') || !ReadDigits(text, p, 2, minute) ||
        !Expect(text, p, ':') || !ReadDigits(text, p, 2, second)) {
        throw invalid();
    }
    std::int64_t fractionTicks = 0;
    if (p < text.size() && text[p] == '.') {
        ++p;
        size_t start = p;
        std::int64_t scale = TicksPerSecond;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
            // Each digit is worth a tenth of the one before: "25" adds 2 × 1000000 and 5 × 100000,
            // or 2500000 ticks. From the eighth digit on the scale is 0, so further digits are
            // accepted but add nothing.
            scale /= 10;
            fractionTicks += (text[p] - '0') * scale;
            ++p;
        }
        if (p == start)
            throw invalid();
    }
    std::int64_t offsetSeconds = 0;
    if (p < text.size() && text[p] == 'Z') {
        ++p;
    } else if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
        int sign = text[p++] == '-' ? -1 : 1;
        int offsetHours, offsetMinutes;
        if (!ReadDigits(text, p, 2, offsetHours) || !Expect(text, p, ':') ||
            !ReadDigits(text, p, 2, offsetMinutes)) {
            throw invalid();
        }
        // The offset says how far the written time is ahead of UTC, so it is subtracted below:
        // 10:30 with "+02:00" gives 7200 seconds and becomes 08:30 UTC.
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    }
    if (p != text.size())
        throw invalid();
    year_month_day date{year{yearValue}, month{static_cast<unsigned>(monthValue)},
                        day{static_cast<unsigned>(dayValue)}};
    // Two digits can spell values up to 99, so the ranges are checked here, and date.ok() refuses
    // days such as February 30. A leap second written as 60 is refused too.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        throw invalid();
    std::int64_t totalSeconds = sys_days{date}.time_since_epoch().count() * 86400LL + hour * 3600 +
                                minute * 60 + second - offsetSeconds;
    using ClockDuration = system_clock::duration;
    constexpr std::int64_t limitSeconds =
        duration_cast<seconds>(ClockDuration::max()).count() - 1;  // leaves room for the fraction
    // This must come before the casts below, since converting too many seconds to a finer clock
    // unit would overflow.
    if (totalSeconds > limitSeconds || totalSeconds < -limitSeconds) {
        throw JsonReadException("the date " + std::string(text) + " is outside the clock's range");
    }
    auto ticks = duration<std::int64_t, std::ratio<1, TicksPerSecond>>(fractionTicks);
    // The fraction is added forwards even before 1970, which matches the floor in ToText: −1
    // second plus 0.25 is 23:59:59.25.
    return system_clock::time_point(duration_cast<ClockDuration>(std::chrono::seconds(totalSeconds)) +
                                    duration_cast<ClockDuration>(ticks));
}

Value IsoDateTimeConverter::Write(system_clock::time_point value) {
    return ToText(value);
}

system_clock::time_point IsoDateTimeConverter::Read(const Value& json) {
    // Null reads as the epoch, the same value that IsDefault treats as the default.
    if (json.is_null())
        return {};
    if (!json.is_string())
        throw JsonReadException("expected a date string, found " + KindName(json));
    return FromText(json.get_ref<const std::string&>());
}

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

Value JsonConverter<std::chrono::system_clock::time_point>::Write(const TimePoint& v) {
    return Converters::IsoDateTimeConverter::Write(v);
}

JsonConverter<std::chrono::system_clock::time_point>::TimePoint
JsonConverter<std::chrono::system_clock::time_point>::Read(const Value& json) {
    return Converters::IsoDateTimeConverter::Read(json);
}

}  // namespace Quorvane::Serialization::Json
