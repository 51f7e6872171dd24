#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The kinds of reminder notification.
enum class LocalNotificationType : std::int32_t { Invalid = -1, EnergyFull = 0 };

/// The kind's name ("EnergyFull"), or its number when it has none.
std::string ToString(LocalNotificationType type);
/// A kind read from its name or its number; none for any other text or an undefined number.
std::optional<LocalNotificationType> ParseLocalNotificationType(std::string_view text);
