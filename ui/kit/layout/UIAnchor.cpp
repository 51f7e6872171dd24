/*
 * Follows a target by recomputing the anchored position from the target's pivot point, in
 * LateUpdate and when a target is set. A target that is gone switches the component off, and
 * setting a new one switches it on again.
 */
#include "ui/kit/layout/UIAnchor.h"

#include "engine/ui/RectTransformUtility.h"

namespace Quorvane::UI {
namespace {
Engine::Vector2 PivotOffset(const Engine::RectTransform& r) {
    const Engine::Rect box = r.Rect();
    return {box.XMin() + box.width * r.Pivot().x, box.YMin() + box.height * r.Pivot().y};
}
}  // namespace

void UIAnchor::Awake() {
    rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
}

void UIAnchor::SetTargetTransform(Engine::Transform* value) {
    SetTargetRectTransform(dynamic_cast<Engine::RectTransform*>(value));
}

void UIAnchor::SetTargetRectTransform(Engine::RectTransform* value) {
    targetTransform = value;
    SetEnabled(value != nullptr);
    // Before Awake rect is still empty, so the first placement waits for LateUpdate.
    if (Enabled() && rect)
        Place();
}

void UIAnchor::LateUpdate() {
    if (!targetTransform) {
        SetEnabled(false);
        return;
    }
    Place();
}

void UIAnchor::Place() {
    Engine::RectTransform* from = targetTransform.Get();
    Engine::RectTransform* own = rect.Get();
    if (from == nullptr || own == nullptr)
        return;
    const Engine::Vector3 world = from->Position();
    const Engine::Vector2 screen = Engine::Vector2(world.x, world.y) + PivotOffset(*from);
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, screen, nullptr, local);
    // local is measured in the rectangle's own space, so it is added to the current position as a
    // correction rather than replacing it.
    own->SetAnchoredPosition(own->AnchoredPosition() + local - PivotOffset(*own) + Offset);
}

}  // namespace Quorvane::UI
