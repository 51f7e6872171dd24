/*
 * Plays pause states on the Animator in a coroutine and turns the clip event named
 * "ReadyToShowContent" into the view's own event. Without an Animator the overlay still switches
 * on and off, but no clip plays.
 */
#include "common/shell/PauseHandlerView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

void PauseHandlerView::Awake() {
    animator = GetComponent<Engine::Animator>();
    if (animator != nullptr) {
        animator->AnimationEvent().Add([this](const std::string& function) {
            if (function == "ReadyToShowContent")
                ReadyToShowContent();
        });
    }
}

void PauseHandlerView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void PauseHandlerView::PlayAnimation(const std::string& animation) {
    // Also covers calls before Awake and an inactive parent, which SetActive on this object can't
    // change.
    if (animator == nullptr || !GetGameObject()->ActiveInHierarchy())
        return;
    Engine::Behaviour::StartCoroutine(AnimatorExtensions::PlayAndDisable(animator, animation));
}
