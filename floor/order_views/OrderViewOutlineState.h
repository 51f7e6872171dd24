#pragma once

#include <cstdint>

/// How a dish model's outline is drawn.
enum class OrderViewOutlineState : std::int32_t {
    NonOutlined = 0,
    Deselected = 1,
    Selected = 2,
    Highlighted = 3,
    Expired = 4,
};
