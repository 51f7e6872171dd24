#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "foundation/numbers/CultureInfo.h"

namespace Quorvane::Formatters {

/// Texts of amounts, percentages, multipliers and signs shown in the interface.
class NumberFormatter {
public:
    /// The invariant number conventions with a single space as the group separator.
    static const CultureInfo& SpacedThousandFormat();

    /// The whole number with its thousands separated by spaces ("1 234 567"), the same in every culture.
    static std::string ToSpacedThousandString(int value);
    static std::string ToSpacedThousandString(std::uint64_t value);

    /// value × 100 in the current culture with `decimalPlaces` decimals and grouped thousands, then "%"
    /// when `includeSymbol`: 0.25 → "25%". A negative count is a FormatException.
    static std::string ToPercentString(float value, bool includeSymbol, int decimalPlaces);
    /// ToPercentString of 100 − value × 100: 0.25 → "75%".
    static std::string ToInversePercentString(float value, bool includeSymbol, int decimalPlaces);
    /// "+" followed by ToPercentString.
    static std::string ToPositivePercentString(float value, bool includeSymbol, int decimalPlaces);
    /// "-" followed by ToPercentString of the value as given.
    static std::string ToNegativePercentString(float value, bool includeSymbol, int decimalPlaces);

    /// The value in the current culture with `decimalPlaces` decimals, then "x": 1.5 → "1.50x" for 2.
    static std::string ToMultiplierString(float value, int decimalPlaces);

    /// "+" for a value above 0, "-" below it, the empty text at 0.
    template <class T>
    requires requires(const T& v) {
        { v > 0 } -> std::convertible_to<bool>;
        { v < 0 } -> std::convertible_to<bool>;
    }
    static std::string ToSign(const T& comparable) {
        if (comparable > 0)
            return "+";
        if (comparable < 0)
            return "-";
        return "";
    }

private:
    static std::string Percent(double percent, bool includeSymbol, int decimalPlaces);
};

}  // namespace Quorvane::Formatters
