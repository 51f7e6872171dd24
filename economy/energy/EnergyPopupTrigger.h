#pragma once

#include <cstdint>

/// What asked for the energy popup.
enum class EnergyPopupTrigger : std::int32_t {
    StageNotEnoughEnergy = 0,
    TopBarButton = 1,
};
