/*
 * Plays a cloud piece's clips by list position on the animation component cached in Awake; before
 * that, the plain play calls do nothing.
 */
#include "world/saga_map/CloudAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimationExtensions.h"

void CloudAnimation::Awake() {
    animationComponent = GetGameObject()->GetComponentInChildren<Engine::Animation>(true);
}

void CloudAnimation::PlayClip(int index) {
    Engine::Animation* animation = animationComponent.Get();
    // With a single clip, index 1 fails the size test and the reveal request is ignored.
    if (animation != nullptr && index < static_cast<int>(animations.size()))
        animation->Play(animations[static_cast<std::size_t>(index)]);
}

void CloudAnimation::PlayIdleAnimation() {
    PlayClip(IDLE_INDEX);
}

void CloudAnimation::PlayRevealAnimation() {
    PlayClip(REVEAL_INDEX);
}

Engine::Routine CloudAnimation::PlayAndWaitRevealAnimation() {
    // With fewer than two clips the routine ends without yielding.
    if (REVEAL_INDEX >= static_cast<int>(animations.size()))
        co_return;
    co_yield AnimationExtensions::PlayAndWait(animationComponent.Get(), animations[REVEAL_INDEX]);
}
