#pragma once

#include <cstdint>

/// Which energy popup a request to open one leads to.
enum class EnergyPopupStatus : std::int32_t {
    /// Energy is full: nothing to refill.
    FailMaxEnergy = 0,
    /// No rewarded video is left for today.
    FailMaxDailyAds = 1,
    /// A stage could not start for lack of energy.
    SuccessNoEnergy = 2,
    /// The player asked from the top bar.
    SuccessGetEnergy = 3,
};
