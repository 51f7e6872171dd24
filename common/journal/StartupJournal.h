#pragma once

#include <string>
#include <vector>

/// The names of the services in the order they were made, and the other start-up, composition and
/// termination steps, so the order can be seen in the log and tested.
struct StartupJournal {
    /// Appends the step and logs it.
    static void Record(const std::string& step);
    static const std::vector<std::string>& Steps();
    static void Clear();
};
