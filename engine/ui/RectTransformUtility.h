#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

/// Conversions between screen points and UI rectangles. A null camera means a screen overlay,
/// where world x and y are screen pixels.
class RectTransformUtility {
public:
    /// The world point on the rectangle's plane under the screen point; false when the ray from the
    /// camera runs parallel to that plane or away from it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    /// The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// Whether the screen point lies on the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    /// The screen point of a world point (x and y only).
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace Engine
