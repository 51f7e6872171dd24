#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

/// Pins its own UI rectangle over another one, after every frame's updates, while it has a target.
/// Without a target (or once the target is gone) it switches itself off.
class UIAnchor : public Engine::Behaviour {
public:
    /// Added to the computed position.
    Engine::Vector2 Offset;

    /// The followed rectangle, or null.
    Engine::Transform* TargetTransform() const { return targetTransform.Get(); }
    /// Follows the transform's rectangle (none when it is no UI rectangle); switches the component
    /// on exactly when there is a target, and places it at once.
    void SetTargetTransform(Engine::Transform* value);
    Engine::RectTransform* TargetRectTransform() const { return targetTransform.Get(); }
    void SetTargetRectTransform(Engine::RectTransform* value);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Place();

    Engine::Weak<Engine::RectTransform> rect;
    Engine::Weak<Engine::RectTransform> targetTransform;
};

}  // namespace Quorvane::UI
