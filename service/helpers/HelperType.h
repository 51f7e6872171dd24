#pragma once

#include <cstdint>
#include <string>

/// Which idle hint; a lower number is a more important hint.
enum class HelperType : std::int32_t {
    /// A group waits selected in the line and a free table fits it.
    Line = 0,
    /// A ready dish a waiting table wants, while the waiter has room on his tray.
    FoodSelect = 1,
    /// The waiter carries dishes a table can take.
    Serve = 2,
    /// The waiter carries dishes nobody waiting wants.
    Trash = 3,
    /// No hint.
    Inactive = 10000,
};

/// The type's name, as log lines show it.
std::string ToString(HelperType type);
