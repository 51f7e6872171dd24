#pragma once

#include <cstdint>
#include <string>

/// Where a customer group is on its visit.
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

/// The state's name, as error messages and dumps show it.
std::string ToString(CustomerGroupState state);
