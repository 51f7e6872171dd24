#pragma once

#include <cstdint>
#include <string>

/// The ad formats.
enum class AdType : std::int32_t { Rewarded = 0, Interstitial = 1 };

/// "Rewarded" or "Interstitial".
inline std::string AdTypeName(AdType type) {
    return type == AdType::Rewarded ? "Rewarded" : type == AdType::Interstitial ? "Interstitial" : "Unknown";
}
