#pragma once

#include <chrono>
#include <climits>

#include "foundation/json/JsonRecord.h"

/// The saved energy of the player.
struct EnergyData {
    using TimePoint = std::chrono::system_clock::time_point;

    /// The energy value of a record the energy model has never set.
    static constexpr int NULL_ENERGY = -1;
    /// The energy value that stands for infinite energy.
    static constexpr int INFINITE_ENERGY = INT_MAX;

    /// The energy held; NULL_ENERGY until the energy model first sets it.
    int Energy = NULL_ENERGY;
    /// Start of the running regeneration period (UTC); the zero time when unset.
    TimePoint LastRechargeTime{};
    /// Rewarded videos watched for energy since the last daily restart.
    int DailyWatchedRewardedVideos = 0;
    /// The current gem price of a refill; 0 when unset.
    int HardCurrencyCost = 0;
    /// When the daily count of rewarded videos was last restarted (UTC); the zero time when unset, as in
    /// saves written before it was kept, which fall back to LastRechargeTime.
    TimePoint LastDailyRestartTime{};

    bool IsNullEnergy() const { return Energy == NULL_ENERGY; }
    bool IsNullLastRechargeTime() const { return LastRechargeTime == TimePoint{}; }
    bool IsNullHardCurrencyCost() const { return HardCurrencyCost == 0; }
    bool IsNullLastDailyRestartTime() const { return LastDailyRestartTime == TimePoint{}; }

    VELMORA_JSON_RECORD(EnergyData, Energy, LastRechargeTime, DailyWatchedRewardedVideos, HardCurrencyCost,
                        LastDailyRestartTime)
};
