/*
 * Maps a spending source to its name by position, so the array must follow the enum's numeric
 * order.
 */
#include "online/analytics/HardCurrencySpentSource.h"

#include <array>
#include <cstddef>

const char* HardCurrencySpentSourceName(HardCurrencySpentSource source) {
    static constexpr std::array<const char*, 12> Names = {
        "Fuel",       "Payload",  "LootBox",        "IncomeBoost",  "Research",     "LeaderUpgrade",
        "IdleReward", "Exchange", "MissionReplace", "RandomReward", "InstantBoost", "SuperWorkerOffer"};
    // A negative value becomes a huge index, so it also yields "Unknown".
    auto index = static_cast<std::size_t>(source);
    return index < Names.size() ? Names[index] : "Unknown";
}
