#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"

/// Whether a won stage gives its energy cost back.
enum class EnergyCostType : std::int32_t { StartingStage = 0, QuitingOrLosingStage = 1 };

/// Which refills the out-of-energy popup offers.
enum class EnergyRechargeCostType : std::int32_t { HardCurrency = 0, Ad = 1, HardCurrencyOrAd = 2 };

/// Tuning of the energy a player spends to start stages (remote key "energySettings").
class EnergySettings : public IRemoteConfigurable<EnergySettings> {
public:
    EnergySettings() = default;
    EnergySettings(int timePerEnergy, int energyPerGain, ::EnergyCostType energyCostType,
                   EnergyRechargeCostType rechargeCostType, int maxEnergy, int stagePlayCost, int ftueStage,
                   int rewardedVideoRecharge, int rewardedVideoLimit, int energyHCCost, int energyHCAmount,
                   float hcCostMultiplier)
        : timePerEnergy(timePerEnergy),
          energyPerGain(energyPerGain),
          energyCostType(energyCostType),
          rechargeCostType(rechargeCostType),
          maxEnergy(maxEnergy),
          stagePlayCost(stagePlayCost),
          ftueStage(ftueStage),
          rewardedVideoRecharge(rewardedVideoRecharge),
          rewardedVideoLimit(rewardedVideoLimit),
          energyHCCost(energyHCCost),
          energyHCAmount(energyHCAmount),
          hcCostMultiplier(hcCostMultiplier) {}

    /// Seconds of one regeneration period.
    int TimePerEnergy() const { return timePerEnergy; }
    /// Energy added per elapsed period.
    int EnergyPerGain() const { return energyPerGain; }
    ::EnergyCostType EnergyCostType() const { return energyCostType; }
    EnergyRechargeCostType RechargeCostType() const { return rechargeCostType; }
    /// Maximum reached by regeneration.
    int MaxEnergy() const { return maxEnergy; }
    /// Energy spent to start a stage.
    int StagePlayCost() const { return stagePlayCost; }
    /// Energy is infinite while the highest stage reached is at most this index.
    int FtueStage() const { return ftueStage; }
    /// Energy added by one rewarded video.
    int RewardedVideoRecharge() const { return rewardedVideoRecharge; }
    /// Rewarded videos allowed per day; 0 means no limit.
    int RewardedVideoLimit() const { return rewardedVideoLimit; }
    /// First gem price of a refill each day.
    int EnergyHCCost() const { return energyHCCost; }
    /// Energy added by a gem refill.
    int EnergyHCAmount() const { return energyHCAmount; }
    /// Factor applied to the gem price after each gem refill (key "hcCostMultiplier" once camel-cased).
    float HCCostMultiplier() const { return hcCostMultiplier; }

    VELMORA_JSON_RECORD_FIELDS(EnergySettings, VELMORA_JSON_FIELD_NAMED(timePerEnergy, "timePerEnergy"),
                               VELMORA_JSON_FIELD_NAMED(energyPerGain, "energyPerGain"),
                               VELMORA_JSON_FIELD_NAMED(energyCostType, "energyCostType"),
                               VELMORA_JSON_FIELD_NAMED(rechargeCostType, "rechargeCostType"),
                               VELMORA_JSON_FIELD_NAMED(maxEnergy, "maximumEnergy"),
                               VELMORA_JSON_FIELD_NAMED(stagePlayCost, "stagePlayCost"),
                               VELMORA_JSON_FIELD_NAMED(ftueStage, "ftueStage"),
                               VELMORA_JSON_FIELD_NAMED(rewardedVideoRecharge, "rewardedVideoRecharge"),
                               VELMORA_JSON_FIELD_NAMED(rewardedVideoLimit, "rewardedVideoLimit"),
                               VELMORA_JSON_FIELD_NAMED(energyHCCost, "energyHCCost"),
                               VELMORA_JSON_FIELD_NAMED(energyHCAmount, "energyHCAmount"),
                               VELMORA_JSON_FIELD_NAMED(hcCostMultiplier, "HCCostMultiplier"))
    bool operator==(const EnergySettings& other) const {
        return std::tie(timePerEnergy, energyPerGain, energyCostType, rechargeCostType, maxEnergy,
                        stagePlayCost, ftueStage, rewardedVideoRecharge, rewardedVideoLimit, energyHCCost,
                        energyHCAmount, hcCostMultiplier) ==
               std::tie(other.timePerEnergy, other.energyPerGain, other.energyCostType,
                        other.rechargeCostType, other.maxEnergy, other.stagePlayCost, other.ftueStage,
                        other.rewardedVideoRecharge, other.rewardedVideoLimit, other.energyHCCost,
                        other.energyHCAmount, other.hcCostMultiplier);
    }

private:
    int timePerEnergy = 0;
    int energyPerGain = 0;
    ::EnergyCostType energyCostType = ::EnergyCostType::StartingStage;
    EnergyRechargeCostType rechargeCostType = EnergyRechargeCostType::HardCurrency;
    int maxEnergy = 0;
    int stagePlayCost = 0;
    int ftueStage = 0;
    int rewardedVideoRecharge = 0;
    int rewardedVideoLimit = 0;
    int energyHCCost = 0;
    int energyHCAmount = 0;
    float hcCostMultiplier = 0;
};

VELMORA_JSON_EXTERN(EnergySettings);
VELMORA_JSON_EXTERN(std::optional<EnergySettings>);
