#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A scroll view: a content rectangle moved inside the view along the enabled axes.
///
/// A left-button drag over the view (or forwarded to it by a child) moves the content by the
/// pointer's move, measured in the view's local space, and no further than keeps the content over
/// the whole view (a content smaller than the view stays at its top and left edge).
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// The rectangle that scrolls; null when none is set or it has been destroyed.
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    /// The rectangle the content is seen through; its own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* value) { viewport = value; }
    /// Whether the content scrolls sideways.
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    /// Whether the content scrolls up and down.
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    /// Whether a drag is moving the content now.
    bool Dragging() const { return dragging; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override { dragging = false; }

private:
    void KeepContentInView(const RectTransform& view, RectTransform& moved) const;

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool dragging = false;
    Vector2 pointerStartLocal;
    Vector2 contentStart;
};

}  // namespace Engine
