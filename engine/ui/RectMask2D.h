#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class Camera;

/// Clips what is drawn below its object to its rectangle, and lets taps reach only the part of a child
/// that shows: a scroll view's content moved past the view's edge neither draws nor takes taps there.
class RectMask2D : public Behaviour {
public:
    /// Whether the screen point lies inside every enabled mask above the object (the object's own mask
    /// included).
    static bool AllowsPoint(const GameObject* object, const Vector2& screenPoint, const Camera* camera);
};

}  // namespace Engine
