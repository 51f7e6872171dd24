#pragma once

#include <cstdint>
#include <string>

/// The kind of a shop or daily-deal reward.
enum class RewardType : std::int32_t { Invalid = -1, SoftCurrency = 0, HardCurrency = 1, Energy = 2 };

/// The enumerator's name ("Energy"); the number as text for a value that has no name.
inline std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Invalid:
            return "Invalid";
        case RewardType::SoftCurrency:
            return "SoftCurrency";
        case RewardType::HardCurrency:
            return "HardCurrency";
        case RewardType::Energy:
            return "Energy";
    }
    return std::to_string(static_cast<int>(type));
}
