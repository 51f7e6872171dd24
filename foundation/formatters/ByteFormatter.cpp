#include "foundation/formatters/ByteFormatter.h"

#include <cmath>

#include "foundation/core/Exceptions.h"
#include "foundation/numbers/NumberFormatting.h"

namespace Quorvane::Formatters {

namespace {
/// Math.Round(value, decimals): to the nearest, halves to even.
double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}
}  // namespace

std::string ByteFormatter::Format(std::uint64_t value, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 15)
        throw ArgumentOutOfRangeException(
            "Rounding digits must be between 0 and 15, inclusive. (Parameter 'digits')");
    auto size = static_cast<float>(value);
    size_t suffix = 0;
    // The threshold is 1000 while the divisor is 1024, so 1000 bytes already show as 0.98 KB.
    while (RoundToDecimals(size, decimalPlaces) >= 1000 && suffix + 1 < Suffixes.size()) {
        size *= 1.0f / 1024.0f;
        ++suffix;
    }
    return NumberFormatting::Format(static_cast<double>(size), "N" + std::to_string(decimalPlaces),
                                    CultureInfo::CurrentCulture()) +
           " " + Suffixes[suffix];
}

}  // namespace Quorvane::Formatters
