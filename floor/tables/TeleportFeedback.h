#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

/// The flash in a group's colour when it is seated: a particle effect and, when there is one, an
/// animation started shortly after it.
class TeleportFeedback final : public Engine::Behaviour {
public:
    static constexpr float AnimationDelay = 0.025f;

    /// Restarts the effect (children included) and, with an animation, plays its default clip after
    /// the delay; without one the routine ends after a frame.
    void Play();
    void SetAnimation(Engine::Animation* value) { animation = value; }
    void SetParticleSystem(Engine::ParticleSystem* value) { particleSystem = value; }
    Engine::ParticleSystem* GetParticleSystem() const { return particleSystem.Get(); }
    Engine::Animation* GetAnimation() const { return animation.Get(); }

protected:
    /// Takes the animation and the effect on its own object unless they were set.
    void Awake() override;

private:
    Engine::Routine PlayRoutine();

    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<Engine::ParticleSystem> particleSystem;
};
