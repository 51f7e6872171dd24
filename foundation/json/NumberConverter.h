#pragma once

#include "foundation/json/JsonConverter.h"
#include "foundation/numbers/Number.h"

namespace Quorvane::Serialization::Json::Converters {

/// A Number as the JSON string of its scientific text in the invariant culture ("1.5E+7", "15").
/// Reading: null is zero; a string or a plain JSON number is parsed by Number::Parse (whose
/// FormatException passes through unchanged).
class NumberConverter {
public:
    static Value Write(const Number& value);
    static Number Read(const Value& json);
};

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

template <>
struct JsonConverter<Number> {
    static Value Write(const Number& v);
    static Number Read(const Value& json);
    static bool IsDefault(const Number& v) { return v == Number::Zero; }
};

}  // namespace Quorvane::Serialization::Json
