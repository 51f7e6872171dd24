#pragma once

#include <cstdint>

/// Where a request to open a bottom-bar panel came from; the panel is told.
enum class BottomBarRequestSource : std::int32_t { BottomBar = 0, SagaMapRestaurant = 1, PreLevelPopup = 2 };
