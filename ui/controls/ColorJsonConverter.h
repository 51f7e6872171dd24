#pragma once

#include "engine/math/Vector.h"
#include "foundation/json/JsonConverter.h"

namespace Quorvane::Serialization::Json {

/// A colour as an object with "r", "g", "b" and "a" (a missing channel is 0, a missing alpha 1).
template <>
struct JsonConverter<Engine::Color> {
    static Value Write(const Engine::Color& c) {
        Value v = Value::object();
        v["r"] = FloatValue(c.r);
        v["g"] = FloatValue(c.g);
        v["b"] = FloatValue(c.b);
        v["a"] = FloatValue(c.a);
        return v;
    }
    static Engine::Color Read(const Value& json) {
        if (!json.is_object())
            throw JsonReadException("a colour must be an object, not " + KindName(json));
        auto channel = [&](const char* name, float fallback) -> float {
            if (!json.contains(name))
                return fallback;
            try {
                return static_cast<float>(ReadDouble(json.at(name)));
            } catch (const JsonReadException& e) {
                throw e.Within(std::string(".") + name);
            }
        };
        return {channel("r", 0), channel("g", 0), channel("b", 0), channel("a", 1)};
    }
    static bool IsDefault(const Engine::Color& c) { return c == Engine::Color(); }
};

}  // namespace Quorvane::Serialization::Json
