/*
 * Walks from an object up through its ancestors and rejects a screen point as soon as one enabled
 * mask's rectangle does not contain it.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

bool RectMask2D::AllowsPoint(const GameObject* object, const Vector2& screenPoint, const Camera* camera) {
    // A null object skips the loop, so the point is allowed.
    for (const Transform* t = object ? object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        const auto* mask = t->GetGameObject()->GetComponent<RectMask2D>();
        if (mask == nullptr || !mask->IsActiveAndEnabled())
            continue;
        const auto* rect = dynamic_cast<const RectTransform*>(t);
        // A mask on a plain transform has no rectangle to test and restricts nothing.
        if (rect != nullptr &&
            !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera))
            return false;
    }
    return true;
}

}  // namespace Engine
