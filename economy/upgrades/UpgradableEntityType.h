#pragma once

#include <cstdint>

/// What an upgrade improves: a dish or counter product, or a cook.
enum class UpgradableEntityType : std::int32_t { OrderProduct = 1, Worker = 2 };
