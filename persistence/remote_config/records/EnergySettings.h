#pragma once

#include <cstdint>
#include <optional>
#include "foundation/json/JsonRecord.h"

/// Whether a won stage gives its energy cost back.
enum class EnergyCostType : std::int32_t { StartingStage = 0, QuitingOrLosingStage = 1 };

/// Which refills the out-of-energy popup offers.
enum class EnergyRechargeCostType : std::int32_t { HardCurrency = 0, Ad = 1, HardCurrencyOrAd = 2 };

/// Tuning of the energy a player spends to start stages (remote key "energySettings").
struct EnergySettings {
    /// Seconds of one regeneration period.
    int TimePerEnergy = 0;
    /// Energy added per elapsed period.
    int EnergyPerGain = 0;
    ::EnergyCostType EnergyCostType = ::EnergyCostType::StartingStage;
    EnergyRechargeCostType RechargeCostType = EnergyRechargeCostType::HardCurrency;
    /// Maximum reached by regeneration.
    int MaxEnergy = 0;
    /// Energy spent to start a stage.
    int StagePlayCost = 0;
    /// Energy is infinite while the highest stage reached is at most this index.
    int FtueStage = 0;
    /// Energy added by one rewarded video.
    int RewardedVideoRecharge = 0;
    /// Rewarded videos allowed per day; 0 means no limit.
    int RewardedVideoLimit = 0;
    /// First gem price of a refill each day.
    int EnergyHCCost = 0;
    /// Energy added by a gem refill.
    int EnergyHCAmount = 0;
    /// Factor applied to the gem price after each gem refill (key "hcCostMultiplier" once camel-cased).
    float HCCostMultiplier = 0;

    VELMORA_JSON_RECORD_FIELDS(EnergySettings, VELMORA_JSON_FIELD_NAMED(TimePerEnergy, "timePerEnergy"),
                               VELMORA_JSON_FIELD_NAMED(EnergyPerGain, "energyPerGain"),
                               VELMORA_JSON_FIELD_NAMED(EnergyCostType, "energyCostType"),
                               VELMORA_JSON_FIELD_NAMED(RechargeCostType, "rechargeCostType"),
                               VELMORA_JSON_FIELD_NAMED(MaxEnergy, "maximumEnergy"),
                               VELMORA_JSON_FIELD_NAMED(StagePlayCost, "stagePlayCost"),
                               VELMORA_JSON_FIELD_NAMED(FtueStage, "ftueStage"),
                               VELMORA_JSON_FIELD_NAMED(RewardedVideoRecharge, "rewardedVideoRecharge"),
                               VELMORA_JSON_FIELD_NAMED(RewardedVideoLimit, "rewardedVideoLimit"),
                               VELMORA_JSON_FIELD_NAMED(EnergyHCCost, "energyHCCost"),
                               VELMORA_JSON_FIELD_NAMED(EnergyHCAmount, "energyHCAmount"),
                               VELMORA_JSON_FIELD_NAMED(HCCostMultiplier, "HCCostMultiplier"))
    bool operator==(const EnergySettings&) const = default;
};

VELMORA_JSON_EXTERN(EnergySettings);
VELMORA_JSON_EXTERN(std::optional<EnergySettings>);
