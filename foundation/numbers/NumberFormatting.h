#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/numbers/CultureInfo.h"

namespace Quorvane {

/// A number read from or written as text, kept as its decimal digits so that moving the decimal point
/// (as the scientific text form of big numbers does) is exact.
struct DecimalText {
    enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };
    Kind kind = Kind::Finite;
    bool negative = false;
    /// Significant digits without leading zeros; empty for zero. The value is digits × 10^scale.
    std::string digits;
    std::int64_t scale = 0;

    bool IsZero() const { return kind == Kind::Finite && digits.empty(); }
    /// The decimal exponent of the leading digit (digits.size() - 1 + scale); meaningless for zero.
    std::int64_t LeadingExponent() const { return static_cast<std::int64_t>(digits.size()) - 1 + scale; }
};

/// Culture-aware number texts built on std::to_chars / std::from_chars, never on the C locale.
class NumberFormatting {
public:
    /// The shortest text that reads back as the same double (the "R" and default forms): fixed notation
    /// for decimal exponents from -4 to 14, else "1.5E+20" style with at least two exponent digits.
    static std::string FormatRoundTrip(double value, const CultureInfo& culture);
    /// As above for a float, switching to the exponent form from a decimal exponent of 7.
    static std::string FormatRoundTrip(float value, const CultureInfo& culture);
    /// `value` formatted by a format string: "", "R" or "G" (round trip), "F<n>" (fixed, n decimals,
    /// default 2), "N<n>" (fixed with group separators) or a pattern of '0', '#', '.' and ','
    /// ("0.00", "#,##0.#"). Rounds half away from zero. Throws FormatException for other formats.
    static std::string Format(double value, std::string_view format, const CultureInfo& culture);

    /// Reads a floating-point text: surrounding white space, a leading sign, group separators in the
    /// integer part, the culture's decimal separator, an exponent, or the NaN and infinity symbols.
    /// Values beyond the double range become infinite or zero.
    static bool TryParseDouble(std::string_view text, const CultureInfo& culture, double& result);
    /// Reads the same texts as TryParseDouble into exact decimal digits.
    static bool TryParseDecimal(std::string_view text, const CultureInfo& culture, DecimalText& result);
    /// Reads an integer text: surrounding white space, a leading sign and decimal digits; false on overflow.
    static bool TryParseInt64(std::string_view text, const CultureInfo& culture, std::int64_t& result);
    static bool TryParseInt32(std::string_view text, const CultureInfo& culture, std::int32_t& result);

    /// The nearest double to `text` × 10^extraExponent (infinite or zero beyond the double range).
    static double ToDouble(const DecimalText& text, std::int64_t extraExponent = 0);
    /// The shortest decimal digits that read back as `value`.
    static DecimalText ShortestDigits(double value);
    static DecimalText ShortestDigits(float value);
    /// Writes finite digits in plain notation with the culture's decimal separator ("-12.5", "0.003").
    static std::string FormatPlain(const DecimalText& text, const CultureInfo& culture);
};

}  // namespace Quorvane
