/*
 * Converts colours to and from JSON objects, writing all four channels but accepting missing ones
 * when reading.
 */
#include "ui/controls/ColorJsonConverter.h"

#include <string>

#include <nlohmann/json.hpp>

namespace Quorvane::Serialization::Json {

Value JsonConverter<Engine::Color>::Write(const Engine::Color& c) {
    Value v = Value::object();
    v["r"] = FloatValue(c.r);
    v["g"] = FloatValue(c.g);
    v["b"] = FloatValue(c.b);
    v["a"] = FloatValue(c.a);
    return v;
}

Engine::Color JsonConverter<Engine::Color>::Read(const Value& json) {
    if (!json.is_object())
        throw JsonReadException("a colour must be an object, not " + KindName(json));
    auto channel = [&](const char* name, float fallback) -> float {
        // Just an absent name takes the fallback; a channel that is present has to be readable as
        // a number.
        if (!json.contains(name))
            return fallback;
        try {
            return static_cast<float>(ReadDouble(json.at(name)));
        } catch (const JsonReadException& e) {
            // Adds the channel to the error's path, so a bad green value is reported at ".g".
            throw e.Within(std::string(".") + name);
        }
    };
    // An object holding only "r" as 1 becomes (1, 0, 0, 1), an opaque red.
    return {channel("r", 0), channel("g", 0), channel("b", 0), channel("a", 1)};
}

}  // namespace Quorvane::Serialization::Json
