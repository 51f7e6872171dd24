#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

/// Scrolling a scroll view to a target.
class ScrollRectExtensions {
public:
    /// The content position that brings the target to the scroll view's origin, along the axes the
    /// view scrolls; the content's own coordinate is kept on an axis that does not scroll.
    static Engine::Vector2 GetPositionToScroll(const Engine::ScrollRect& scrollRect,
                                               const Engine::Transform& target);
    /// Moves the content's anchored position from where it is towards the target over `scrollTime`
    /// seconds of game time, one step per frame; 0 or less ends at once without moving.
    static Engine::Routine SmoothScrollRoutine(Engine::ScrollRect* scrollRect, Engine::Vector2 targetPosition,
                                               float scrollTime);
};
