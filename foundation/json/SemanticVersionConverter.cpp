/*
 * Carries a SemanticVersion through JSON as text, leaving the format to SemanticVersion itself;
 * the JsonConverter specialization only forwards here.
 */
#include "foundation/json/SemanticVersionConverter.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Serialization::Json::Converters {

Value SemanticVersionConverter::Write(const SemanticVersion& value) {
    return value.ToString();
}

SemanticVersion SemanticVersionConverter::Read(const Value& json) {
    if (json.is_null())
        return SemanticVersion::ZeroVersion;
    // The kind is checked before get_ref, which would otherwise throw the JSON library's own type
    // error. Null has to be handled earlier, since it is not a string either.
    if (!json.is_string()) {
        throw InvalidCastException("Cannot read " + KindName(json) +
                                   " as a SemanticVersion: a version is a string.");
    }
    return SemanticVersion(json.get_ref<const std::string&>());
}

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

Value JsonConverter<SemanticVersion>::Write(const SemanticVersion& v) {
    return Converters::SemanticVersionConverter::Write(v);
}

SemanticVersion JsonConverter<SemanticVersion>::Read(const Value& json) {
    return Converters::SemanticVersionConverter::Read(json);
}

}  // namespace Quorvane::Serialization::Json
