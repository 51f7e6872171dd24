/*
 * Turns numbers into display text along two separate paths. Whole amounts are cut into groups of
 * three digits by hand, with the separator taken from one shared CultureInfo, so they read alike
 * in every culture. Percentages and multipliers go through NumberFormatting with the current
 * culture and an "N" pattern, and their suffix or leading sign is joined on afterwards.
 */
#include "foundation/formatters/NumberFormatter.h"

#include "foundation/numbers/NumberFormatting.h"

namespace Quorvane::Formatters {

namespace {
std::string Grouped(std::uint64_t magnitude, bool negative) {
    const std::string digits = std::to_string(magnitude);
    const std::string& separator = NumberFormatter::SpacedThousandFormat().NumberGroupSeparator();
    std::string result = negative ? CultureInfo::NegativeSign : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever the count of digits still to come is a multiple of three:
        // 1234567 has seven digits, so it falls before indexes 1 and 4. Without the i > 0 test,
        // 123456 would begin with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

std::string NFormat(int decimalPlaces) {
    return "N" + std::to_string(decimalPlaces);
}
}  // namespace

const CultureInfo& NumberFormatter::SpacedThousandFormat() {
    static const CultureInfo format("", CultureInfo::InvariantCulture().DisplayName(),
                                    CultureInfo::InvariantCulture().NumberDecimalSeparator(), " ");
    return format;
}

// Integers are grouped exactly here rather than through the double-based pattern formatting, which
// would round 64-bit values past 15 digits.
std::string NumberFormatter::ToSpacedThousandString(int value) {
    // Widened before negating, because -2147483648 has no positive counterpart in a 32-bit int.
    const auto wide = static_cast<std::int64_t>(value);
    return Grouped(static_cast<std::uint64_t>(wide < 0 ? -wide : wide), wide < 0);
}

std::string NumberFormatter::ToSpacedThousandString(std::uint64_t value) {
    return Grouped(value, false);
}

std::string NumberFormatter::Percent(double percent, bool includeSymbol, int decimalPlaces) {
    std::string text =
        NumberFormatting::Format(percent, NFormat(decimalPlaces), CultureInfo::CurrentCulture());
    return includeSymbol ? text + "%" : text;
}

std::string NumberFormatter::ToPercentString(float value, bool includeSymbol, int decimalPlaces) {
    return Percent(static_cast<double>(value * 100.0f), includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToInversePercentString(float value, bool includeSymbol, int decimalPlaces) {
    // The scaling by 100 is done in float. A value above 1 gives a negative result: 1.5 becomes
    // 100 − 150 = −50.
    return Percent(static_cast<double>(100.0f - value * 100.0f), includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToPositivePercentString(float value, bool includeSymbol, int decimalPlaces) {
    return "+" + ToPercentString(value, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToNegativePercentString(float value, bool includeSymbol, int decimalPlaces) {
    return "-" + ToPercentString(value, includeSymbol, decimalPlaces);
}

std::string NumberFormatter::ToMultiplierString(float value, int decimalPlaces) {
    return NumberFormatting::Format(static_cast<double>(value), NFormat(decimalPlaces),
                                    CultureInfo::CurrentCulture()) +
           "x";
}

}  // namespace Quorvane::Formatters
