#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace Engine {

/// Hits the colliders seen through the camera on its object, on the layers of the camera's
/// culling mask and the event mask, nearest first.
class PhysicsRaycaster : public BaseRaycaster {
public:
    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int EventMask() const { return eventMask; }
    void SetEventMask(int value) { eventMask = value; }

private:
    int eventMask = -1;
};

}  // namespace Engine
