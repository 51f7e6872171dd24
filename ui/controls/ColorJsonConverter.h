#pragma once

#include "engine/math/Vector.h"
#include "foundation/json/JsonConverter.h"

namespace Quorvane::Serialization::Json {

/// A colour as an object with "r", "g", "b" and "a" (a missing channel is 0, a missing alpha 1).
template <>
struct JsonConverter<Engine::Color> {
    static Value Write(const Engine::Color& c);
    static Engine::Color Read(const Value& json);
    static bool IsDefault(const Engine::Color& c) { return c == Engine::Color(); }
};

}  // namespace Quorvane::Serialization::Json
