#pragma once

// The energy settings and clock of the tests that need a real energy model but none of its tuning.

#include <chrono>

#include "common/time/IDateTimeProvider.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"

namespace EnergyTesting {

/// A clock standing at midnight UTC of 2026-06-10 until a test moves it.
class FixedClock final : public Quorvane::IDateTimeProvider {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return now; }
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::chrono::system_clock::time_point Today() const override { return LocalMidnightOf(now); }
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 6 / 10};
};

/// Ten energy at most and a point every 300 s until a test sets others; stages costing 5, four per video
/// and three videos a day.
class FixedEnergySettings final : public IEnergySettings {
public:
    int TimePerEnergy() const override { return timePerEnergy; }
    int EnergyPerGain() const override { return 1; }
    ::EnergyCostType EnergyCostType() const override { return ::EnergyCostType::QuitingOrLosingStage; }
    EnergyRechargeCostType RechargeCostType() const override {
        return EnergyRechargeCostType::HardCurrencyOrAd;
    }
    int MaxEnergy() const override { return maxEnergy; }
    int StagePlayCost() const override { return 5; }
    int FtueStage() const override { return 0; }
    int RewardedVideoRecharge() const override { return 4; }
    int RewardedVideoLimit() const override { return 3; }
    int EnergyHCCost() const override { return 20; }
    int EnergyHCAmount() const override { return 10; }
    float HCCostMultiplier() const override { return 1.5f; }

    int timePerEnergy = 300;
    int maxEnergy = 10;
};

}  // namespace EnergyTesting
