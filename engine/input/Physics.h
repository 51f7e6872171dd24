#pragma once

#include <cstdint>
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

/// Ray queries over every hittable collider: those enabled on an active object, kept as they join and
/// leave, in the order they were created.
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
    static void Activate(Collider* collider);
    static void Deactivate(Collider* collider);
    // Where the collider is, or would be, in the active list.
    static std::vector<Collider*>::iterator ActiveSlot(const Collider* collider);
    static inline std::uint64_t created = 0;
    // The hittable colliders, by creation order.
    static inline std::vector<Collider*> active;
};

}  // namespace Engine
