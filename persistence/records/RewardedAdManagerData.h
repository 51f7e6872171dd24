#pragma once

#include <memory>

#include "foundation/json/JsonRecord.h"

/// The saved cool-down of one rewarded or interstitial ad placement; the ad feature owns its members.
struct AdCooldownData {
    VELMORA_JSON_RECORD(AdCooldownData)
};

/// The saved ad cool-downs, one per placement.
struct RewardedAdManagerData {
    std::unique_ptr<AdCooldownData> DoubleReward = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> SecondChance = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> LastPush = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> RandomReward = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> InterstitialAd = std::make_unique<AdCooldownData>();

    VELMORA_JSON_RECORD(RewardedAdManagerData, DoubleReward, SecondChance, LastPush, RandomReward,
                        InterstitialAd)
};
