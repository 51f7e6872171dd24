/*
 * Implements arithmetic, ordering and text conversion for magnitudes held as a double mantissa
 * times a 64-bit power of 1000. Products, quotients and sums of operands close in size compute
 * their power in 128 bits and pass through FromWidePower to the normalising constructor.
 * Normalised powers come first when sizes are compared, and mantissas decide between equal powers.
 * Text is written and read as decimal digits supplied by NumberFormatting, so the decimal point
 * moves without extra rounding. Parse also sets the current culture, which ToNiceString reads
 * later.
 */
#include "foundation/numbers/Number.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "foundation/core/Exceptions.h"
#include "foundation/numbers/Mathn.h"
#include "foundation/numbers/NumberFormatting.h"

namespace Quorvane {

namespace {

constexpr std::int64_t MinPower = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MaxPower = std::numeric_limits<std::int64_t>::max();

// Orders NaN below every other double and equal to itself, so the result is a total order; the
// last return is reached only when y alone is NaN.
int CompareDoubles(double x, double y) {
    if (x < y)
        return -1;
    if (x > y)
        return 1;
    if (x == y)
        return 0;
    if (std::isnan(x))
        return std::isnan(y) ? 0 : -1;
    return 1;
}

/// Whether |a| >= |b|: zero is the smallest magnitude, then the power decides, then the mantissa.
bool IsAtLeastAsLarge(const Number& a, const Number& b) {
    if (b.DecimalValue() == 0)
        return true;
    if (a.DecimalValue() == 0)
        return false;
    if (a.PowerValue() != b.PowerValue())
        return a.PowerValue() > b.PowerValue();
    return std::fabs(a.DecimalValue()) >= std::fabs(b.DecimalValue());
}

std::string Int128ToString(__int128 value) {
    bool negative = value < 0;
    // Negating as unsigned stays defined even for the lowest 128-bit value, whose magnitude has no
    // signed form.
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(value) : value;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

// Rounds toward negative infinity, unlike the built-in division: -1 by 3 gives 0 remainder -1,
// which the correction turns into -1.
__int128 FloorDivide(__int128 value, __int128 divisor) {
    __int128 quotient = value / divisor;
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0)))
        --quotient;
    return quotient;
}

/// The power names from "aa" on, built once per power.
class PowerNameCache {
public:
    PowerNameCache() { names.reserve(20); }

    std::string Get(std::int64_t power) {
        std::lock_guard lock(mutex);
        auto it = names.find(power);
        if (it != names.end())
            return it->second;
        // The bijective base-26 numeral of power + 22, digits a = 1 … z = 26.
        std::uint64_t value = static_cast<std::uint64_t>(power) + 22;
        std::string name;
        while (value > 0) {
            // Taking 1 off first makes the digits run from 1 to 26 instead of 0 to 25. Power 5
            // gives 27 and the name "aa"; power 31 gives 53, which yields 'a' and then 'b' in
            // front of it, "ba".
            std::uint64_t digit = (value - 1) % 26;
            name.insert(name.begin(), static_cast<char>('a' + digit));
            value = (value - 1) / 26;
        }
        names.emplace(power, name);
        return name;
    }

private:
    std::mutex mutex;
    std::unordered_map<std::int64_t, std::string> names;
};

}  // namespace

Number::Number(double decimalValue, std::int64_t powerValue)
    : decimalValue(decimalValue), powerValue(powerValue) {
    double& m = this->decimalValue;
    std::int64_t& p = this->powerValue;
    constexpr double scale = static_cast<double>(POWER_SCALE);
    // Dividing infinity leaves it infinite, so the loop below would run until the power reached
    // its bound.
    if (std::isinf(m))
        return;
    // Replaces a negative zero too, and gives zero the same power whatever it was built with. NaN
    // fails all of these tests and keeps its power.
    if (m == 0) {
        m = 0.0;
        p = 0;
    } else if (m > 0) {
        // At the power bound the loop stops and leaves a mantissa below 1 instead of wrapping the
        // power. Away from the bound, 0.5 at power 0 becomes 500 at power -1.
        while (m < 1 && p > MinPower) {
            m *= scale;
            --p;
        }
        while (m >= scale && p < MaxPower) {
            m /= scale;
            ++p;
        }
    } else if (m < 0) {
        while (m > -1 && p > MinPower) {
            m *= scale;
            --p;
        }
        while (m <= -scale && p < MaxPower) {
            m /= scale;
            ++p;
        }
    }
}

Number Number::FromWidePower(double decimalValue, __int128 powerValue) {
    if (decimalValue == 0)
        return Zero;
    if (powerValue > MaxPower) {
        // Fold the excess powers into the mantissa first, so a value just past the bound can still
        // normalise back below it.
        Number folded(decimalValue, MaxPower);
        __int128 excess = powerValue - MaxPower;
        double scaled = folded.decimalValue * std::pow(1000.0, static_cast<double>(excess));
        return Number(scaled, MaxPower);
    }
    // A mantissa of 5000 one power below the bound becomes 5 at the bound. With a deficit big
    // enough to make the divisor infinite, a finite mantissa becomes zero.
    if (powerValue < MinPower) {
        __int128 deficit = MinPower - powerValue;
        double scaled = decimalValue / std::pow(1000.0, static_cast<double>(deficit));
        return Number(scaled, MinPower);
    }
    return Number(decimalValue, static_cast<std::int64_t>(powerValue));
}

Number Number::Combine(const Number& n1, const Number& n2, bool subtract) {
    bool firstIsLarger = IsAtLeastAsLarge(n1, n2);
    const Number& larger = firstIsLarger ? n1 : n2;
    const Number& smaller = firstIsLarger ? n2 : n1;
    // Wide because the difference of two 64-bit powers can exceed 64 bits. It is negative only
    // when the smaller operand is zero, whose power 0 says nothing about its size.
    __int128 gap = static_cast<__int128>(larger.powerValue) - smaller.powerValue;
    if (gap > MaxDigitsPrecision) {
        if (!subtract)
            return larger;
        return firstIsLarger ? n1 : -n2;
    }
    double m1 = n1.decimalValue;
    double m2 = n2.decimalValue;
    __int128 power = larger.powerValue;
    // Brings the larger operand down to the smaller one's power: 2K + 5 scales 2 to 2000, adds at
    // power 0 and normalises 2005 to 2.005 at power 1.
    if (gap > 0) {
        double& scaled = firstIsLarger ? m1 : m2;
        for (__int128 step = 0; step < gap; ++step)
            scaled *= static_cast<double>(POWER_SCALE);
        power = smaller.powerValue;
    }
    return FromWidePower(subtract ? m1 - m2 : m1 + m2, power);
}

Number operator*(const Number& n1, const Number& n2) {
    return Number::FromWidePower(n1.decimalValue * n2.decimalValue,
                                 static_cast<__int128>(n1.powerValue) + n2.powerValue);
}

Number operator/(const Number& n1, const Number& n2) {
    return Number::FromWidePower(n1.decimalValue / n2.decimalValue,
                                 static_cast<__int128>(n1.powerValue) - n2.powerValue);
}

int Number::CompareTo(const Number& other) const {
    const Number& a = *this;
    const Number& b = other;
    bool aNegative = a.decimalValue < 0;
    bool bNegative = b.decimalValue < 0;
    if (bNegative && !aNegative)
        return 1;
    if (!bNegative && aNegative)
        return -1;
    int c = a.powerValue < b.powerValue ? -1 : (a.powerValue > b.powerValue ? 1 : 0);
    // Zero's power of 0 would place it above 0.5, stored as 500 at power -1, so zero against a
    // positive number is settled here and in the next test.
    if (b.decimalValue > 0 && a.decimalValue == 0)
        c = -1;
    if (b.decimalValue == 0 && a.decimalValue > 0)
        c = 1;
    if (aNegative && bNegative)
        c = -c;
    if (c != 0)
        return c;
    return CompareDoubles(a.decimalValue, b.decimalValue);
}

std::size_t Number::GetHashCode() const {
    return (std::hash<double>{}(decimalValue)*397) ^ std::hash<std::int64_t>{}(powerValue);
}

Number::operator double() const {
    if (decimalValue == 0)
        return 0.0;
    // The negative case converts the power to double before negating it, because the lowest 64-bit
    // power has no positive counterpart.
    if (powerValue >= 0)
        return std::pow(1000.0, static_cast<double>(powerValue)) * decimalValue;
    // Dividing by the exact power keeps values such as 0.5 exact.
    return decimalValue / std::pow(1000.0, -static_cast<double>(powerValue));
}

Number::operator int() const {
    double value = static_cast<double>(*this);
    // Settled first because converting NaN to int is undefined, as it is for doubles out of range,
    // which the two bounds below catch.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string Number::GetPowerName(std::int64_t power) {
    switch (power) {
        case 0:
            return "";
        case 1:
            return "K";
        case 2:
            return "M";
        case 3:
            return "B";
        case 4:
            return "T";
        default:
            break;
    }
    if (power < 0)
        return "";
    static PowerNameCache powerNames;
    return powerNames.Get(power);
}

std::string Number::GetSignString(std::int64_t num) {
    return num >= 0 ? "+" : "-";
}

std::string Number::ToString() const {
    return ToNiceString(true, "0.00");
}

std::string Number::ToNiceString(bool truncateApproximatelyZero, std::string_view format) const {
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    // A normalised power below 0 means a magnitude under 1, so ToString shows 0.5 as zero with two
    // decimals.
    if (powerValue >= 0 && !Mathn::IsApproximatelyZero(*this)) {
        Number truncated = Mathn::Truncate(*this, 3);
        return NumberFormatting::FormatRoundTrip(truncated.decimalValue, culture) +
               GetPowerName(truncated.powerValue);
    }
    if (truncateApproximatelyZero)
        return NumberFormatting::Format(0.0, format, culture);
    return NumberFormatting::FormatRoundTrip(static_cast<double>(Mathn::Truncate(*this, 3)), culture);
}

std::string Number::ToScientificNotationString() const {
    return ToScientificNotationString(CultureInfo::InvariantCulture());
}

std::string Number::ToScientificNotationString(const CultureInfo& culture) const {
    if (!std::isfinite(decimalValue) || powerValue == 0) {
        return NumberFormatting::FormatRoundTrip(decimalValue, culture);
    }
    // Moving the decimal point on the mantissa's shortest digits keeps the text exact, so reading it back
    // gives the same mantissa.
    DecimalText digits = NumberFormatting::ShortestDigits(decimalValue);
    // Mantissa 15 at power 2 has leading exponent 1, giving 2 * 3 + 1 = 7 and the text 1.5E+7.
    // Three times a 64-bit power needs the wider type.
    __int128 exponent = static_cast<__int128>(powerValue) * 3 + digits.LeadingExponent();
    std::string text = digits.negative ? CultureInfo::NegativeSign : "";
    text += digits.digits[0];
    if (digits.digits.size() > 1) {
        text += culture.NumberDecimalSeparator();
        text.append(digits.digits, 1, std::string::npos);
    }
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    return text + Int128ToString(exponent < 0 ? -exponent : exponent);
}

std::string Number::ToFullPrecisionString() const {
    return ToString("R", CultureInfo::InvariantCulture());
}

std::string Number::ToString(std::string_view format) const {
    return ToString(format, CultureInfo::InvariantCulture());
}

std::string Number::ToString(std::string_view format, const CultureInfo& culture) const {
    return NumberFormatting::Format(decimalValue, format, culture) + "*" + std::to_string(POWER_SCALE) +
           "\xCB\x86" + std::to_string(powerValue);
}

Number Number::Parse(std::string_view numberString) {
    return Parse(numberString, CultureInfo::InvariantCulture());
}

Number Number::Parse(std::string_view numberString, const CultureInfo& culture) {
    // Takes effect before the text is checked, so a failed parse changes the culture too.
    CultureInfo::SetCurrentCulture(culture);
    auto failure = [&] {
        return FormatException("Failed to parse Number: " + std::string(numberString) +
                               ", Culture: " + culture.DisplayName());
    };
    size_t e = numberString.find_first_of("Ee");
    DecimalText mantissa;
    if (!NumberFormatting::TryParseDecimal(numberString.substr(0, e), culture, mantissa))
        throw failure();
    std::int64_t exponent = 0;
    if (e != std::string_view::npos &&
        !NumberFormatting::TryParseInt64(numberString.substr(e + 1), culture, exponent)) {
        throw failure();
    }
    switch (mantissa.kind) {
        case DecimalText::Kind::NaN:
            return Number(Raw{}, std::numeric_limits<double>::quiet_NaN(), exponent / 3);
        case DecimalText::Kind::PositiveInfinity:
        case DecimalText::Kind::NegativeInfinity:
            return Number(Raw{}, NumberFormatting::ToDouble(mantissa),
                          e == std::string_view::npos ? MaxPower : exponent / 3);
        default:
            break;
    }
    if (mantissa.IsZero())
        return Zero;
    // Choose the power straight from the decimal exponent of the leading digit and move the decimal
    // point in the digits, so the mantissa is the double nearest to the text's exact value.
    __int128 leading = static_cast<__int128>(mantissa.LeadingExponent()) + exponent;
    // Flooring picks the power that puts the mantissa in [1, 1000). For "12345E+3" the leading
    // exponent is 4 + 3 = 7, the power 2, the shift 3 - 6 = -3 and the mantissa 12.345. For "0.5"
    // they are -1, -1, 3 and 500.
    __int128 power = FloorDivide(leading, 3);
    __int128 shift = static_cast<__int128>(exponent) - power * 3;
    double value = NumberFormatting::ToDouble(mantissa, static_cast<std::int64_t>(shift));
    // Rounding to the nearest double can lift a mantissa just under 1000 to 1000, which the
    // constructor then normalises to 1 at the next power.
    return FromWidePower(value, power);
}

}  // namespace Quorvane
