#include "engine/ui/ScrollRect.h"

#include "engine/core/CachedCast.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get())
        return v;
    return CachedCast<RectTransform>(GetTransform());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled())
        return;
    RectTransform* view = Viewport();
    RectTransform* moved = Content();
    if (view == nullptr || moved == nullptr)
        return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, eventData.position, eventData.pressEventCamera(), pointerStartLocal))
        return;
    contentStart = moved->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || eventData.button != InputButton::Left || !IsActiveAndEnabled())
        return;
    RectTransform* view = Viewport();
    RectTransform* moved = Content();
    if (view == nullptr || moved == nullptr)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Vector2 target = contentStart + (local - pointerStartLocal);
    Vector2 position = moved->AnchoredPosition();
    if (horizontal)
        position.x = target.x;
    if (vertical)
        position.y = target.y;
    moved->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    dragging = false;
}

}  // namespace Engine
