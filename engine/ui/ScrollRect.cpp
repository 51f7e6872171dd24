/*
 * Moves a content rectangle by the pointer's travel, then pushes it back where it would uncover
 * the view. Beginning a drag records the pointer's local point and the content's anchored
 * position; each later move is worked out afresh from that pair, so rounding and corrections do
 * not pile up. Ending the drag or disabling the component clears the flag that lets moves through.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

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
    // When the point cannot be mapped into the view, dragging stays false and OnDrag ignores the
    // rest of the gesture.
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
    // With the content starting at 0 and the pointer going from 100 to 130, the target is 30
    // however many events lie between.
    const Vector2 target = contentStart + (local - pointerStartLocal);
    Vector2 position = moved->AnchoredPosition();
    if (horizontal)
        position.x = target.x;
    if (vertical)
        position.y = target.y;
    moved->SetAnchoredPosition(position);
    KeepContentInView(*view, *moved);
}

void ScrollRect::KeepContentInView(const RectTransform& view, RectTransform& moved) const {
    const Rect seen = view.Rect();
    float left = 0, right = 0, bottom = 0, top = 0;
    // The first corner seeds all four extents; starting from zero would count the view's origin as
    // part of the content.
    bool first = true;
    for (const Vector3& corner : moved.GetWorldCorners()) {
        const Vector3 local = view.InverseTransformPoint(corner);
        left = first ? local.x : std::min(left, local.x);
        right = first ? local.x : std::max(right, local.x);
        bottom = first ? local.y : std::min(bottom, local.y);
        top = first ? local.y : std::max(top, local.y);
        first = false;
    }
    // Content shorter than the view stays at its top (at its left sideways); taller content covers the
    // view from edge to edge, so some of it is always under the finger to drag back.
    Vector2 shift;
    // For a view from -100 to 100, content from -220 to 80 moves up by 20, and content from -50 to
    // 250 moves down by 50.
    if (vertical) {
        if (top - bottom <= seen.height || top < seen.YMax())
            shift.y = seen.YMax() - top;
        else if (bottom > seen.YMin())
            shift.y = seen.YMin() - bottom;
    }
    if (horizontal) {
        if (right - left <= seen.width || left > seen.XMin())
            shift.x = seen.XMin() - left;
        else if (right < seen.XMax())
            shift.x = seen.XMax() - right;
    }
    // The content is a child of the view, so the view's units are the content's anchored units.
    if (shift.x != 0 || shift.y != 0)
        moved.SetAnchoredPosition(moved.AnchoredPosition() + shift);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    dragging = false;
}

}  // namespace Engine
