#pragma once

#include <cstdint>

#include "foundation/json/JsonRecord.h"

/// The saved energy of the player.
struct EnergyData {
    /// The energy held; -1 until the energy model first sets it.
    int Energy = -1;
    /// Binary date-time of the last recharge.
    std::int64_t LastRechargeTime = 0;
    /// Rewarded videos watched for energy today.
    int DailyWatchedRewardedVideos = 0;
    /// The current gem price of a refill.
    int HardCurrencyCost = 0;

    VELMORA_JSON_RECORD(EnergyData, Energy, LastRechargeTime, DailyWatchedRewardedVideos, HardCurrencyCost)
};
