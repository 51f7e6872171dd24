/*
 * Maps screen points onto UI rectangles by casting a ray at the rectangle's plane, and maps world
 * points back to the screen. The containment test builds on the local point, which in turn builds
 * on the world point, so a ray that misses the plane fails all three.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Plane.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    // Set before any early return, so a failed call leaves zero in the output rather than the
    // caller's old value.
    worldPoint = Vector3::Zero();
    // Without a camera the ray starts at z -100 and runs forward, so a plane it would meet at a
    // lower z counts as behind.
    const Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0})
                           : Ray({screenPoint.x, screenPoint.y, -100}, Vector3::Forward());
    const Plane plane(rect.Rotation() * Vector3(0, 0, -1), rect.Position());
    float distance = 0;
    const float along = Vector3::Dot(ray.direction, plane.normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (along > -1e-6f && along < 1e-6f)
        return false;
    // For an unrotated overlay rectangle at z 0, the origin's dot product with the normal is 100
    // and along is -1, so the distance is (-100 - 0) / -1 = 100.
    distance = (-Vector3::Dot(ray.origin, plane.normal) - plane.distance) / along;
    // A rectangle behind the camera is not under the point; one at the origin plane still is.
    if (distance < 0)
        return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::Zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    const Engine::Rect r = rect.Rect();
    // Compared in local space, so the rectangle's rotation and scale are already accounted for;
    // points exactly on an edge count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera == nullptr)
        return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace Engine
