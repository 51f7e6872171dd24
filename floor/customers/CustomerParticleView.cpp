/*
 * Runs one puff from Play to its return: the routine waits for the effect, switches the object
 * off, and OnDisable then despawns it.
 */
#include "floor/customers/CustomerParticleView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void CustomerParticleView::SetPosition(Engine::Vector3 position) {
    GetTransform()->SetPosition(position);
}

void CustomerParticleView::Play() {
    GetGameObject()->SetActive(true);
    StartCoroutine(PlayRoutine());
}

Engine::Routine CustomerParticleView::PlayRoutine() {
    Engine::Weak<Engine::ParticleSystem> effect = particles;
    if (Engine::ParticleSystem* p = effect.Get())
        p->Play();
    // The weak reference is read again on every pass, so a destroyed effect also ends the wait.
    while (effect.Get() != nullptr && effect.Get()->IsPlaying())
        co_yield nullptr;
    GetGameObject()->SetActive(false);
}

void CustomerParticleView::OnDisable() {
    if (Pool() != nullptr)
        Despawn();
}
