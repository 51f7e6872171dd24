#pragma once

#include <array>
#include <vector>

/// Lists every declared value of an enumeration for EnumUtils::GetValues; write it in the enumeration's
/// namespace: VELMORA_ENUM_VALUES(MapId, MapId::Invalid, MapId::Restaurant1, …).
#define VELMORA_ENUM_VALUES(Type, ...)                        \
    [[maybe_unused]] constexpr auto VelmoraEnumValues(Type) { \
        return std::to_array<Type>({__VA_ARGS__});            \
    }

namespace Quorvane {

/// Helpers over enumeration types.
class EnumUtils {
public:
    /// All declared values of T (as listed by VELMORA_ENUM_VALUES), in declaration order.
    template <class T>
    static std::vector<T> GetValues() {
        constexpr auto values = VelmoraEnumValues(T{});
        return std::vector<T>(values.begin(), values.end());
    }
};

}  // namespace Quorvane
