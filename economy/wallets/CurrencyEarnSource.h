#pragma once

#include <cstdint>

/// Why currency was earned; passed with every earn.
enum class CurrencyEarnSource : std::int32_t {
    Unknown = 0,
    /// The first coin of a new coin wallet, and the starting gems.
    Initial = 1,
    /// Every currency reward: quest rewards, store packs, bundles, daily deals.
    Shop = 2,
    /// The developer debug options.
    Hack = 3,
    /// The coins a stage collected from its tables.
    Table = 4,
    Quests = 5,
    /// The double-coins ad offer.
    DoubleReward = 6,
    /// The random-reward ad offer.
    RandomReward = 7,
};
