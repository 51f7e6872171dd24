#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "foundation/providers/IRandomProvider.h"

/// Starts the animation on its object after a random delay of game time each time it is enabled, so
/// that identical animated objects run out of step.
class RandomAnimStart : public Engine::Behaviour {
public:
    /// Template data: the range of the delay in seconds, x to y; (0, 1) unless set.
    void SetRange(const Engine::Vector2& value) { rand = value; }
    /// The source of random draws; the shared provider unless set.
    void SetRandomProvider(Quorvane::IRandomProvider* value) { random = value; }

protected:
    /// Takes the animator (or else the clip-list animation) on the object and switches it off.
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine WaitToStart();
    void SetAnimationEnabled(bool enabled);

    Engine::Weak<Engine::Animator> animator;
    Engine::Weak<Engine::Animation> legacyAnimation;
    Engine::Vector2 rand{0, 1};
    Quorvane::IRandomProvider* random = nullptr;
};
