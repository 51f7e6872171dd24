#pragma once

#include <cstdint>

/// How a customer group reacts when its visit ends.
enum class CustomerReaction : std::int32_t { Angry = 0, Positive = 1 };
