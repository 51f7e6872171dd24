#pragma once

#include <cstdint>

#include "foundation/formatters/TimeFormatterUnit.h"

/// Flag tests on TimeFormatterUnit.
class FormattableTimeUnitExtensions {
public:
    /// True when the two share any bit.
    static constexpr bool Contains(TimeFormatterUnit source, TimeFormatterUnit flags) {
        return (static_cast<std::int32_t>(source) & static_cast<std::int32_t>(flags)) != 0;
    }
};
