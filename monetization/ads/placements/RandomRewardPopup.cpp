/*
 * Shows the popup and starts its entry animation in a coroutine; without an animator the popup
 * just becomes active.
 */
#include "monetization/ads/placements/RandomRewardPopup.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

void RandomRewardPopup::Open() {
    GetGameObject()->SetActive(true);
    if (Engine::Animator* enter = animator.Get()) {
        enter->SetEnabled(true);
        StartCoroutine(AnimatorExtensions::PlayAndDisable(enter, ENTER_STATE));
    }
}
