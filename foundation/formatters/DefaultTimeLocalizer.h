#pragma once

#include <string>

#include "foundation/formatters/ITimeLocalizer.h"

/// Unit texts of the language current when it is made, from the localisation package. They do not
/// follow later language changes; make a new localizer for those.
class DefaultTimeLocalizer : public ITimeLocalizer {
public:
    static constexpr const char* DayTerm = "Generic/time_format_day";
    static constexpr const char* HourTerm = "Generic/time_format_hour";
    static constexpr const char* MinuteTerm = "Generic/time_format_minute";
    static constexpr const char* SecondTerm = "Generic/time_format_second";

    /// Takes the current-language texts of the four unit terms; a term without a text (or no
    /// installed package) gives the empty text.
    DefaultTimeLocalizer();

    const std::string& Days() const override { return days; }
    const std::string& Hours() const override { return hours; }
    const std::string& Minutes() const override { return minutes; }
    const std::string& Seconds() const override { return seconds; }

private:
    std::string days, hours, minutes, seconds;
};
