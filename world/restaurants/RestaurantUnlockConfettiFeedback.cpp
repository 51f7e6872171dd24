/*
 * Plays both sides' confetti together while two waits run side by side: a fixed one that ends in
 * the explosion event, and one worked out on waking that holds the caller of the feedback routine.
 */
#include "world/restaurants/RestaurantUnlockConfettiFeedback.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/routines/Yielder.h"

void RestaurantUnlockConfettiFeedback::Awake() {
    // With no right confetti, or no such clip on it, the length is 0 and so is the wait.
    const float length =
        parts.rightConfetti != nullptr ? parts.rightConfetti->ClipLength(CONFETTI_ANIM).value_or(0) : 0;
    animationDelay = length * parts.percentageOfAnimation;
}

Engine::Routine RestaurantUnlockConfettiFeedback::PlayUnlockFeedback() {
    for (Engine::ParticleSystem* particles : {parts.leftParticles, parts.rightParticles}) {
        if (particles != nullptr) {
            particles->Stop();
            particles->Play(true);
        }
    }
    // Started separately, so the two delays overlap instead of adding up.
    StartCoroutine(RaiseExplosionLater());
    for (Engine::Animation* confetti : {parts.leftConfetti, parts.rightConfetti})
        if (confetti != nullptr)
            confetti->Play(CONFETTI_ANIM);
    co_yield Yielder::Wait(animationDelay);
}

Engine::Routine RestaurantUnlockConfettiFeedback::RaiseExplosionLater() {
    co_yield Yielder::Wait(DELAY);
    explosionTrigger.Invoke();
}
