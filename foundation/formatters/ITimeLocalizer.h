#pragma once

#include <string>

/// The texts written right after the number of each time unit ("d", "h" …).
class ITimeLocalizer {
public:
    virtual ~ITimeLocalizer() = default;

    /// The text after a number of days.
    virtual const std::string& Days() const = 0;
    /// The text after a number of hours.
    virtual const std::string& Hours() const = 0;
    /// The text after a number of minutes.
    virtual const std::string& Minutes() const = 0;
    /// The text after a number of seconds.
    virtual const std::string& Seconds() const = 0;
};
