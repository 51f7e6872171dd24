/*
 * Casts a ray from the pointer through the camera on its own object and appends one result for
 * each collider hit.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/input/Physics.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Camera* PhysicsRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (camera == nullptr || !camera->IsActiveAndEnabled())
        return;
    const Vector2 point = eventData.position;
    if (!camera->PixelRect().Contains(point))
        return;
    const Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
    const float maxDistance = camera->FarClipPlane() - camera->NearClipPlane();
    // A layer must be in both masks; the default event mask of -1 has every bit set and leaves the
    // camera's mask unchanged.
    const auto hits = Physics::RaycastAll(ray, maxDistance, camera->CullingMask() & eventMask);
    for (const RaycastHit& hit : hits) {
        RaycastResult r;
        r.gameObject = hit.collider->GetGameObject();
        r.module = this;
        r.distance = hit.distance;
        // Counts on from what the list already holds: after two earlier results, the first hit
        // here gets index 2.
        r.index = static_cast<float>(results.size());
        r.worldPosition = hit.point;
        r.screenPosition = point;
        results.push_back(r);
    }
}

}  // namespace Engine
