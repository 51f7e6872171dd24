#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
class ParticleSystem;
}  // namespace Engine

/// The confetti the saga map's fog plays when it reveals a newly unlocked restaurant.
class RestaurantUnlockConfettiFeedback : public Engine::Behaviour {
public:
    static constexpr const char* CONFETTI_ANIM = "sagamap_confetti_reveal_in";
    static constexpr float DELAY = 4.25f;

    /// The parts the scene wires up.
    struct Parts {
        Engine::Animation* leftConfetti = nullptr;
        Engine::Animation* rightConfetti = nullptr;
        Engine::ParticleSystem* leftParticles = nullptr;
        Engine::ParticleSystem* rightParticles = nullptr;
        /// The share of the reveal clip that PlayUnlockFeedback waits.
        float percentageOfAnimation = 1;
    };
    /// Scene data, set before the component wakes.
    void SetParts(Parts value) { parts = value; }

    /// Raised DELAY seconds after PlayUnlockFeedback started.
    Engine::Event<>& OnExplosionTrigger() { return explosionTrigger; }
    /// Restarts both bursts and confetti clips, schedules OnExplosionTrigger, and ends after its share of
    /// the right clip's length.
    Engine::Routine PlayUnlockFeedback();
    float AnimationDelay() const { return animationDelay; }

protected:
    void Awake() override;

private:
    Engine::Routine RaiseExplosionLater();

    Engine::Event<> explosionTrigger;
    Parts parts;
    float animationDelay = 0;
};
