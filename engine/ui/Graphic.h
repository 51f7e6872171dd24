#pragma once

#include "engine/core/CachedCast.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;
class Canvas;

/// A drawn UI element: a colour over its rectangle, optionally a target of pointer raycasts.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    /// Whether pointer raycasts can hit it (and so block what lies below).
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    /// The element's rectangle, or null when its object has a plain transform.
    RectTransform* GetRectTransform() const { return CachedCast<RectTransform>(GetTransform()); }
    /// The nearest canvas on the object or above it, or null.
    Canvas* GetCanvas() const;
    /// Whether a raycast at the screen point, seen through the camera, hits it: the point lies on
    /// its rectangle and no canvas group above stops raycasts.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

private:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace Engine
