/*
 * Plays the seating flash: the particles restart at once, the animation follows from a coroutine.
 */
#include "floor/tables/TeleportFeedback.h"

#include "engine/scene/GameObject.h"

void TeleportFeedback::Awake() {
    if (animation.Get() == nullptr)
        animation = GetGameObject()->GetComponent<Engine::Animation>();
    if (particleSystem.Get() == nullptr)
        particleSystem = GetGameObject()->GetComponent<Engine::ParticleSystem>();
}

void TeleportFeedback::Play() {
    if (Engine::ParticleSystem* effect = particleSystem.Get()) {
        effect->Stop(true);
        effect->Play(true);
    }
    StartCoroutine(PlayRoutine());
}

Engine::Routine TeleportFeedback::PlayRoutine() {
    if (animation.Get() == nullptr) {
        co_yield nullptr;
        co_return;
    }
    co_yield Engine::WaitForSeconds{AnimationDelay};
    // Read again after the wait, because the animation may have been destroyed meanwhile; the
    // handle then gives null.
    if (Engine::Animation* a = animation.Get())
        a->Play();
}
