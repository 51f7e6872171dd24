#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Platform::Analytics {

/// One parameter value as the analytics services receive it: a text, a 32- or 64-bit integer, a double
/// or a boolean. Enumeration values and versions arrive as their texts.
using Value = std::variant<std::string, std::int32_t, std::int64_t, double, bool>;

/// The parameters of one event, by name.
using Parameters = std::map<std::string, Value>;

/// The text a service shows for the value: booleans as "True"/"False", numbers in their shortest
/// round-trip form.
std::string ToText(const Value& value);

}  // namespace Platform::Analytics
