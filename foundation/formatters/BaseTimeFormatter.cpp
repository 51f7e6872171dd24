/*
 * Turns durations into short unit texts. The constructor builds format texts from the localizer's
 * unit texts once, and the formatting methods only read them afterwards. Durations in seconds
 * first pass through TryToSpan, which yields a span, reports one that is too long, or throws. The
 * span overloads then either split the span into components and let Fill put them into a format
 * text, or, for a requested single unit, floor the total and append the unit text directly.
 */
#include "foundation/formatters/BaseTimeFormatter.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"
#include "foundation/formatters/FormattableTimeUnitExtensions.h"
#include "foundation/numbers/NumberFormatting.h"

namespace Quorvane::Formatters {

namespace {

using std::chrono::duration_cast;

// Doubles each brace so that Fill reads it as a literal: a unit text "{d}" becomes "{{d}}" and is
// shown as "{d}" again.
std::string EscapeBraces(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        escaped += c;
        if (c == '{' || c == '}')
            escaped += c;
    }
    return escaped;
}

/// The integer with at least `digits` digits, the sign in front of the padding ("-05").
std::string WithDigits(std::int64_t value, int digits) {
    std::string magnitude = std::to_string(value);
    // The sign is cut from the text instead of negating the number, so even the smallest 64-bit
    // value works.
    bool negative = !magnitude.empty() && magnitude.front() == '-';
    if (negative)
        magnitude.erase(0, 1);
    if (static_cast<int>(magnitude.size()) < digits)
        magnitude.insert(0, static_cast<size_t>(digits) - magnitude.size(), '0');
    return negative ? "-" + magnitude : magnitude;
}

struct Components {
    std::int64_t days, hours, minutes, seconds;
};

Components Split(BaseTimeFormatter::TimeSpan span) {
    // Days carry the whole count while the other components wrap at the next larger unit: 90061
    // seconds give 1, 1, 1 and 1. duration_cast truncates toward zero, so a partial unit is
    // dropped.
    return {duration_cast<std::chrono::days>(span).count(),
            duration_cast<std::chrono::hours>(span).count() % 24,
            duration_cast<std::chrono::minutes>(span).count() % 60,
            duration_cast<std::chrono::seconds>(span).count() % 60};
}

/// Math.Floor of the total, as the current culture writes a whole double ("-0" is never shown).
std::string FlooredTotal(double total) {
    return NumberFormatting::FormatRoundTrip(std::floor(total) + 0.0, CultureInfo::CurrentCulture());
}

}  // namespace

BaseTimeFormatter::BaseTimeFormatter(const ITimeLocalizer& localizer)
    : Days(localizer.Days()),
      Hours(localizer.Hours()),
      Minutes(localizer.Minutes()),
      Seconds(localizer.Seconds()) {
    // The escaped copies go only into the format texts. The fields keep the raw texts, because
    // FormatSingleUnit with a unit appends them without passing through Fill. Assigning a field
    // later does not rebuild the format texts.
    const std::string days = EscapeBraces(Days), hours = EscapeBraces(Hours), minutes = EscapeBraces(Minutes),
                      seconds = EscapeBraces(Seconds);
    TimeFormatDays = "{0}" + days + " {1:D2}" + hours;
    TimeFormatHour = "{1}" + hours + " {2:D2}" + minutes;
    TimeFormatMinutes = "{2}" + minutes + " {3:D2}" + seconds;
    TimeFormatDaysOnly = "{0}" + days;
    TimeFormatHourOnly = "{1}" + hours;
    TimeFormatMinutesOnly = "{2}" + minutes;
    TimeFormatSecondsOnly = "{3}" + seconds;
}

std::string BaseTimeFormatter::Fill(std::string_view format, std::int64_t days, std::int64_t hours,
                                    std::int64_t minutes, std::int64_t seconds) {
    const std::int64_t values[] = {days, hours, minutes, seconds};
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces must be recognised before placeholders, otherwise an escaped brace in a
        // unit text would be parsed as a field.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c != '{') {
            result += c;
            continue;
        }
        // The texts are built here, so a placeholder is always "{n}" or "{n:Dk}" with n in 0..3.
        size_t close = format.find('}', i);
        std::string_view field = format.substr(i + 1, close - i - 1);
        // For "{1:D2}" the field is "1:D2", which gives index 1 (hours) and two digits. For "{0}"
        // the digits stay 0 and nothing is padded.
        int index = field[0] - '0';
        int digits = 0;
        if (field.size() > 2 && field[1] == ':' && field[2] == 'D')
            digits = std::stoi(std::string(field.substr(3)));
        result += WithDigits(values[index], digits);
        i = close;
    }
    return result;
}

bool BaseTimeFormatter::TryToSpan(double durationInSeconds, TimeSpan& span) {
    // NaN must be caught first: it fails every comparison below and would reach the integer cast.
    if (std::isnan(durationInSeconds))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // The largest tick count expressed in milliseconds. With a nanosecond clock the divisor is
    // 1000000, which leaves a limit of roughly 292 years.
    constexpr double maxMilliseconds =
        static_cast<double>(std::numeric_limits<TimeSpan::rep>::max() / (TimeSpan::period::den / 1000));
    double milliseconds = durationInSeconds * 1000.0;
    // Rounds halves away from zero: 0.0625 seconds are 62.5 milliseconds and become 63, and
    // -0.0625 becomes -63.
    milliseconds = milliseconds >= 0 ? std::floor(milliseconds + 0.5) : std::ceil(milliseconds - 0.5);
    // The range is checked on the double, before the cast, because converting an out-of-range
    // double to an integer is undefined. Positive infinity also ends here and returns false,
    // leaving the span untouched, while the opposite end throws.
    if (milliseconds > maxMilliseconds)
        return false;
    if (milliseconds < -maxMilliseconds)
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    span = duration_cast<TimeSpan>(std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds)));
    return true;
}

std::string BaseTimeFormatter::Infinity() {
    // The exception is only logged, not thrown, so the caller still gets a text to show.
    Engine::Debug::LogException(FormatException("Unable to format infinity timespan!"));
    return "Infinity";
}

std::string BaseTimeFormatter::Format(double durationInSeconds, TimeFormatterUnit units) const {
    TimeSpan span{};
    if (!TryToSpan(durationInSeconds, span))
        return Infinity();
    return Format(span, units);
}

std::string BaseTimeFormatter::Format(TimeSpan duration, TimeFormatterUnit units) const {
    using Ext = FormattableTimeUnitExtensions;
    auto [d, h, m, s] = Split(duration);
    if (d > 0 && Ext::Contains(units, TimeFormatterUnit::Days)) {
        if (Ext::Contains(units, TimeFormatterUnit::Hours))
            return Fill(TimeFormatDays, d, h, m, s);
        return FormatSingleUnit(duration, TimeFormatterUnit::Days);
    }
    // Reached when there are no whole days or days are not allowed, so the days are folded into
    // the hours: 25 hours without the Days flag show as "25h 00m" with the unit texts "h" and "m".
    h += DAYS_TO_HOURS * d;
    if (h > 0 && Ext::Contains(units, TimeFormatterUnit::Hours)) {
        if (Ext::Contains(units, TimeFormatterUnit::Minutes))
            return Fill(TimeFormatHour, d, h, m, s);
        return FormatSingleUnit(duration, TimeFormatterUnit::Hours);
    }
    // The hours already include the days here, so this order matters: 1 day, 1 hour and 5 minutes
    // become 5 + 60 * 25 = 1505 minutes.
    m += HOURS_TO_MINUTES * h;
    if (Ext::Contains(units, TimeFormatterUnit::Seconds))
        return Fill(TimeFormatMinutes, d, h, m, s);
    // Minutes are the last resort even when their flag is not set: 30 minutes with only Hours
    // allowed still give a minutes text.
    return FormatSingleUnit(duration, TimeFormatterUnit::Minutes);
}

std::string BaseTimeFormatter::FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit) const {
    TimeSpan span{};
    if (!TryToSpan(durationInSeconds, span))
        return Infinity();
    return FormatSingleUnit(span, unit);
}

std::string BaseTimeFormatter::FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) const {
    using Seconds64 = std::chrono::duration<double>;
    using Minutes64 = std::chrono::duration<double, std::ratio<60>>;
    using Hours64 = std::chrono::duration<double, std::ratio<3600>>;
    using Days64 = std::chrono::duration<double, std::ratio<86400>>;
    // Works on the fractional total, not on a wrapped component, so 90 minutes give 90 for Minutes
    // and 1 for Hours. Flooring also differs from the truncation in Split for negative spans: -90
    // seconds give -2 minutes.
    switch (unit) {
        case TimeFormatterUnit::Days:
            return FlooredTotal(Days64(duration).count()) + Days;
        case TimeFormatterUnit::Hours:
            return FlooredTotal(Hours64(duration).count()) + Hours;
        case TimeFormatterUnit::Minutes:
            return FlooredTotal(Minutes64(duration).count()) + Minutes;
        case TimeFormatterUnit::Seconds:
            return FlooredTotal(Seconds64(duration).count()) + Seconds;
        default:
            return "";
    }
}

std::string BaseTimeFormatter::FormatSingleUnit(double durationInSeconds) const {
    TimeSpan span{};
    if (!TryToSpan(durationInSeconds, span))
        return Infinity();
    return FormatSingleUnit(span);
}

std::string BaseTimeFormatter::FormatSingleUnit(TimeSpan duration) const {
    auto [d, h, m, s] = Split(duration);
    // Smaller components are dropped without rounding: 1 day and 23 hours show as 1 day.
    if (d >= 1)
        return Fill(TimeFormatDaysOnly, d, h, m, s);
    if (h >= 1)
        return Fill(TimeFormatHourOnly, d, h, m, s);
    if (m > 0)
        return Fill(TimeFormatMinutesOnly, d, h, m, s);
    return Fill(TimeFormatSecondsOnly, d, h, m, s);
}

}  // namespace Quorvane::Formatters
