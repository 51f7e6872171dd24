#pragma once

#include <cstdint>

/// The kinds of reminder notification.
enum class LocalNotificationType : std::int32_t { Invalid = -1, EnergyFull = 0 };
