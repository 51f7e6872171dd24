/*
 * Looks up the animation player once and starts clips on it; PlayAnimation throws until Initialize
 * has found a player.
 */
#include "floor/customers/CustomerAnimationView.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

void CustomerAnimationView::Initialize() {
    animationComponent = GetGameObject()->GetComponentInChildren<Engine::Animation>(true);
}

void CustomerAnimationView::PlayAnimation(const std::string& clipName) {
    Engine::Animation* animation = animationComponent.Get();
    if (animation == nullptr || !animation->HasClip(clipName)) {
        throw Engine::KeyNotFoundException("The customer's model has no clip '" + clipName + "'.");
    }
    animation->Play(clipName);
    // The offset is a fraction of the clip: 0.25 on a clip of length 2 starts it at 0.5.
    animation->SetTime(offset * animation->ClipLength(clipName).value_or(0));
}
