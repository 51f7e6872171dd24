#pragma once

#include <cstdint>

/// The status of a path as the navigation mesh reports it.
enum class NavPathStatus : std::int32_t { Complete = 0, Partial = 1, Invalid = 2 };
