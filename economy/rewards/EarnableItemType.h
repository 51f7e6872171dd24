#pragma once

#include <cstdint>

/// What an earned-item popup shows.
enum class EarnableItemType : std::int32_t {
    Currency = 0,
    CalendarReward = 1,
    InventoryItem = 2,
    Energy = 3
};
