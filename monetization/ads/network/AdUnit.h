#pragma once

#include <cstdint>
#include <string>

/// The role of an ad unit id within its format.
enum class AdUnit : std::int32_t { Main = 0, Backfill = 1, SmartSegmentation = 2 };

inline std::string AdUnitName(AdUnit unit) {
    return unit == AdUnit::Main ? "Main" : unit == AdUnit::Backfill ? "Backfill" : "SmartSegmentation";
}
