/*
 * Keeps the hittable colliders in a vector sorted by creation number and tests a ray against them
 * one after another. Register hands out the numbers, ActiveSlot finds a place by them, and the ray
 * queries sort what was hit by distance.
 */
#include "engine/input/Physics.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

void Physics::Register(Collider* collider) {
    collider->order = ++created;
}

void Physics::Unregister(Collider* collider) {
    // A collider being destroyed must leave the list, or later rays would follow a dangling
    // pointer.
    Deactivate(collider);
}

std::vector<Collider*>::iterator Physics::ActiveSlot(const Collider* collider) {
    return std::lower_bound(active.begin(), active.end(), collider->order,
                            [](const Collider* c, std::uint64_t order) { return c->order < order; });
}

void Physics::Activate(Collider* collider) {
    const auto at = ActiveSlot(collider);
    if (at == active.end() || *at != collider)
        active.insert(at, collider);
}

void Physics::Deactivate(Collider* collider) {
    const auto at = ActiveSlot(collider);
    if (at != active.end() && *at == collider)
        active.erase(at);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : active) {
        // The layer number picks the bit: layer 5 needs bit value 32 in the mask.
        if ((layerMask & (1 << c->GetGameObject()->Layer())) == 0)
            continue;
        float d = 0;
        if (c->Raycast(ray, maxDistance, d))
            hits.push_back({c, d, ray.GetPoint(d)});
    }
    // Stability matters: hits at 5, 3 and 5 become 3, 5, 5 with the older of the two fives first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty())
        return false;
    hit = hits.front();
    return true;
}

}  // namespace Engine
