#pragma once

#include <cstdint>
#include <string>

/// Why currency was spent; its name is what the wallets report to analytics.
enum class CurrencySpendSource : std::int32_t {
    Unknown = 0,
    /// The developer debug options.
    Hack = 3,
    /// Upgrades of cooks, dishes and appliances.
    Upgrade = 4,
    /// Daily deals bought with currency.
    DailyDeal = 5,
    /// Energy bought with gems.
    EnergyReward = 6,
};

/// The enumerator's name ("Upgrade"); the number as text for a value that has no name.
inline std::string SpendSourceName(CurrencySpendSource source) {
    switch (source) {
        case CurrencySpendSource::Unknown:
            return "Unknown";
        case CurrencySpendSource::Hack:
            return "Hack";
        case CurrencySpendSource::Upgrade:
            return "Upgrade";
        case CurrencySpendSource::DailyDeal:
            return "DailyDeal";
        case CurrencySpendSource::EnergyReward:
            return "EnergyReward";
    }
    return std::to_string(static_cast<int>(source));
}
