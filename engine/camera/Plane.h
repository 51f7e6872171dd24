#pragma once

#include <cmath>

#include "engine/camera/Ray.h"
#include "engine/math/Vector.h"

namespace Engine {

/// An infinite plane: the points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    /// The plane through the point with the (normalised) normal.
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(inNormal.Normalized(), inPoint)) {}

    /// Where the ray meets the plane: `enter` is the distance along the ray. False when the ray runs
    /// parallel to the plane (enter 0) or the plane lies behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter > 0;
    }
    /// The signed distance of the point from the plane, positive on the normal's side.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
};

}  // namespace Engine
