#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "foundation/core/Exceptions.h"

/// Checked conversions from integers to the enumeration T: a value outside T's underlying integer type
/// fails; any value inside it passes, even one that T names no constant for.
template <class T>
class EnumConverter {
    static_assert(std::is_enum_v<T>, "EnumConverter converts to enumerations only.");
    using Underlying = std::underlying_type_t<T>;

public:
    /// The enumeration value of `value`; throws ArgumentOutOfRangeException when it overflows T.
    static T Convert(std::int32_t value) { return ConvertChecked(static_cast<std::int64_t>(value)); }
    /// As Convert, from a 64-bit integer.
    static T ConvertLong(std::int64_t value) { return ConvertChecked(value); }

private:
    static T ConvertChecked(std::int64_t value) {
        bool fits;
        if constexpr (std::is_signed_v<Underlying>) {
            fits = value >= static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) &&
                   value <= static_cast<std::int64_t>(std::numeric_limits<Underlying>::max());
        } else {
            fits = value >= 0 && static_cast<std::uint64_t>(value) <=
                                     static_cast<std::uint64_t>(std::numeric_limits<Underlying>::max());
        }
        if (!fits) {
            throw Quorvane::ArgumentOutOfRangeException(
                "Arithmetic operation resulted in an overflow. (Value " + std::to_string(value) + ")");
        }
        return static_cast<T>(static_cast<Underlying>(value));
    }
};
