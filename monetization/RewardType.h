#pragma once

#include <cstdint>

/// The kind of a shop or daily-deal reward.
enum class RewardType : std::int32_t { Invalid = -1, SoftCurrency = 0, HardCurrency = 1, Energy = 2 };
