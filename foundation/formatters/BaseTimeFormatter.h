#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/formatters/ITimeLocalizer.h"
#include "foundation/formatters/TimeFormatterUnit.h"

namespace Quorvane::Formatters {

/// Duration texts built from one set of unit texts: "1d 01h", "5m 07s", "3h".
///
/// The format texts take {0} days, {1} hours, {2} minutes and {3} seconds; ":D2" asks for at least
/// two digits. Braces inside the unit texts are escaped, so any unit text is shown as it is.
class BaseTimeFormatter {
public:
    /// A span of time; negative spans have negative components.
    using TimeSpan = std::chrono::system_clock::duration;

    static constexpr int HOURS_TO_MINUTES = 60;
    static constexpr int DAYS_TO_HOURS = 24;

    /// Copies the localizer's four unit texts and builds the seven format texts from them.
    explicit BaseTimeFormatter(const ITimeLocalizer& localizer);

    /// The duration in the largest allowed unit and the next smaller one: days and hours, hours and
    /// minutes, or minutes and seconds. A duration beyond the largest time span logs an error and
    /// gives "Infinity". NaN is an ArgumentException, a duration below the smallest time span an
    /// ArgumentOutOfRangeException. The seconds are rounded to whole milliseconds.
    std::string Format(double durationInSeconds, TimeFormatterUnit units) const;
    /// As above for a time span.
    std::string Format(TimeSpan duration, TimeFormatterUnit units) const;

    /// The whole number of `unit`s in the duration (rounded down) followed by the unit's text; the
    /// empty text for a value that is not exactly one unit.
    std::string FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit) const;
    std::string FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) const;

    /// Only the largest non-zero component (whole days, or hours, minutes or seconds below the next
    /// unit), followed by its text; seconds when every component is zero.
    std::string FormatSingleUnit(double durationInSeconds) const;
    std::string FormatSingleUnit(TimeSpan duration) const;

    std::string Days, Hours, Minutes, Seconds;
    std::string TimeFormatDays, TimeFormatHour, TimeFormatMinutes;
    std::string TimeFormatDaysOnly, TimeFormatHourOnly, TimeFormatMinutesOnly, TimeFormatSecondsOnly;

private:
    /// Fills {0}…{3} of the format text with the four counts.
    static std::string Fill(std::string_view format, std::int64_t days, std::int64_t hours,
                            std::int64_t minutes, std::int64_t seconds);
    /// The span of the seconds, or nothing when it lies beyond the largest span.
    static bool TryToSpan(double durationInSeconds, TimeSpan& span);
    static std::string Infinity();
};

}  // namespace Quorvane::Formatters
