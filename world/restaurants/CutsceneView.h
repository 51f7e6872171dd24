#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class PlayableDirector;
class Transform;
}  // namespace Engine

/// One part of a building's evolution step: a still look, or the timeline that plays the change.
class CutsceneView : public Engine::Behaviour {
public:
    /// The parts the template wires up; each may be absent.
    struct References {
        Engine::GameObject* staticState = nullptr;
        Engine::PlayableDirector* playableDirector = nullptr;
        Engine::GameObject* particlesParent = nullptr;
        Engine::Transform* cameraPivot = nullptr;
    };
    /// Template data.
    void SetReferences(References value) { refs = value; }

    /// Raised by RaisePlayableEvent, which a timeline signal may call.
    Engine::Event<>& OnPlayableEventRaised() { return playableEventRaised; }
    Engine::Transform* CameraPivot() const { return refs.cameraPivot; }
    double AnimationDuration() const { return animationDuration; }

    /// Reads the timeline's length, collects the particle effects and hides the part.
    void Initialize();
    /// Shows the still look.
    void EnableState();
    /// Hides the still look and the timeline.
    void DisableState();
    /// Plays the timeline with its effects and ends once it has played its length; time counts only
    /// while it plays.
    Engine::Routine EnableAnimationState();
    /// Shows and plays every collected particle effect.
    void ActivateParticles();
    void Pause();
    void Resume();
    void RaisePlayableEvent() { playableEventRaised.Invoke(); }

protected:
    void Start() override;

private:
    Engine::Event<> playableEventRaised;
    References refs;
    std::vector<Engine::Weak<Engine::ParticleSystem>> particles;
    double animationDuration = 0;
    double animationTimePlayed = 0;
};
