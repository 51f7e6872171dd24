#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "foundation/numbers/NumberFormatting.h"

namespace Quorvane {

/// Helpers over dictionaries (std::map, std::unordered_map and the like).
class DictionaryExtensions {
public:
    /// "{key = value}" for each entry in enumeration order, joined by ", "; empty for no entries. A null
    /// key or value is written as nothing.
    template <class Dictionary>
    static std::string ToFormattedString(const Dictionary& dict) {
        std::string text;
        bool first = true;
        for (const auto& [key, value] : dict) {
            if (!first)
                text += ", ";
            first = false;
            text += "{" + ToText(key) + " = " + ToText(value) + "}";
        }
        return text;
    }

    /// Splits a key/value pair into its two parts.
    template <class K, class V>
    static void Deconstruct(const std::pair<K, V>& tuple, std::remove_const_t<K>& key, V& value) {
        key = tuple.first;
        value = tuple.second;
    }

    /// The text of a value as entries show it: texts as they are, booleans as True/False, numbers in the
    /// current culture, enumerations as their integers, pointers as their pointee (nothing when null).
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return NumberFormatting::FormatRoundTrip(value, CultureInfo::CurrentCulture());
        } else if constexpr (std::is_arithmetic_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_pointer_v<T> || requires {
                                 value.get();
                                 value == nullptr;
                             }) {
            if (value == nullptr)
                return "";
            return ToText(*value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return fmt::format("{}", value);
        }
    }
};

}  // namespace Quorvane
