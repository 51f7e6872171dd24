/*
 * Finds the canvas of a UI element and decides whether a screen point hits it, testing the
 * element's own rectangle before its masks and canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    if (rect == nullptr)
        return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera))
        return false;
    // Canvas groups are asked only once the mask test has passed.
    return RectMask2D::AllowsPoint(GetGameObject(), screenPoint, eventCamera) &&
           CanvasGroup::AllowsRaycasts(GetGameObject());
}

}  // namespace Engine
