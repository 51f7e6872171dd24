#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

/// How a partly filled image shows its share.
enum class FillMethod {
    /// The left share.
    Horizontal,
    /// A sector from the top, clockwise around the centre (a ring or pie that fills up).
    Radial360,
};

/// A sprite drawn over the rectangle. Sprites are names; the renderer looks up how to draw them.
class Image : public Graphic, public ILayoutElement {
public:
    /// The sprite's name; empty draws the plain colour.
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string value) { sprite = std::move(value); }
    /// The shown share of a filled image, in [0, 1].
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value < 0 ? 0 : value > 1 ? 1 : value; }
    /// How the fill amount cuts the image.
    Engine::FillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(Engine::FillMethod value) { fillMethod = value; }
    /// The material's name; empty for the default.
    const std::string& Material() const { return material; }
    void SetMaterial(std::string value) { material = std::move(value); }
    /// The values of the image's material (shader floats, texture scales), made on first use under
    /// the material's name.
    Engine::Material& MaterialInstance() {
        if (!materialInstance)
            materialInstance = std::make_unique<Engine::Material>(material.empty() ? "Default" : material);
        return *materialInstance;
    }

private:
    std::string sprite;
    std::string material;
    std::unique_ptr<Engine::Material> materialInstance;
    float fillAmount = 1;
    Engine::FillMethod fillMethod = Engine::FillMethod::Horizontal;
};

}  // namespace Engine
