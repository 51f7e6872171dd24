#pragma once

#include <memory>

#include "foundation/json/JsonRecord.h"

/// The saved cool-down of one rewarded or interstitial ad placement: stages to pass before it is offered
/// again (finished stages, or started ones for the interstitial).
struct AdCooldownData {
    int Cooldown = 0;

    AdCooldownData() = default;
    explicit AdCooldownData(int cooldown) : Cooldown(cooldown) {}

    VELMORA_JSON_RECORD(AdCooldownData, Cooldown)
};

/// The saved ad cool-downs, one per placement.
struct RewardedAdManagerData {
    std::unique_ptr<AdCooldownData> DoubleReward = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> SecondChance = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> LastPush = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> RandomReward = std::make_unique<AdCooldownData>();
    std::unique_ptr<AdCooldownData> InterstitialAd = std::make_unique<AdCooldownData>();

    /// Replaces every missing counter (a null entry of an older or damaged save) by one at 0.
    void FillMissing() {
        for (auto* entry : {&DoubleReward, &SecondChance, &LastPush, &RandomReward, &InterstitialAd}) {
            if (!*entry)
                *entry = std::make_unique<AdCooldownData>();
        }
    }

    VELMORA_JSON_RECORD(RewardedAdManagerData, DoubleReward, SecondChance, LastPush, RandomReward,
                        InterstitialAd)
};
