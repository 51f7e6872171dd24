/*
 * Moves a UI bar vertically to follow the clip its animation is playing. Awake caches the
 * animation and the authored position, Show and Hide merely start a clip, and LateUpdate turns the
 * clip's elapsed time into an offset from that cached position.
 */
#include "ui/shell/TopBarUIView.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void TopBarUIView::Awake() {
    slideAnimation = GetComponent<Engine::Animation>();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform())) {
        shownPosition = rect->AnchoredPosition();
        hasShownPosition = true;
    }
}

void TopBarUIView::Show() {
    if (Engine::Animation* clips = slideAnimation.Get())
        clips->Play(SLIDE_IN_CLIP);
}

void TopBarUIView::Hide() {
    if (Engine::Animation* clips = slideAnimation.Get())
        clips->Play(SLIDE_OUT_CLIP);
}

void TopBarUIView::LateUpdate() {
    Engine::Animation* clips = slideAnimation.Get();
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (clips == nullptr || rect == nullptr || !hasShownPosition || clips->CurrentClip().empty())
        return;
    const std::string& clip = clips->CurrentClip();
    const float length = clips->ClipLength(clip).value_or(0.0f);
    // A clip with no known length counts as finished, which also avoids dividing by zero.
    const float progress = length > 0 ? std::clamp(clips->Time() / length, 0.0f, 1.0f) : 1.0f;
    // 0: in place, 1: a full bar height above it.
    const float hidden = clip == SLIDE_OUT_CLIP ? progress : 1.0f - progress;
    const float height = rect->Rect().height;
    // Computed from the authored position, so offsets do not add up over frames. Halfway through
    // the slide-out with a height of 100, the bar sits 50 above its place.
    rect->SetAnchoredPosition({shownPosition.x, shownPosition.y + hidden * height});
}
