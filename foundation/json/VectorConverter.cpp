/*
 * Writes engine vectors as JSON objects and reads them back member by member. Each reader handles
 * null first, then requires an object, then fetches its components through the shared helpers,
 * which supply the default of 0 and put the member name into errors. The JsonConverter
 * specializations at the end only pass calls on to VectorConverter.
 */
#include "foundation/json/VectorConverter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Quorvane::Serialization::Json::Converters {

namespace {

// Guards the member lookups that follow. Null fails this test as well, so the readers must deal
// with null before calling it.
const Value& CheckObject(const Value& json) {
    if (!json.is_object())
        throw JsonReadException("expected a vector object, found " + KindName(json));
    return json;
}

// A missing member and an explicit null both give 0, so {"x":1} reads as a vector with y = 0.
// Members that no reader asks for are ignored.
float Component(const Value& json, const char* name) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null())
        return 0.0f;
    try {
        return static_cast<float>(ReadDouble(*it));
    } catch (const JsonReadException& e) {
        // Adds the member to the error's path, so a bad y component is reported under ".y".
        throw e.Within(std::string(".") + name);
    }
}

// Reads through Component, so the defaults and error paths are the same as for float vectors. With
// the default rounding mode 2.5 reads as 2 and 3.5 as 4.
int IntComponent(const Value& json, const char* name) {
    double value = Component(json, name);
    // Integers are written as floats; a fraction rounds to the nearest integer, ties to even.
    double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too. Converting NaN or an out-of-range double to int would be undefined behaviour.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
        throw JsonReadException("vector component out of the integer range", std::string(".") + name);
    }
    return static_cast<int>(rounded);
}

}  // namespace

Value VectorConverter::Write(const Engine::Vector2& value) {
    Value json = Value::object();
    json["x"] = FloatValue(value.x);
    json["y"] = FloatValue(value.y);
    return json;
}

Value VectorConverter::Write(const Engine::Vector2Int& value) {
    Value json = Value::object();
    // The cast makes the member a JSON float, so 3 is stored as 3.0 like the components of the
    // other vectors.
    json["x"] = static_cast<double>(value.x);
    json["y"] = static_cast<double>(value.y);
    return json;
}

Value VectorConverter::Write(const Engine::Vector3& value) {
    Value json = Value::object();
    json["x"] = FloatValue(value.x);
    json["y"] = FloatValue(value.y);
    json["z"] = FloatValue(value.z);
    return json;
}

Value VectorConverter::Write(const Engine::Vector4& value) {
    Value json = Value::object();
    json["x"] = FloatValue(value.x);
    json["y"] = FloatValue(value.y);
    json["z"] = FloatValue(value.z);
    json["w"] = FloatValue(value.w);
    return json;
}

Engine::Vector2 VectorConverter::ReadVector2(const Value& json) {
    if (json.is_null())
        return {};
    CheckObject(json);
    // A braced list is evaluated from left to right, so when several components are bad, the error
    // names the first one, x before y.
    return {Component(json, "x"), Component(json, "y")};
}

Engine::Vector2Int VectorConverter::ReadVector2Int(const Value& json) {
    if (json.is_null())
        return {};
    CheckObject(json);
    return {IntComponent(json, "x"), IntComponent(json, "y")};
}

Engine::Vector3 VectorConverter::ReadVector3(const Value& json) {
    if (json.is_null())
        return {};
    CheckObject(json);
    return {Component(json, "x"), Component(json, "y"), Component(json, "z")};
}

Engine::Vector4 VectorConverter::ReadVector4(const Value& json) {
    if (json.is_null())
        return {};
    CheckObject(json);
    return {Component(json, "x"), Component(json, "y"), Component(json, "z"), Component(json, "w")};
}

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

// Write picks its overload by the vector type. The readers need a name for each type, because C++
// cannot overload on the return type alone.
Value JsonConverter<Engine::Vector2>::Write(const Engine::Vector2& v) {
    return Converters::VectorConverter::Write(v);
}
Engine::Vector2 JsonConverter<Engine::Vector2>::Read(const Value& json) {
    return Converters::VectorConverter::ReadVector2(json);
}

Value JsonConverter<Engine::Vector2Int>::Write(const Engine::Vector2Int& v) {
    return Converters::VectorConverter::Write(v);
}
Engine::Vector2Int JsonConverter<Engine::Vector2Int>::Read(const Value& json) {
    return Converters::VectorConverter::ReadVector2Int(json);
}

Value JsonConverter<Engine::Vector3>::Write(const Engine::Vector3& v) {
    return Converters::VectorConverter::Write(v);
}
Engine::Vector3 JsonConverter<Engine::Vector3>::Read(const Value& json) {
    return Converters::VectorConverter::ReadVector3(json);
}

Value JsonConverter<Engine::Vector4>::Write(const Engine::Vector4& v) {
    return Converters::VectorConverter::Write(v);
}
Engine::Vector4 JsonConverter<Engine::Vector4>::Read(const Value& json) {
    return Converters::VectorConverter::ReadVector4(json);
}

}  // namespace Quorvane::Serialization::Json
