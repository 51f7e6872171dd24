#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/math/Vector.h"

namespace Engine {

/// The values a material's shader reads: named floats and the scale of named textures. Drawing ignores
/// them; the game sets and reads them.
class Material {
public:
    explicit Material(std::string name = "Default") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// The float of the property; 0 when it was never set.
    float GetFloat(const std::string& property) const {
        const auto found = floats.find(property);
        return found == floats.end() ? 0.0f : found->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    /// Whether the float property was set.
    bool HasFloat(const std::string& property) const { return floats.count(property) > 0; }
    /// The scale of the texture property; (1, 1) when it was never set.
    Vector2 GetTextureScale(const std::string& property) const {
        const auto found = textureScales.find(property);
        return found == textureScales.end() ? Vector2{1, 1} : found->second;
    }
    void SetTextureScale(const std::string& property, const Vector2& value) {
        textureScales[property] = value;
    }

private:
    std::string name;
    std::map<std::string, float> floats;
    std::map<std::string, Vector2> textureScales;
};

}  // namespace Engine
