/*
 * Keeps the animation switched off from Awake on; each enable then starts a routine that waits for
 * a random delay and switches it on. An Animator takes precedence, and the clip-list animation is
 * looked up only when there is none.
 */
#include "ui/kit/effects/RandomAnimStart.h"

#include "engine/scene/GameObject.h"

#include "foundation/providers/RandomProvider.h"

void RandomAnimStart::Awake() {
    animator = GetComponent<Engine::Animator>();
    if (!animator)
        legacyAnimation = GetComponent<Engine::Animation>();
    SetAnimationEnabled(false);
}

void RandomAnimStart::OnEnable() {
    StartCoroutine(WaitToStart());
}

void RandomAnimStart::SetAnimationEnabled(bool enabled) {
    if (Engine::Animator* target = animator.Get())
        target->SetEnabled(enabled);
    else if (Engine::Animation* target = legacyAnimation.Get())
        target->SetEnabled(enabled);
}

Engine::Routine RandomAnimStart::WaitToStart() {
    // After a re-enable the animation may still be on from the previous round, so it is switched
    // off again before the wait.
    SetAnimationEnabled(false);
    Quorvane::IRandomProvider& draws = random ? *random : Quorvane::RandomProvider::Instance();
    co_yield Engine::WaitForSeconds{draws.Range(rand.x, rand.y)};
    SetAnimationEnabled(true);
}
