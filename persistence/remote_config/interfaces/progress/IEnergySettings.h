#pragma once

#include "persistence/remote_config/records/EnergySettings.h"

/// Tuning of the energy a player spends to start stages.
class IEnergySettings {
public:
    virtual ~IEnergySettings() = default;
    /// Seconds of one regeneration period.
    virtual int TimePerEnergy() const = 0;
    /// Energy added per elapsed period.
    virtual int EnergyPerGain() const = 0;
    /// Whether a won stage gives its energy cost back.
    virtual ::EnergyCostType EnergyCostType() const = 0;
    /// Which refills the out-of-energy popup offers.
    virtual EnergyRechargeCostType RechargeCostType() const = 0;
    /// Maximum reached by regeneration.
    virtual int MaxEnergy() const = 0;
    /// Energy spent to start a stage.
    virtual int StagePlayCost() const = 0;
    /// Energy is infinite while the highest stage reached is at most this index.
    virtual int FtueStage() const = 0;
    /// Energy added by one rewarded video.
    virtual int RewardedVideoRecharge() const = 0;
    /// Rewarded videos allowed per day; 0 means no limit.
    virtual int RewardedVideoLimit() const = 0;
    /// First gem price of a refill each day.
    virtual int EnergyHCCost() const = 0;
    /// Energy added by a gem refill.
    virtual int EnergyHCAmount() const = 0;
    /// Factor applied to the gem price after each gem refill.
    virtual float HCCostMultiplier() const = 0;
};
