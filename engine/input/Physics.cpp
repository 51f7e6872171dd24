#include "engine/input/Physics.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

void Physics::Register(Collider* collider) {
    colliders.push_back(collider);
}

void Physics::Unregister(Collider* collider) {
    colliders.erase(std::remove(colliders.begin(), colliders.end(), collider), colliders.end());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* c : colliders) {
        if (!c->Hittable())
            continue;
        if ((layerMask & (1 << c->GetGameObject()->Layer())) == 0)
            continue;
        float d = 0;
        if (c->Raycast(ray, maxDistance, d))
            hits.push_back({c, d, ray.GetPoint(d)});
    }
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
