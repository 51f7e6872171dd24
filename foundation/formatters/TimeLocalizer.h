/*
 * Holds four caller-supplied unit texts and hands them out through the ITimeLocalizer interface,
 * so that code written against it need not know their source.
 */
#pragma once

#include <string>

#include "foundation/formatters/ITimeLocalizer.h"

/// Unit texts supplied by the caller.
class TimeLocalizer : public ITimeLocalizer {
public:
    /// Keeps the four texts as given.
    TimeLocalizer(std::string days, std::string hours, std::string minutes, std::string seconds)
        : days(std::move(days)),
          hours(std::move(hours)),
          minutes(std::move(minutes)),
          seconds(std::move(seconds)) {}

    // The reference points into this object, so it must not be used once the localizer is gone.
    const std::string& Days() const override { return days; }
    const std::string& Hours() const override { return hours; }
    const std::string& Minutes() const override { return minutes; }
    const std::string& Seconds() const override { return seconds; }

private:
    std::string days, hours, minutes, seconds;
};
