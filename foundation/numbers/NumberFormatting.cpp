/*
 * Converts floating-point values to and from text through a decimal form: a digit string without
 * trailing zeros, multiplied by ten to the power of a scale, plus a sign and a kind. Round-trip
 * output starts from the shortest digits that read back as the same value, while fixed and custom
 * patterns start from 15 significant digits and then round to the wanted decimals. Reading goes
 * the other way, gathering digits first and making the double in one conversion, so a caller can
 * shift the decimal point in between. A finite value with no digits is zero. The parsers report
 * bad text by returning false, whereas a bad pattern throws.
 */
#include "foundation/numbers/NumberFormatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "foundation/core/Exceptions.h"

namespace Quorvane {

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

// Folds only the ASCII letters, so the outcome does not depend on the process locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Parses "d.ddde±XX" as written by std::to_chars in scientific form.
DecimalText FromScientificChars(std::string_view chars) {
    DecimalText result;
    size_t i = 0;
    if (i < chars.size() && chars[i] == '-') {
        result.negative = true;
        ++i;
    }
    std::string digits;
    for (; i < chars.size() && chars[i] != 'e'; ++i) {
        if (IsDigit(chars[i]))
            digits.push_back(chars[i]);
    }
    std::int64_t exponent = 0;
    if (i < chars.size()) {
        ++i;
        bool negativeExponent = false;
        // std::from_chars accepts a minus but no leading plus, so the sign is taken off by hand.
        if (i < chars.size() && (chars[i] == '+' || chars[i] == '-'))
            negativeExponent = chars[i++] == '-';
        std::from_chars(chars.data() + i, chars.data() + chars.size(), exponent);
        if (negativeExponent)
            exponent = -exponent;
    }
    // Must come before the scale is worked out, which counts the digits left.
    // "1.50000000000000e+02" becomes "15" with scale 2 - 2 + 1 = 1, and zero ends up with no
    // digits at all.
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty() || digits == "0") {
        result.digits.clear();
        result.scale = 0;
        return result;
    }
    result.scale = exponent - static_cast<std::int64_t>(digits.size()) + 1;
    result.digits = std::move(digits);
    return result;
}

// The template keeps float apart from double: widening 0.1f first would yield the longer digits of
// its double value instead of a single 1.
template <class Float>
DecimalText Shortest(Float value) {
    DecimalText result;
    if (std::isnan(value)) {
        result.kind = DecimalText::Kind::NaN;
        return result;
    }
    if (std::isinf(value)) {
        result.kind = value > 0 ? DecimalText::Kind::PositiveInfinity : DecimalText::Kind::NegativeInfinity;
        return result;
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    (void)ec;
    result = FromScientificChars(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    result.negative = std::signbit(value);
    return result;
}

std::string SpecialText(const DecimalText& text) {
    switch (text.kind) {
        case DecimalText::Kind::NaN:
            return CultureInfo::NaNSymbol;
        case DecimalText::Kind::PositiveInfinity:
            return CultureInfo::PositiveInfinitySymbol;
        case DecimalText::Kind::NegativeInfinity:
            return CultureInfo::NegativeInfinitySymbol;
        default:
            return {};
    }
}

std::string FormatRoundTripDigits(const DecimalText& text, int precision, const CultureInfo& culture) {
    if (text.kind != DecimalText::Kind::Finite)
        return SpecialText(text);
    std::string sign = text.negative ? CultureInfo::NegativeSign : "";
    if (text.digits.empty())
        return sign + "0";
    std::int64_t exponent = text.LeadingExponent();
    // The precision only picks the notation and rounds nothing. With 15, a leading exponent of 14
    // prints plainly and 10^15 prints as 1E+15; at the small end 0.0001 prints plainly and 0.00001
    // as 1E-05.
    if (exponent >= precision || exponent < -4) {
        std::string result = sign;
        result += text.digits[0];
        if (text.digits.size() > 1) {
            result += culture.NumberDecimalSeparator();
            result.append(text.digits, 1, std::string::npos);
        }
        result += 'E';
        result += exponent < 0 ? '-' : '+';
        std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
        if (digits.size() < 2)
            digits.insert(0, "0");
        return result + digits;
    }
    return NumberFormatting::FormatPlain(text, culture);
}

/// Rounds finite digits half away from zero to `decimals` places after the point, returning the integer
/// and fraction digit strings (the integer part at least "0").
void RoundToDecimals(const DecimalText& text, int decimals, std::string& integerPart,
                     std::string& fractionPart) {
    std::string digits = text.digits;
    std::int64_t lead = text.LeadingExponent();
    if (digits.empty()) {
        integerPart = "0";
        fractionPart.assign(static_cast<size_t>(decimals), '0');
        return;
    }
    // Counts the leading digits that survive. For 12.345 at 2 decimals, lead 1 gives 4, the fifth
    // digit is 5, and 1234 rounds up to 1235, read as 12.35. When the count reaches the length of
    // the digits, nothing is cut.
    std::int64_t keep = lead + 1 + decimals;
    // The value is under a tenth of the last kept place, so it cannot round up to it.
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<std::int64_t>(digits.size())) {
        bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (roundUp) {
            std::int64_t i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            // The carry ran off the front: 9.996 at 2 decimals turns 999 into 000, then into 1000
            // with lead 1, which is 10.00. With no digits kept the loop is skipped, so 0.006
            // becomes a lone 1 at lead -2, which is 0.01.
            if (i < 0) {
                digits.insert(0, "1");
                ++lead;
            }
        }
    }
    // digits now represent the value with the leading digit at decimal exponent `lead`.
    integerPart.clear();
    fractionPart.clear();
    // Starting no lower than the units place gives values below 1 an integer digit. Positions
    // outside the kept digits read as 0, which supplies the padding.
    for (std::int64_t position = std::max<std::int64_t>(lead, 0); position >= -decimals; --position) {
        std::int64_t index = lead - position;
        char digit = (index >= 0 && index < static_cast<std::int64_t>(digits.size()))
                         ? digits[static_cast<size_t>(index)]
                         : '0';
        if (position >= 0) {
            integerPart += digit;
        } else {
            fractionPart += digit;
        }
    }
    size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
}

std::string Group(const std::string& integerPart, const std::string& separator) {
    std::string result;
    size_t count = integerPart.size();
    for (size_t i = 0; i < count; ++i) {
        // Counts from the right, so 1234567 breaks before its second and fifth digits. The first
        // test prevents a separator in front of a six-digit number.
        if (i > 0 && (count - i) % 3 == 0)
            result += separator;
        result += integerPart[i];
    }
    return result;
}

/// Digits at the 15 significant digits that formatting with a pattern works from.
DecimalText FifteenDigits(double value) {
    char buffer[64];
    // Asks for 14 places after the leading digit. This first rounding hides binary noise: 1.005 is
    // held slightly below that value but comes out as 1005, so two decimals give 1.01. Format
    // turns NaN and infinities away earlier, as their text has no digits.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific, 14);
    (void)ec;
    DecimalText text = FromScientificChars(std::string_view(buffer, static_cast<size_t>(end - buffer)));
    text.negative = std::signbit(value);
    return text;
}

bool IsAllZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

std::string FormatFixed(double value, int decimals, bool grouped, int minIntegerDigits, int minDecimals,
                        const CultureInfo& culture) {
    DecimalText text = FifteenDigits(value);
    std::string integerPart, fractionPart;
    RoundToDecimals(text, decimals, integerPart, fractionPart);
    // Drops only the zeros that the pattern marks as optional: 1.5 at up to 2 decimals has the
    // fraction "50" here, which becomes "5" when minDecimals is 1.
    while (static_cast<int>(fractionPart.size()) > minDecimals && !fractionPart.empty() &&
           fractionPart.back() == '0') {
        fractionPart.pop_back();
    }
    // Judged on the rounded digits, so -0.001 at 2 decimals prints as 0.00 without a sign.
    bool zero = IsAllZero(integerPart, fractionPart);
    // A pattern with no 0 before the point prints 0.5 as .5, and zero itself under "#.##" as an
    // empty string.
    if (integerPart == "0" && minIntegerDigits == 0)
        integerPart.clear();
    // Padding precedes grouping, so 7 under "0,000" becomes 0007 and is then grouped as 0,007.
    while (static_cast<int>(integerPart.size()) < minIntegerDigits)
        integerPart.insert(0, "0");
    std::string result = (text.negative && !zero) ? CultureInfo::NegativeSign : "";
    result += grouped ? Group(integerPart, culture.NumberGroupSeparator()) : integerPart;
    if (!fractionPart.empty())
        result += culture.NumberDecimalSeparator() + fractionPart;
    return result;
}

bool ParsePrecision(std::string_view digits, int fallback, int& precision) {
    if (digits.empty()) {
        precision = fallback;
        return true;
    }
    // The whole text must be a number from 0 to 99. When it is not, Format goes on to read its
    // format as a custom pattern, where the letter F or N is invalid, so "F100" throws.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    return ec == std::errc() && end == digits.data() + digits.size() && precision >= 0 && precision <= 99;
}

}  // namespace

std::string NumberFormatting::FormatRoundTrip(double value, const CultureInfo& culture) {
    return FormatRoundTripDigits(Shortest(value), 15, culture);
}

std::string NumberFormatting::FormatRoundTrip(float value, const CultureInfo& culture) {
    return FormatRoundTripDigits(Shortest(value), 7, culture);
}

DecimalText NumberFormatting::ShortestDigits(double value) {
    return Shortest(value);
}
DecimalText NumberFormatting::ShortestDigits(float value) {
    return Shortest(value);
}

std::string NumberFormatting::FormatPlain(const DecimalText& text, const CultureInfo& culture) {
    if (text.kind != DecimalText::Kind::Finite)
        return SpecialText(text);
    std::string result = text.negative ? CultureInfo::NegativeSign : "";
    if (text.digits.empty())
        return result + "0";
    std::int64_t count = static_cast<std::int64_t>(text.digits.size());
    // The position of the decimal point, counted from the first digit. Digits 12345 with scale -2
    // give 3 and 123.45; 5 with scale -3 gives -2 and 0.005; 15 with scale 1 gives 3 and 150.
    std::int64_t integerDigits = count + text.scale;
    if (integerDigits <= 0) {
        result += "0" + culture.NumberDecimalSeparator();
        result.append(static_cast<size_t>(-integerDigits), '0');
        result += text.digits;
    } else if (integerDigits >= count) {
        result += text.digits;
        result.append(static_cast<size_t>(integerDigits - count), '0');
    } else {
        result.append(text.digits, 0, static_cast<size_t>(integerDigits));
        result += culture.NumberDecimalSeparator();
        result.append(text.digits, static_cast<size_t>(integerDigits), std::string::npos);
    }
    return result;
}

std::string NumberFormatting::Format(double value, std::string_view format, const CultureInfo& culture) {
    if (format.empty() || format == "R" || format == "r" || format == "G" || format == "g") {
        return FormatRoundTrip(value, culture);
    }
    // These values print as their symbols whatever the format, even one that would be rejected for
    // a finite value.
    if (std::isnan(value) || std::isinf(value))
        return FormatRoundTrip(value, culture);
    char kind = format[0];
    int precision = 0;
    if ((kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') &&
        ParsePrecision(format.substr(1), 2, precision)) {
        bool grouped = kind == 'N' || kind == 'n';
        return FormatFixed(value, precision, grouped, 1, precision, culture);
    }
    // A custom pattern of digit placeholders.
    int minIntegerDigits = 0, minDecimals = 0, decimals = 0;
    bool seenPoint = false, grouped = false, valid = true;
    // For "#,##0.0#" the scan ends with grouping, one required integer digit and two decimals of
    // which one is required, so 1234.5 prints as 1,234.5. A # before the point adds nothing, and a
    // comma after the point is ignored.
    for (char c : format) {
        if (c == '.') {
            if (seenPoint)
                valid = false;
            seenPoint = true;
        } else if (c == ',') {
            if (!seenPoint)
                grouped = true;
        } else if (c == '0' || c == '#') {
            if (seenPoint) {
                ++decimals;
                // Required decimals reach to the last 0, so a # before it becomes required too:
                // "0.#0" demands two.
                if (c == '0')
                    minDecimals = decimals;
            } else if (c == '0') {
                ++minIntegerDigits;
            }
        } else {
            valid = false;
        }
    }
    if (!valid)
        throw FormatException("Format specifier was invalid.");
    return FormatFixed(value, decimals, grouped, minIntegerDigits, minDecimals, culture);
}

bool NumberFormatting::TryParseDecimal(std::string_view text, const CultureInfo& culture,
                                       DecimalText& result) {
    result = DecimalText{};
    text = Trim(text);
    if (EqualsIgnoreCase(text, CultureInfo::NaNSymbol)) {
        result.kind = DecimalText::Kind::NaN;
        return true;
    }
    if (EqualsIgnoreCase(text, CultureInfo::PositiveInfinitySymbol) || EqualsIgnoreCase(text, "+Infinity")) {
        result.kind = DecimalText::Kind::PositiveInfinity;
        return true;
    }
    if (EqualsIgnoreCase(text, CultureInfo::NegativeInfinitySymbol)) {
        result.kind = DecimalText::Kind::NegativeInfinity;
        return true;
    }
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        result.negative = text[i++] == '-';
    const std::string& decimalSeparator = culture.NumberDecimalSeparator();
    const std::string& groupSeparator = culture.NumberGroupSeparator();
    std::string digits;
    std::int64_t scale = 0;
    bool anyDigit = false, inFraction = false;
    while (i < text.size()) {
        char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            // Leading zeros are dropped yet still move the scale in the fraction: "0.05" gives the
            // digit 5 and scale -2.
            if (!digits.empty() || c != '0')
                digits.push_back(c);
            if (inFraction)
                --scale;
            ++i;
        } else if (!inFraction && text.substr(i).starts_with(decimalSeparator)) {
            inFraction = true;
            i += decimalSeparator.size();
        } else if (!inFraction && anyDigit && !groupSeparator.empty() &&
                   text.substr(i).starts_with(groupSeparator)) {
            // A separator may be longer than one byte. Group sizes are not checked, so with a
            // comma as separator "1,2" reads as 12, but a separator before the first digit ends
            // the scan and the text is refused.
            i += groupSeparator.size();
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    // Number::Parse has already cut its exponent off, so this serves callers that pass the whole
    // text, such as TryParseDouble.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            negativeExponent = text[j++] == '-';
        size_t digitsStart = j;
        std::int64_t exponent = 0;
        constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 4;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            if (exponent < limit)
                exponent = exponent * 10 + (text[j] - '0');
        }
        if (j == digitsStart)
            return false;
        scale += negativeExponent ? -std::min(exponent, limit) : std::min(exponent, limit);
        i = j;
    }
    // Leftover characters, such as a second decimal separator, reject the text.
    if (i != text.size())
        return false;
    // Trailing zeros move into the scale so that the digits stay short.
    size_t lastNonZero = digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) {
        digits.clear();
        scale = 0;
    } else {
        scale += static_cast<std::int64_t>(digits.size() - lastNonZero - 1);
        digits.resize(lastNonZero + 1);
    }
    result.digits = std::move(digits);
    result.scale = scale;
    return true;
}

double NumberFormatting::ToDouble(const DecimalText& text, std::int64_t extraExponent) {
    switch (text.kind) {
        case DecimalText::Kind::NaN:
            return std::numeric_limits<double>::quiet_NaN();
        case DecimalText::Kind::PositiveInfinity:
            return std::numeric_limits<double>::infinity();
        case DecimalText::Kind::NegativeInfinity:
            return -std::numeric_limits<double>::infinity();
        default:
            break;
    }
    double sign = text.negative ? -1.0 : 1.0;
    if (text.digits.empty())
        return sign * 0.0;
    constexpr std::int64_t bound = std::numeric_limits<std::int64_t>::max() / 4;
    // Each term is held to a quarter of the 64-bit range, so neither their sum nor the digit count
    // added next can overflow.
    std::int64_t exponent = std::clamp(text.scale, -bound, bound) + std::clamp(extraExponent, -bound, bound);
    std::int64_t lead = static_cast<std::int64_t>(text.digits.size()) - 1 + exponent;
    // Doubles end near 10^308 and 10^-324, so these cutoffs give the same result as the conversion
    // would.
    if (lead > 400)
        return sign * std::numeric_limits<double>::infinity();
    if (lead < -400)
        return sign * 0.0;
    // Converting the joined text rounds only once. Digit 5, scale -1 and an extra exponent of 3
    // read "5e2", exactly 500, where scaling an already parsed double could round again.
    std::string chars = text.digits + "e" + std::to_string(exponent);
    double value = 0;
    auto [end, ec] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    (void)end;
    // The same error covers overflow and underflow and leaves value unchanged, so the leading
    // exponent tells which happened.
    if (ec == std::errc::result_out_of_range) {
        return lead > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
    }
    return sign * value;
}

bool NumberFormatting::TryParseDouble(std::string_view text, const CultureInfo& culture, double& result) {
    DecimalText decimal;
    if (!TryParseDecimal(text, culture, decimal))
        return false;
    // A magnitude beyond the double range still succeeds, as infinity or zero; malformed text has
    // already returned false with result untouched.
    result = ToDouble(decimal);
    return true;
}

bool NumberFormatting::TryParseInt64(std::string_view text, const CultureInfo& /*culture*/,
                                     std::int64_t& result) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        // The largest magnitude let through, 1844674407370955160, times 10 plus 9 still fits in 64
        // unsigned bits.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
            return false;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    constexpr std::uint64_t maxPositive =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        // The negative range reaches one further than the positive. That lowest value is assigned
        // directly, because its magnitude has no positive signed form to negate.
        if (magnitude > maxPositive + 1)
            return false;
        result = magnitude == maxPositive + 1 ? std::numeric_limits<std::int64_t>::min()
                                              : -static_cast<std::int64_t>(magnitude);
    } else {
        if (magnitude > maxPositive)
            return false;
        result = static_cast<std::int64_t>(magnitude);
    }
    return true;
}

bool NumberFormatting::TryParseInt32(std::string_view text, const CultureInfo& culture,
                                     std::int32_t& result) {
    std::int64_t wide = 0;
    if (!TryParseInt64(text, culture, wide))
        return false;
    // Compared at 64 bits, before the narrowing cast could alter the value.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    result = static_cast<std::int32_t>(wide);
    return true;
}

}  // namespace Quorvane
