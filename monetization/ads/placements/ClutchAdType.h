#pragma once

#include <cstdint>

/// The kind of the continue offer: after a stage without stars, or with some but not all.
enum class ClutchAdType : std::int32_t { None = -1, SecondChance = 0, LastPush = 1 };
