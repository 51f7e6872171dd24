#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/numbers/CultureInfo.h"

namespace Quorvane {

/// An idle-game magnitude: a double mantissa times 1000 raised to a 64-bit power, kept normalised so that
/// 1 <= |mantissa| < 1000 (zero is (0, 0); an infinite mantissa keeps its power; the power stops at the
/// 64-bit bounds). Immutable and cheap to copy.
class Number {
public:
    static constexpr std::int64_t POWER_SCALE = 1000;
    static constexpr std::int64_t SCIENTIFIC_SCALE = 10;
    /// An operand more than this many powers below the other is ignored by addition and subtraction.
    static constexpr std::int64_t MaxDigitsPrecision = 5;
    static constexpr int PowerScaleDigitCount = 3;

    static const Number Zero;
    static const Number One;
    /// The smallest positive double at the lowest power.
    static const Number Epsilon;
    static const Number Infinity;
    static const Number NegativeInfinity;

    constexpr Number() = default;
    /// `decimalValue` × 1000^`powerValue`, normalised.
    Number(double decimalValue, std::int64_t powerValue);
    /// The cast from a double: (value, 0), normalised.
    Number(double value) : Number(value, 0) {}  // NOLINT(google-explicit-constructor)

    /// The mantissa.
    constexpr double DecimalValue() const { return decimalValue; }
    /// The power of 1000.
    constexpr std::int64_t PowerValue() const { return powerValue; }

    /// Reads the scientific or plain text of a number in the invariant culture; see Parse(text, culture).
    static Number Parse(std::string_view numberString);
    /// Reads "m" or "mE±e" (the E in either case) in `culture`, which becomes the calling thread's current
    /// culture. Throws FormatException "Failed to parse Number: " + text + ", Culture: " + the culture's
    /// display name for any other text.
    static Number Parse(std::string_view numberString, const CultureInfo& culture);

    /// The short display text: ToNiceString(true, "0.00").
    std::string ToString() const;
    /// For a power >= 0 the three-significant-digit mantissa and the power's suffix (1.23K, 45.6M, 7.89aa);
    /// otherwise 0 in `format` when `truncateApproximatelyZero`, else the plain truncated value.
    std::string ToNiceString(bool truncateApproximatelyZero, std::string_view format) const;
    /// The suffix of a power: "", "K", "M", "B", "T", then "aa" … "zz", "aaa" …; empty below 0.
    static std::string GetPowerName(std::int64_t power);
    /// The stored text form in the invariant culture: the mantissa alone for power 0, else a mantissa in
    /// [1, 10) followed by "E", the sign and the decimal exponent (1.5E+7).
    std::string ToScientificNotationString() const;
    std::string ToScientificNotationString(const CultureInfo& culture) const;
    /// "+" for 0 and above, "-" below.
    static std::string GetSignString(std::int64_t num);
    /// The debugging form with the round-trip mantissa: ToString("R").
    std::string ToFullPrecisionString() const;
    /// The debugging form "{mantissa}*1000ˆ{power}" with the mantissa in `format`, invariant culture.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

    /// 1000^power × mantissa; infinite beyond the double range.
    explicit operator double() const;
    explicit operator float() const { return static_cast<float>(static_cast<double>(*this)); }
    /// The double value truncated toward zero, saturated at the int range (NaN gives 0).
    explicit operator int() const;

    friend Number operator+(const Number& n1, const Number& n2) { return Combine(n1, n2, false); }
    friend Number operator-(const Number& n1, const Number& n2) { return Combine(n1, n2, true); }
    Number operator-() const { return Number(-decimalValue, powerValue); }
    friend Number operator*(const Number& n1, const Number& n2);
    friend Number operator*(const Number& n1, double n2) {
        return Number(n1.decimalValue * n2, n1.powerValue);
    }
    friend Number operator/(const Number& n1, const Number& n2);
    Number& operator+=(const Number& other) { return *this = *this + other; }
    Number& operator-=(const Number& other) { return *this = *this - other; }
    Number& operator*=(const Number& other) { return *this = *this * other; }
    Number& operator*=(double other) { return *this = *this * other; }
    Number& operator/=(const Number& other) { return *this = *this / other; }

    /// Negative, zero or positive as this number is below, equal to or above `other` (a NaN mantissa
    /// sorts below every other mantissa of the same power).
    int CompareTo(const Number& other) const;
    bool Equals(const Number& other) const { return CompareTo(other) == 0; }
    std::size_t GetHashCode() const;
    friend bool operator==(const Number& a, const Number& b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(const Number& a, const Number& b) { return a.CompareTo(b) <=> 0; }

private:
    struct Raw {};
    constexpr Number(Raw, double decimalValue, std::int64_t powerValue)
        : decimalValue(decimalValue), powerValue(powerValue) {}
    /// Normalises a result whose power may lie beyond the 64-bit range: the mantissa is scaled to the
    /// nearest bound (becoming infinite or vanishing) instead of letting the power wrap around.
    static Number FromWidePower(double decimalValue, __int128 powerValue);
    static Number Combine(const Number& n1, const Number& n2, bool subtract);
    friend class Mathn;

    double decimalValue = 0;
    std::int64_t powerValue = 0;
};

inline constexpr Number Number::Zero{Number::Raw{}, 0.0, 0};
inline constexpr Number Number::One{Number::Raw{}, 1.0, 0};
inline constexpr Number Number::Epsilon{Number::Raw{}, std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<std::int64_t>::min()};
inline constexpr Number Number::Infinity{Number::Raw{}, std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<std::int64_t>::max()};
inline constexpr Number Number::NegativeInfinity{Number::Raw{}, -std::numeric_limits<double>::infinity(),
                                                 std::numeric_limits<std::int64_t>::max()};

}  // namespace Quorvane

template <>
struct std::hash<Quorvane::Number> {
    std::size_t operator()(const Quorvane::Number& number) const noexcept { return number.GetHashCode(); }
};
