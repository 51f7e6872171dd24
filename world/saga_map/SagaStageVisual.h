#pragma once

#include <cstdint>

/// The looks of a stage node on the saga map.
enum class SagaStageVisual : std::int32_t {
    Unlocked = 0,
    Completed = 1,
    Locked = 2,
    Selected = 3,
    RestaurantLocked = 4
};
