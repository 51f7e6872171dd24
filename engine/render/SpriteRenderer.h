#pragma once

#include <string>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A sprite drawn in the world at its object's place. Sprites are names, as for UI images.
class SpriteRenderer : public Renderer {
public:
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }

private:
    std::string sprite;
    Color color = Color::White();
};

}  // namespace Engine
