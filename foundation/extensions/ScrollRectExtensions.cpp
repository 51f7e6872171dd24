/*
 * Works out where a scroll view's content must go to show a target, and moves content to a given
 * position frame by frame. Both functions reach the content through a weak handle checked by
 * EngineObjectGuard.
 */
#include "foundation/extensions/ScrollRectExtensions.h"

#include "engine/core/Time.h"
#include "foundation/extensions/EngineObjectGuard.h"

Engine::Vector2 ScrollRectExtensions::GetPositionToScroll(const Engine::ScrollRect& scrollRect,
                                                          const Engine::Transform& target) {
    const Engine::Transform& view = *scrollRect.GetTransform();
    Engine::Weak<Engine::RectTransform> contentHandle(scrollRect.Content());
    const Engine::RectTransform& content = EngineObjectGuard::Require(contentHandle, "RectTransform");
    // Both points are put in the view's local space so they can be subtracted. With content at -50
    // and target at 150, the result is -200: a shift of -150, which brings the target to 0.
    const Engine::Vector3 c = view.InverseTransformPoint(content.Position());
    const Engine::Vector3 t = view.InverseTransformPoint(target.Position());
    return {scrollRect.Horizontal() ? c.x - t.x : c.x, scrollRect.Vertical() ? c.y - t.y : c.y};
}

Engine::Routine ScrollRectExtensions::SmoothScrollRoutine(Engine::ScrollRect* scrollRect,
                                                          Engine::Vector2 targetPosition, float scrollTime) {
    // The routine stays suspended between frames, so it keeps weak handles in place of raw
    // pointers.
    Engine::Weak<Engine::ScrollRect> view(scrollRect);
    Engine::Weak<Engine::RectTransform> content(EngineObjectGuard::Require(view, "ScrollRect").Content());
    const Engine::Vector3 local = EngineObjectGuard::Require(content, "RectTransform").LocalPosition();
    const Engine::Vector2 start{local.x, local.y};
    float elapsed = 0;
    // A `scrollTime` of 0 never enters the loop, which also keeps the division below from dividing
    // by zero.
    while (elapsed < scrollTime) {
        elapsed += Engine::Time::deltaTime();
        // Not clamped: the last step may pass the target by up to one frame's share.
        const float fraction = elapsed / scrollTime;
        // The content is checked again on each step because it may have been destroyed during the
        // last yield.
        EngineObjectGuard::Require(content, "RectTransform")
            .SetAnchoredPosition(start + (targetPosition - start) * fraction);
        co_yield nullptr;
    }
}
