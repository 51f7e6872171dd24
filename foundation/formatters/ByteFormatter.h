#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Quorvane::Formatters {

/// Sizes in bytes as short texts: "512.00 bytes", "0.98 KB", "1.50 MB".
class ByteFormatter {
public:
    static constexpr std::array<const char*, 6> Suffixes = {"bytes", "KB", "MB", "GB", "TB", "PB"};

    /// The size divided by 1024 while it still shows as 1000 or more at `decimalPlaces` decimals,
    /// written in the current culture with that many decimals, a space and the unit. Sizes past
    /// 1000 PB stay in PB. A count outside 0 to 15 is an ArgumentOutOfRangeException.
    static std::string Format(std::uint64_t value, int decimalPlaces);
};

}  // namespace Quorvane::Formatters
