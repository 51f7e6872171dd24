#pragma once

#include <functional>
#include <optional>
#include <string>

/// One entry of the debug console: an editable property (an int, a float or a bool, read and written
/// as a number) or a button.
struct DebugOption {
    enum class Kind { Int, Float, Bool, Button };
    struct Range {
        float min = 0;
        float max = 0;
    };

    std::string name;
    std::string category;
    Kind kind = Kind::Button;
    /// The place among its category's options; unsorted options follow the sorted ones.
    std::optional<int> sortOrder;
    /// The number range the console's editor offers.
    std::optional<Range> range;
    std::function<double()> get;
    std::function<void(double)> set;
    std::function<void()> press;
};
