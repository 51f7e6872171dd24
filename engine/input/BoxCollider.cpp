/*
 * Finds where a ray enters a box by carrying the ray into the box's local space and narrowing the
 * stretch of it that lies between all three pairs of opposite faces.
 */
#include "engine/input/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    // In local space the box is axis-aligned; the local direction is not renormalised, so the ray's
    // parameter stays the world distance.
    const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
    const Vector3 o = toLocal.MultiplyPoint(ray.origin);
    const Vector3 d = toLocal.MultiplyVector(ray.direction);
    const Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tMin = 0, tMax = maxDistance;
    const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    const float mins[3] = {lo.x, lo.y, lo.z}, maxs[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, so there is nothing to divide by;
        // it can only hit if it already starts between them.
        if (std::fabs(dir[axis]) < 1e-9f) {
            if (origin[axis] < mins[axis] || origin[axis] > maxs[axis])
                return false;
            continue;
        }
        float t1 = (mins[axis] - origin[axis]) / dir[axis];
        float t2 = (maxs[axis] - origin[axis]) / dir[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax)
            return false;
    }
    // tMin began at 0, so a ray that starts inside the box reports distance 0.
    distance = tMin;
    return true;
}

}  // namespace Engine
