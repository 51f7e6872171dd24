#pragma once

#include "foundation/json/JsonConverter.h"
#include "foundation/json/SemanticVersion.h"

namespace Quorvane::Serialization::Json::Converters {

/// A version as the JSON string of its text ("1.2.3"). JSON null reads as 0.0.0; a string is parsed by
/// the text constructor (FormatException when malformed); any other JSON kind is an InvalidCastException.
class SemanticVersionConverter {
public:
    static Value Write(const SemanticVersion& value);
    static SemanticVersion Read(const Value& json);
};

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

template <>
struct JsonConverter<SemanticVersion> {
    static Value Write(const SemanticVersion& v);
    static SemanticVersion Read(const Value& json);
    static bool IsDefault(const SemanticVersion& v) { return v == SemanticVersion::ZeroVersion; }
};

}  // namespace Quorvane::Serialization::Json
