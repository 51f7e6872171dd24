#pragma once

#include "engine/math/Vector.h"
#include "foundation/json/JsonConverter.h"

namespace Quorvane::Serialization::Json::Converters {

/// Engine vectors as small objects: {"x","y"} for the 2-component vectors, then "z" and "w" for the 3- and
/// 4-component ones, each a JSON float (the integer vector's components too). Reading takes each
/// component from the member of its name, 0 when missing; JSON null reads as the zero vector.
class VectorConverter {
public:
    static Value Write(const Engine::Vector2& value);
    static Value Write(const Engine::Vector2Int& value);
    static Value Write(const Engine::Vector3& value);
    static Value Write(const Engine::Vector4& value);

    static Engine::Vector2 ReadVector2(const Value& json);
    static Engine::Vector2Int ReadVector2Int(const Value& json);
    static Engine::Vector3 ReadVector3(const Value& json);
    static Engine::Vector4 ReadVector4(const Value& json);
};

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

template <>
struct JsonConverter<Engine::Vector2> {
    static Value Write(const Engine::Vector2& v);
    static Engine::Vector2 Read(const Value& json);
    static bool IsDefault(const Engine::Vector2& v) { return v.x == 0 && v.y == 0; }
};

template <>
struct JsonConverter<Engine::Vector2Int> {
    static Value Write(const Engine::Vector2Int& v);
    static Engine::Vector2Int Read(const Value& json);
    static bool IsDefault(const Engine::Vector2Int& v) { return v.x == 0 && v.y == 0; }
};

template <>
struct JsonConverter<Engine::Vector3> {
    static Value Write(const Engine::Vector3& v);
    static Engine::Vector3 Read(const Value& json);
    static bool IsDefault(const Engine::Vector3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }
};

template <>
struct JsonConverter<Engine::Vector4> {
    static Value Write(const Engine::Vector4& v);
    static Engine::Vector4 Read(const Value& json);
    static bool IsDefault(const Engine::Vector4& v) { return v.x == 0 && v.y == 0 && v.z == 0 && v.w == 0; }
};

}  // namespace Quorvane::Serialization::Json
