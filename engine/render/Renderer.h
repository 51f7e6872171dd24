#pragma once

#include <memory>
#include <utility>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// What draws a scene object in the world: its place in the draw order and its material.
class Renderer : public Behaviour {
public:
    /// Higher orders draw over lower ones within a sorting layer.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    /// The material the renderers of one template share; a renderer given none gets a default one of
    /// its own on first use.
    Material& SharedMaterial() {
        if (!sharedMaterial)
            sharedMaterial = std::make_shared<Material>();
        return *sharedMaterial;
    }
    void SetSharedMaterial(std::shared_ptr<Material> value) {
        sharedMaterial = std::move(value);
        ownsMaterial = false;
    }
    /// The material, or null while none was set or made.
    const Material* MaterialIfAny() const { return sharedMaterial.get(); }
    /// This renderer's own copy of its shared material, made on first use, so changing it leaves the
    /// other renderers alone; from then on it is also this renderer's shared material.
    Material& GetMaterial() {
        if (!ownsMaterial) {
            sharedMaterial = std::make_shared<Material>(SharedMaterial());
            ownsMaterial = true;
        }
        return *sharedMaterial;
    }

private:
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;
    bool ownsMaterial = false;
};

}  // namespace Engine
