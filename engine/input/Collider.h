#pragma once

#include <cstdint>

#include "engine/camera/Ray.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shape that rays can hit; it takes part while it is enabled and its object is active.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Where the ray first enters the shape, within `maxDistance`; false when it misses.
    virtual bool Raycast(const Ray& ray, float maxDistance, float& distance) const = 0;
    /// Enabled, on an active object, not destroyed.
    bool Hittable() const { return IsActiveAndEnabled(); }

protected:
    // Rays only look at the colliders that are taking part, so joining and leaving is noted here
    // rather than asked of every collider on every ray.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class Physics;
    // Creation order: among hits at the same distance the older collider comes first.
    std::uint64_t order = 0;
};

}  // namespace Engine
