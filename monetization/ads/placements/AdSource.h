/*
 * Identifies what an ad is shown for, as a fixed number and as text. BaseAdModel::ShowAd turns the
 * result of GetAdSource into the name it passes to the ad manager.
 */
#pragma once

#include <cstdint>
#include <string>

/// The placement a show request and its ad analytics name.
enum class AdSource : std::int32_t {
    Tests = -1,
    // Zero, so a value-initialised AdSource{} reads as Unknown; ClutchAdModel also returns it when
    // its current type is None.
    Unknown = 0,
    Hack = 1,
    DailyReward = 2,
    EnergyReward = 3,
    DoubleReward = 4,
    LastPush = 5,
    SecondChance = 6,
    UpgradeAdReward = 7,
    RandomAdReward = 8,
    DailyDealsReward = 9,
    Interstitial = 10,
};

/// The value's name, as the ad manager and analytics receive it.
inline std::string AdSourceName(AdSource source) {
    switch (source) {
        case AdSource::Tests:
            return "Tests";
        case AdSource::Unknown:
            return "Unknown";
        case AdSource::Hack:
            return "Hack";
        case AdSource::DailyReward:
            return "DailyReward";
        case AdSource::EnergyReward:
            return "EnergyReward";
        case AdSource::DoubleReward:
            return "DoubleReward";
        case AdSource::LastPush:
            return "LastPush";
        case AdSource::SecondChance:
            return "SecondChance";
        case AdSource::UpgradeAdReward:
            return "UpgradeAdReward";
        case AdSource::RandomAdReward:
            return "RandomAdReward";
        case AdSource::DailyDealsReward:
            return "DailyDealsReward";
        case AdSource::Interstitial:
            return "Interstitial";
    }
    // Reached only by a number that has no enumerator, which the fixed underlying type allows:
    // static_cast<AdSource>(42) yields "42".
    return std::to_string(static_cast<int>(source));
}
