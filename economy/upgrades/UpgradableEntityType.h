#pragma once

#include <cstdint>

/// What kind of thing an upgradable entity is.
enum class UpgradableEntityType : std::int32_t { OrderProduct = 1, Worker = 2 };
