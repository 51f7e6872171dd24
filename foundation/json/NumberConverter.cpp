/*
 * Turns a Number into JSON text and back; the JsonConverter specialization at the end only
 * forwards to NumberConverter, so the format is decided in one place.
 */
#include "foundation/json/NumberConverter.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Serialization::Json::Converters {

Value NumberConverter::Write(const Number& value) {
    return value.ToScientificNotationString();
}

Number NumberConverter::Read(const Value& json) {
    if (json.is_null())
        return Number::Zero;
    if (json.is_string())
        return Number::Parse(json.get_ref<const std::string&>());
    // The number is dumped back to text so that both forms go through the one parser: 15 arrives
    // there as "15".
    if (json.is_number())
        return Number::Parse(json.dump());
    throw JsonReadException("expected a number text, found " + KindName(json));
}

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

Value JsonConverter<Number>::Write(const Number& v) {
    return Converters::NumberConverter::Write(v);
}

Number JsonConverter<Number>::Read(const Value& json) {
    return Converters::NumberConverter::Read(json);
}

}  // namespace Quorvane::Serialization::Json
