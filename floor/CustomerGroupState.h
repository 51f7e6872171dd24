#pragma once

#include <cstdint>

/// Where a customer group is in its visit.
enum class CustomerGroupState : std::int32_t {
    Idle = 0,
    Queue = 1,
    Deciding = 2,
    OrderAvailable = 3,
    WaitingOrder = 4,
    OrderIncoming = 5,
    Eating = 6,
    Leaving = 7,
};
