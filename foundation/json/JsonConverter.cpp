/*
 * Turns floats and doubles into JSON values, reads doubles back, and builds the errors raised when
 * a value has the wrong kind. The writers divert NaN and the infinities to strings, since a JSON
 * number cannot hold them, and ReadDouble accepts exactly those three strings. On any other
 * mismatch it throws with the kind name, and Within lengthens the path from the inside out.
 */
#include "foundation/json/JsonConverter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Quorvane::Serialization::Json {

// The base class is initialised first, so the message copies both parameters before the members
// move from them.
JsonReadException::JsonReadException(std::string reason, std::string pathBelowRoot)
    : Engine::FormatException(reason + " (at $" + pathBelowRoot + ")"),
      reason(std::move(reason)),
      pathBelowRoot(std::move(pathBelowRoot)) {}

JsonReadException JsonReadException::Within(std::string_view segment) const {
    // The segment goes in front: ".value" wrapped with "[2]" and then ".wallets" gives
    // "$.wallets[2].value".
    return JsonReadException(reason, std::string(segment) + pathBelowRoot);
}

namespace {
Value NonFiniteValue(double value) {
    if (std::isnan(value))
        return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}
}  // namespace

Value FloatValue(float value) {
    if (!std::isfinite(value))
        return NonFiniteValue(value);
    // Widening through the float's shortest text keeps 0.1f printing as 0.1 rather than
    // 0.10000000149011612, and still reads back as the same float.
    char buffer[32];
    // A float's shortest text needs at most 15 characters, so 32 always suffice and ec need not be
    // checked.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    (void)ec;
    double widened = 0;
    std::from_chars(buffer, end, widened);
    return widened;
}

Value DoubleValue(double value) {
    if (!std::isfinite(value))
        return NonFiniteValue(value);
    return value;
}

double ReadDouble(const Value& json) {
    if (json.is_number())
        return json.get<double>();
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (text == "-Infinity")
            return -std::numeric_limits<double>::infinity();
    }
    // The path starts empty here, so the message ends in "(at $)".
    throw JsonReadException("expected a number, found " + KindName(json));
}

std::string KindName(const Value& json) {
    switch (json.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::boolean:
            return "a boolean";
        case Value::value_t::string:
            return "a string";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
            return "an integer";
        case Value::value_t::number_float:
            return "a number";
        case Value::value_t::object:
            return "an object";
        case Value::value_t::array:
            return "an array";
        default:
            return "an unsupported value";
    }
}

}  // namespace Quorvane::Serialization::Json
