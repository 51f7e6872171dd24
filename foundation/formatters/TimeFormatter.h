#pragma once

#include <string>

#include "foundation/formatters/BaseTimeFormatter.h"

namespace Quorvane::Formatters {

/// Duration texts in the current language, kept on one line: each result is wrapped in
/// "<nobr>" … "</nobr>". The unit texts follow language changes. Main thread only.
class TimeFormatter {
public:
    using TimeSpan = BaseTimeFormatter::TimeSpan;

    /// BaseTimeFormatter::Format of the current language's formatter, kept on one line.
    static std::string Format(double durationInSeconds, TimeFormatterUnit units);
    static std::string Format(TimeSpan duration, TimeFormatterUnit units);
    /// BaseTimeFormatter::FormatSingleUnit with one unit, kept on one line.
    static std::string FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit);
    static std::string FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit);
    /// BaseTimeFormatter::FormatSingleUnit in the largest non-zero unit, kept on one line.
    static std::string FormatSingleUnit(double durationInSeconds);
    static std::string FormatSingleUnit(TimeSpan duration);

private:
    /// The formatter of the current language; made on first use and again after every language change.
    static const BaseTimeFormatter& Formatter();
    static std::string NoBreak(const std::string& text);
};

}  // namespace Quorvane::Formatters
