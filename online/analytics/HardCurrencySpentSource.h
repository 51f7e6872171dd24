#pragma once

#include <cstdint>

/// What hard currency was spent on, as the standard spending event names it.
enum class HardCurrencySpentSource : std::int32_t {
    Fuel = 0,
    Payload = 1,
    LootBox = 2,
    IncomeBoost = 3,
    Research = 4,
    LeaderUpgrade = 5,
    IdleReward = 6,
    Exchange = 7,
    MissionReplace = 8,
    RandomReward = 9,
    InstantBoost = 10,
    SuperWorkerOffer = 11,
};

/// The source's name ("Fuel" …).
const char* HardCurrencySpentSourceName(HardCurrencySpentSource source);
