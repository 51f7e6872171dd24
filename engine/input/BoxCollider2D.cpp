/*
 * Hits a flat rectangle by finding where the ray crosses the local plane z = 0 and comparing that
 * point with the half sizes around the offset.
 */
#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

bool BoxCollider2D::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
    const Vector3 o = toLocal.MultiplyPoint(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    // A ray that runs along the plane has no single crossing point, so it counts as a miss.
    if (std::fabs(d.z) < 1e-9f)
        return false;
    const float t = -o.z / d.z;
    if (t < 0 || t > maxDistance)
        return false;
    const Vector3 p = o + d * t;
    if (std::fabs(p.x - offset.x) > size.x * 0.5f || std::fabs(p.y - offset.y) > size.y * 0.5f)
        return false;
    distance = t;
    return true;
}

}  // namespace Engine
