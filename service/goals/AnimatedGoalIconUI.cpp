/*
 * Shows a star full at once, plays its clip over it, and passes one named event of that clip on to
 * listeners as the star sound event.
 */
#include "service/goals/AnimatedGoalIconUI.h"

#include "engine/animation/Animator.h"
#include "foundation/extensions/AnimationExtensions.h"

void AnimatedGoalIconUI::SetFillAnimation(Engine::Animation* animation) {
    // The old animation is let go first, so that its events no longer reach this star; passing
    // null only detaches.
    if (Engine::Animation* old = fillAnimation.Get())
        old->AnimationEvent().Remove(this, &AnimatedGoalIconUI::HandleAnimationEvent);
    fillAnimation = animation;
    if (animation != nullptr)
        animation->AnimationEvent().Add(this, &AnimatedGoalIconUI::HandleAnimationEvent);
}

void AnimatedGoalIconUI::OnDestroy() {
    if (Engine::Animation* animation = fillAnimation.Get())
        animation->AnimationEvent().Remove(this, &AnimatedGoalIconUI::HandleAnimationEvent);
}

// The clips are template data that move nothing: the star shows full as its fill starts.
void AnimatedGoalIconUI::AnimatedFill() {
    Fill();
    if (Engine::Animation* animation = fillAnimation.Get())
        animation->Play();
}

Engine::Routine AnimatedGoalIconUI::AnimateAndWaitFill() {
    Fill();
    // Without an animation the routine ends with no yield, the star already full.
    if (Engine::Animation* animation = fillAnimation.Get())
        co_yield AnimationExtensions::PlayAndWait(animation);
}

void AnimatedGoalIconUI::PlayStarEarnedSound() {
    playGoalSound.Invoke();
}

void AnimatedGoalIconUI::HandleAnimationEvent(const std::string& function) {
    // Other events of the clip are ignored; the name must match exactly.
    if (function == STAR_EARNED_EVENT)
        PlayStarEarnedSound();
}
