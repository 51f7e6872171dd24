#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/core/Exceptions.h"
#include "foundation/numbers/NumberFormatting.h"

/// Declares the member names CSV cells may give for an enumeration; write it in the enumeration's
/// namespace: VELMORA_CSV_ENUM(Rarity, {"Common", Rarity::Common}, {"Rare", Rarity::Rare}).
#define VELMORA_CSV_ENUM(Type, ...)                                             \
    [[maybe_unused]] constexpr const char* CSVTypeName(Type) {                  \
        return #Type;                                                           \
    }                                                                           \
    [[maybe_unused]] constexpr auto CSVEnumMembers(Type) {                      \
        return std::to_array<std::pair<std::string_view, Type>>({__VA_ARGS__}); \
    }

namespace CSVValueDetail {

/// Surrounding white space as the number readers skip it.
inline std::string_view TrimAscii(std::string_view text) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

[[noreturn]] inline void ThrowFormat(std::string_view cell, const char* typeName) {
    throw Quorvane::FormatException("'" + std::string(cell) + "' is not a valid " + typeName + ".");
}

[[noreturn]] inline void ThrowOverflow(const char* typeName) {
    throw Quorvane::ArgumentOutOfRangeException(std::string("Value was either too large or too small for ") +
                                                (std::string_view(typeName).starts_with("U") ? "a " : "an ") +
                                                typeName + ".");
}

/// An integer cell: optional white space, an optional sign and decimal digits.
template <class T>
T ParseInteger(std::string_view cell, const char* typeName) {
    std::string_view text = TrimAscii(cell);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        ThrowFormat(cell, typeName);
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range)
        ThrowOverflow(typeName);
    if (negative) {
        if (magnitude == 0)
            return T{0};
        if constexpr (std::is_unsigned_v<T>) {
            ThrowOverflow(typeName);
        } else {
            const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit)
                ThrowOverflow(typeName);
            return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        ThrowOverflow(typeName);
    return static_cast<T>(magnitude);
}

template <class T>
concept CSVEnum = std::is_enum_v<T> && requires(T value) {
    { CSVTypeName(value) } -> std::convertible_to<const char*>;
    CSVEnumMembers(value);
};

}  // namespace CSVValueDetail

/// How a cell's text becomes a value of T, with the invariant culture. `Parse` throws
/// FormatException for text of the wrong form, ArgumentOutOfRangeException for a number beyond T
/// and ArgumentException for an unknown enumeration member. `TypeName` names T in messages.
template <class T>
struct CSVValue {
    static_assert(sizeof(T) == 0,
                  "No CSV conversion for this field type: use an integer, float, double, bool, std::string "
                  "or an enumeration declared with VELMORA_CSV_ENUM.");
};

namespace CSVValueDetail {
template <class T>
constexpr const char* IntegerTypeName() {
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (sizeof(T)) {
        case 1:
            return isSigned ? "SByte" : "Byte";
        case 2:
            return isSigned ? "Int16" : "UInt16";
        case 4:
            return isSigned ? "Int32" : "UInt32";
        default:
            return isSigned ? "Int64" : "UInt64";
    }
}
}  // namespace CSVValueDetail

template <std::integral T>
requires(!std::same_as<T, bool>) struct CSVValue<T> {
    static constexpr const char* TypeName = CSVValueDetail::IntegerTypeName<T>();
    /// Optional white space, an optional sign and decimal digits.
    static T Parse(std::string_view cell) { return CSVValueDetail::ParseInteger<T>(cell, TypeName); }
};

template <>
struct CSVValue<double> {
    static constexpr const char* TypeName = "Double";
    /// A point as decimal separator, an optional exponent, "NaN" and "Infinity"; values beyond the
    /// double range become infinite.
    static double Parse(std::string_view cell) {
        double value = 0;
        if (!Quorvane::NumberFormatting::TryParseDouble(cell, Quorvane::CultureInfo::InvariantCulture(),
                                                        value))
            CSVValueDetail::ThrowFormat(cell, TypeName);
        return value;
    }
};

template <>
struct CSVValue<float> {
    static constexpr const char* TypeName = "Single";
    static float Parse(std::string_view cell) {
        double value = 0;
        if (!Quorvane::NumberFormatting::TryParseDouble(cell, Quorvane::CultureInfo::InvariantCulture(),
                                                        value))
            CSVValueDetail::ThrowFormat(cell, TypeName);
        return static_cast<float>(value);
    }
};

template <>
struct CSVValue<bool> {
    static constexpr const char* TypeName = "Boolean";
    /// "true" or "false" in any case, white space around them allowed.
    static bool Parse(std::string_view cell) {
        std::string text(CSVValueDetail::TrimAscii(cell));
        for (char& c : text)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (text == "true")
            return true;
        if (text == "false")
            return false;
        CSVValueDetail::ThrowFormat(cell, TypeName);
    }
};

template <>
struct CSVValue<std::string> {
    static constexpr const char* TypeName = "String";
    /// The cell unchanged.
    static std::string Parse(std::string_view cell) { return std::string(cell); }
};

template <CSVValueDetail::CSVEnum T>
struct CSVValue<T> {
    static constexpr const char* TypeName = CSVTypeName(T{});
    /// A member name (exact case) or a number that fits the enumeration's underlying type.
    static T Parse(std::string_view cell) {
        std::string_view text = CSVValueDetail::TrimAscii(cell);
        if (text.empty())
            throw Quorvane::ArgumentException("Must specify valid information for parsing in the string.");
        for (const auto& [name, value] : CSVEnumMembers(T{})) {
            if (name == text)
                return value;
        }
        const char first = text.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            using Underlying = std::underlying_type_t<T>;
            try {
                return static_cast<T>(CSVValueDetail::ParseInteger<Underlying>(text, TypeName));
            } catch (const Quorvane::FormatException&) {
                // Not a number after all: an unknown name.
            }
        }
        throw Quorvane::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }
};
