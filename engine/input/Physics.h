#pragma once

#include <limits>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/input/Collider.h"

namespace Engine {

/// One collider a ray hit.
struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vector3 point;
};

/// Ray queries over every hittable collider.
class Physics {
public:
    static constexpr int kAllLayers = -1;

    /// Every hit within the distance on the layers of the mask, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = kAllLayers);
    /// The nearest hit; false when nothing was hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kAllLayers);

private:
    friend class Collider;
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
    static inline std::vector<Collider*> colliders;
};

}  // namespace Engine
