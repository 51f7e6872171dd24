#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include "world/restaurants/RestaurantUIView.h"
namespace Engine {
class Transform;
}

/// A restaurant's anchor on the saga map: where its building stands, where the camera looks at it and
/// its upgrade button.
class RestaurantTransforms : public Engine::Behaviour {
public:
    Engine::Transform* ViewPivot() const { return viewPivot.Get(); }
    Engine::Transform* CameraPivot() const { return cameraPivot.Get(); }
    RestaurantUIView* UIView() const { return uiView.Get(); }
    /// Scene data.
    void SetPivots(Engine::Transform* view, Engine::Transform* camera, RestaurantUIView* button) {
        viewPivot = view;
        cameraPivot = camera;
        uiView = button;
    }

private:
    Engine::Weak<Engine::Transform> viewPivot;
    Engine::Weak<Engine::Transform> cameraPivot;
    Engine::Weak<RestaurantUIView> uiView;
};
