#pragma once

#include <cstdint>

/// The pose of one customer.
enum class CustomerState : std::int32_t { Idle = 0, Moving = 1, Sitting = 2, Eating = 3 };
