#pragma once

#include <cstdint>

/// How an upgrade is paid for or allowed.
enum class UpgradableEntityRewardType : std::int32_t {
    None = -1,
    SoftCurrency = 0,
    HardCurrency = 1,
    RewardAd = 2,
    ShopUnlocked = 3
};
