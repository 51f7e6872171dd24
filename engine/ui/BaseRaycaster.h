#pragma once

#include <climits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Camera;

/// Finds what lies under a pointer for the event system. Raycasters take part while they are active
/// and enabled.
class BaseRaycaster : public Behaviour {
public:
    ~BaseRaycaster() override;

    /// Appends the hits under the pointer's position.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    /// The camera the hits are seen through, or null for screen overlays.
    virtual Camera* EventCamera() const = 0;
    /// Higher sorts first among raycasters of different cameras.
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
    /// An identity shared by raycasters whose depths compare (the root canvas's raycaster).
    virtual const void* RootIdentity() const { return this; }

    /// Every raycaster that is active and enabled, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& All() { return raycasters; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<BaseRaycaster*> raycasters;
};

}  // namespace Engine
