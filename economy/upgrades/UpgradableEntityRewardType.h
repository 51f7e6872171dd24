#pragma once

#include <cstdint>

/// How an upgrade is paid for.
enum class UpgradableEntityRewardType : std::int32_t {
    SoftCurrency = 0,
    HardCurrency = 1,
    RewardAd = 2,
    ShopUnlocked = 3
};
