/*
 * Plays an effect and then switches its object off, and that switch-off is what starts the return
 * to the pool. Play ends in WaitAndDisable, whose SetActive(false) leads to OnDisable, which hands
 * a delayed Despawn to the session's routine host instead of running it on the object just
 * switched off.
 */
#include "ui/kit/particles/PoolableParticleSystem.h"

#include "engine/scene/GameObject.h"
#include "foundation/extensions/SceneComponentExtensions.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/kit/session/UISessionServices.h"

void PoolableParticleSystem::Awake() {
    if (!particles)
        particles = GetComponent<Engine::ParticleSystem>();
}

Engine::Routine PoolableParticleSystem::Play(Engine::Transform* parent) {
    if (parent)
        GetTransform()->SetPosition(parent->Position());
    co_yield Play();
}

Engine::Routine PoolableParticleSystem::Play() {
    GetGameObject()->SetActive(true);
    if (Engine::ParticleSystem* system = particles.Get())
        system->Play();
    co_yield WaitAndDisable();
}

Engine::Routine PoolableParticleSystem::WaitAndDisable() {
    // A missing particle system ends the wait at once, so the effect is hidden rather than left
    // showing.
    while (particles && particles->IsPlaying())
        co_yield nullptr;
    GetGameObject()->SetActive(false);
}

void PoolableParticleSystem::OnDisable() {
    if (!despawnOnDisable)
        return;
    IUISessionServices* session = UISessionServices::Current();
    ICoroutineRunner* host = session ? session->RoutineHost() : nullptr;
    if (!host)
        return;
    // The weak handle covers an effect that is destroyed before the delayed call runs.
    Engine::Weak<PoolableParticleSystem> self(this);
    host->StartCoroutine(SceneComponentExtensions::DelayedCallRunner(Engine::YieldInstruction(), [self] {
        // An effect taken out and shown again within that frame is in use and stays out.
        PoolableParticleSystem* effect = self.Get();
        if (effect && !effect->GetGameObject()->ActiveSelf())
            effect->Despawn();
    }));
}
