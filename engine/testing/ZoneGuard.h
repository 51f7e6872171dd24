#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace Testing {

/// Runs a test in the given time zone (its TZ name, such as "Europe/Berlin"), restoring the previous one
/// afterwards.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (previous.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous.c_str(), 1);
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::string previous;
};

}  // namespace Testing
